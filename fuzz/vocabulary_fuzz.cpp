// Any bytes as a personal vocabulary: the lookups read it to its end without
// an error, leave no file open, and give exactly the answers of the
// line-by-line reading, whether the lines are held in memory (and a line
// added to them) or the file is read piece by piece.

#include "fuzz_folder.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "shared/vocabulary.h"
#include "shared/vocabulary_lines.h"

#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

[[noreturn]] void fallito(const char* cosa, const QString& parola) {
    std::fprintf(stderr, "%s disagrees with the line-by-line reading on \"%s\"\n", cosa,
                 parola.toUtf8().toPercentEncoding().constData());
    __builtin_trap();
}

bool cercaAPezzi(const QByteArray& contenuto, const QString& parola, qsizetype pezzo) {
    shared::CercaRiga cerca(parola);
    for (qsizetype i = 0; i < contenuto.size(); i += pezzo) {
        if (!cerca.prendi(
                QByteArrayView(contenuto.constData() + i, std::min(pezzo, contenuto.size() - i))))
            break;
    }
    return cerca.trovata();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usaCartella();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the piece size of the piecewise reading and
    // where the added line starts; the rest is the file.
    const qsizetype pezzo = 1 + data[0] % 7;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const qsizetype taglio = bytes.size() - bytes.size() * (data[0] >> 3) / 64;
    const QByteArray contenuto = bytes.left(taglio);
    QByteArray aggiunta = bytes.mid(taglio);
    aggiunta.replace('\n', 'x');
    fuzz::scrivi(QStringLiteral("VeldPriv.1"), contenuto);

    const QStringList righe = shared::leggiVocabolario(1);
    fuzz::nessunFileAperto();
    QSet<QString> insieme(righe.begin(), righe.end());
    insieme.remove(QString());

    // Words to look for: every line, each one letter short and one letter
    // long, the added line, and words that no line holds.
    QStringList prove = righe;
    for (const QString& r : righe) {
        prove << r.chopped(r.isEmpty() ? 0 : 1) << r + QLatin1Char('A') << platform::lcase(r);
    }
    const QString rigaAggiunta = platform::ucase(QString::fromLatin1(aggiunta));
    prove << rigaAggiunta << QStringLiteral("CASA") << QString() << QStringLiteral("A\nB");

    shared::RigheVocabolario inMemoria;
    inMemoria.carica(contenuto);
    for (const QString& p : prove) {
        const bool atteso = insieme.contains(p);
        if (shared::vocabolarioContiene(1, p) != atteso)
            fallito("lookup", p);
        if (inMemoria.contiene(p) != atteso)
            fallito("lines in memory", p);
        if (cercaAPezzi(contenuto, p, pezzo) != atteso)
            fallito("piecewise reading", p);
    }
    fuzz::nessunFileAperto();

    // A line added to the lines in memory is found as if it were in the file.
    if (!inMemoria.aggiungi(aggiunta))
        __builtin_trap();
    if (!rigaAggiunta.isEmpty())
        insieme.insert(rigaAggiunta);
    for (const QString& p : prove) {
        if (inMemoria.contiene(p) != insieme.contains(p))
            fallito("line added in memory", p);
    }
    return 0;
}
