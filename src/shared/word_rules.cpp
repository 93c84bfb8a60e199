#include "shared/word_rules.h"

#include "platform/whole_file.h"

#include <cstring>

namespace shared {

std::optional<QString> leggiRegole(const QString& fineRiga) {
    const auto contenuto = platform::readFile(QString::fromLatin1(kNomeRegole), kMaxRegole);
    if (!contenuto)
        return std::nullopt;
    const QByteArray& byte = contenuto->bytes;
    const char* dati = byte.constData();
    const qsizetype totale = byte.size();

    QString testo;
    testo.reserve(totale + byte.count('\n') * fineRiga.size() + fineRiga.size());
    qsizetype inizio = 0;
    while (inizio < totale) {
        const auto* a =
            static_cast<const char*>(std::memchr(dati + inizio, '\n', size_t(totale - inizio)));
        const qsizetype fine = a ? a - dati : totale;
        qsizetype lunghezza = fine - inizio;
        if (lunghezza > 0 && dati[fine - 1] == '\r')
            --lunghezza;
        testo += QLatin1StringView(dati + inizio, lunghezza);
        testo += fineRiga;
        inizio = fine + 1;
    }
    return testo;
}

} // namespace shared
