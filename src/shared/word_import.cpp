/*
 * Turns the raw bytes of a word list into the records a dictionary can hold. The bytes are decoded
 * once and cut at LF; each line then passes through voceRiga and normalizzaParola, and an empty
 * result means the line is skipped. The functions share no state.
 */
#include "shared/word_import.h"

#include "shared/options.h"
#include "shared/veldrin1.h"

#include <QStringDecoder>

namespace shared {

QString alfabetoLingua(int lingua) {
    return kLingue[static_cast<size_t>(indiceLingua(lingua))].alfabeto;
}

QByteArray normalizzaParola(const QString& parola, const QString& alfabeto) {
    // Tested before folding, because toUpper() below would hide how the word was written; the
    // empty test comes first since front() needs a character.
    if (parola.isEmpty() || parola.front().isUpper())
        return {};
    // Decomposition splits an accented letter into its base letter and
    // combining marks; the marks are dropped.
    const QString scomposta = parola.normalized(QString::NormalizationForm_D);
    QString base;
    base.reserve(scomposta.size());
    for (const QChar c : scomposta) {
        if (c.category() != QChar::Mark_NonSpacing)
            base.append(c);
    }
    base = base.toUpper();
    // Measured after folding, as upper-casing can lengthen a word: "ß" becomes "SS".
    if (base.size() < kMinLunghezza || base.size() > kMaxLunghezza)
        return {};
    for (const QChar c : base) {
        if (!alfabeto.contains(c))
            return {};
    }
    return base.toLatin1();
}

QString voceRiga(const QString& riga) {
    QString voce = riga;
    const qsizetype barra = voce.indexOf(QLatin1Char('/'));
    if (barra >= 0)
        voce.truncate(barra);
    const qsizetype tab = voce.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        voce.truncate(tab);
    return voce.trimmed();
}

QString decodificaElenco(const QByteArray& contenuto) {
    // Stateless: a sequence cut off at the end counts as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the lazy result in a QString runs the decoder, so hasError() has an answer only
    // after this line.
    QString testo = utf8(contenuto);
    if (utf8.hasError())
        return QString::fromLatin1(contenuto);
    return testo;
}

QList<QByteArray> importaElenco(const QByteArray& contenuto, const QString& alfabeto) {
    QList<QByteArray> parole;
    const QString testo = decodificaElenco(contenuto);
    for (const QStringView riga : QStringView(testo).split(QLatin1Char('\n'))) {
        const QByteArray parola = normalizzaParola(voceRiga(riga.toString()), alfabeto);
        if (!parola.isEmpty())
            parole.append(parola);
    }
    return parole;
}

} // namespace shared
