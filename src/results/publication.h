#pragma once
// The publication of a high score: the web address that carries the score
// to the score page, handed to the desktop's default handler. The program
// sends nothing itself; the page does the rest in the browser.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtGlobal>

namespace results {

// The score server: everything before "/verbagora.asp". This project runs no
// score server, so the address is a placeholder.
inline const QString kIndirizzoServerRecord = QStringLiteral("https://verbagora.example");

// Replaces, in `testo` itself, every blank, "%", "$", "&", "!" and "=" by
// "_" and returns the changed text; the length stays the same.
QString cmbS(QString& testo);

// A value ready for the address: letters, digits and "-", ".", "_", "~" stay,
// every other byte of the value's UTF-8 form becomes "%" and two upper-case
// hexadecimal digits.
QString codificaPercento(const QString& valore);

// Three capital letters A to Z for the product tag: the random generator is
// reseeded from the time of day, then all three draws are taken.
QString lettereCasuali();

// What a click on the publication link sends, as the controls hold it.
struct DatiPubblicazione {
    QString nomeGiocatore; // the main window's name box
    qint32 punteggio = 0;
    qint16 durataPartita = 0;
    QString nota;  // the high-score window's note box
    QString email; // the high-score window's e-mail box
    qint16 lingua = 0;
};

// The whole address: the name and the note trimmed of blanks, the note
// filtered by cmbS, the tag "Verbagora_" + `lettere`, the date dd-mm-yyyy and
// the time hh:mm, every value percent-encoded.
QString indirizzoPubblicazione(const DatiPubblicazione& dati, const QString& lettere,
                               const QDate& data, const QTime& ora);

// The click on the link: builds the address with new random letters and the
// date and time `adesso`, and hands it to the desktop; nothing is reported.
void pubblicaRecord(const DatiPubblicazione& dati,
                    const QDateTime& adesso = QDateTime::currentDateTime());

} // namespace results
