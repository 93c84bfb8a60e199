#include "platform/text.h"

#include "platform/errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// Round half to even, then the range check of the target type.
template <class Int> Int roundToInt(double value) {
    if (!std::isfinite(value)) {
        raise(kOverflow);
    }
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        rounded = 2.0 * std::round(value / 2.0);
    }
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        raise(kOverflow);
    }
    return static_cast<Int>(rounded);
}

} // namespace

double val(const QString& text) {
    // Gather the leading number without blanks: sign, digits, one point and
    // an exponent that has at least one digit.
    std::string number;
    bool negative = false;
    bool seenPoint = false;
    bool seenDigit = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i])) {
        ++i;
    }
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isBlank(c)) {
            continue;
        }
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0.0;
    }
    if (i < n && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        while (j < n && isBlank(text[j])) {
            ++j;
        }
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        bool expDigit = false;
        for (; j < n; ++j) {
            const QChar c = text[j];
            if (isBlank(c)) {
                continue;
            }
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                break;
            }
            exponent += static_cast<char>(c.unicode());
            expDigit = true;
        }
        if (expDigit) {
            number += exponent;
        }
    }
    double value = 0.0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::general)
                                .ec;
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinite (and overflows where it becomes whole),
        // too small becomes 0.
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

qint16 cint(double value) {
    return roundToInt<qint16>(value);
}

qint32 clng(double value) {
    return roundToInt<qint32>(value);
}

QString str(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString printedNumber(qint64 value) {
    return str(value) + QLatin1Char(' ');
}

// Letter by letter, so that a text keeps its length (a fixed-length record
// stays fixed): no letter turns into two.
QString ucase(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        // Letter by letter, so the text keeps its length ("ß" stays); an 8-bit
        // letter whose capital the 8-bit set lacks ("ÿ", "µ") stays as it is.
        const QChar upper = c.toUpper();
        if (c.unicode() > 0xFF || upper.unicode() <= 0xFF)
            c = upper;
    }
    return result;
}

QString lcase(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        c = c.toLower();
    }
    return result;
}

QString trim(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' ')) {
        ++from;
    }
    while (to > from && text[to - 1] == QLatin1Char(' ')) {
        --to;
    }
    return text.mid(from, to - from);
}

} // namespace platform
