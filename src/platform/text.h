#pragma once
// Number and text conversions with the run time's rules.

#include <QString>
#include <QtGlobal>

namespace platform {

// The leading numeric part of a text, blanks ignored anywhere; 0 when none.
double val(const QString& text);
// Whole numbers with halves to the even neighbour; out of range raises 6.
qint16 cint(double value);
qint32 clng(double value);
// A number as the run time prints it with Str: a blank before a number that
// is not negative.
QString str(qint64 value);
// A number as printed into a text file: Str and one blank after.
QString printedNumber(qint64 value);

QString ucase(const QString& text);
QString lcase(const QString& text);
QString trim(const QString& text); // blanks (spaces) only, both ends

} // namespace platform
