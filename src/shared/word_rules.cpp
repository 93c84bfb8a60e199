/*
 * Loads the rules text with its line ends replaced by the caller's, and builds the message for
 * when it is absent.
 */
#include "shared/word_rules.h"

#include "platform/line_split.h"
#include "platform/whole_file.h"

namespace shared {

std::optional<QString> leggiRegole(const QString& fineRiga) {
    const auto contenuto = platform::readFile(QString::fromLatin1(kNomeRegole), kMaxRegole);
    if (!contenuto)
        return std::nullopt;
    const QByteArray& byte = contenuto->bytes;

    QString testo;
    // Room for one line more than there are LFs, as the last may lack its end: two lines may hold
    // a single LF.
    testo.reserve(byte.size() + (byte.count('\n') + 1) * fineRiga.size());
    platform::forEachLine(byte, [&](qsizetype inizio, qsizetype lunghezza) {
        testo += QLatin1StringView(byte.constData() + inizio, lunghezza);
        testo += fineRiga;
    });
    return testo;
}

QString messaggioRegoleMancanti() {
    return QStringLiteral("ERRORE 0001: File contenente le regole sulle parole non trovato: ") +
           QLatin1String(kNomeRegole);
}

} // namespace shared
