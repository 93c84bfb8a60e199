#include "shared/vocabulary.h"

#include "platform/files.h"
#include "platform/line_append.h"
#include "platform/names.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "shared/dictionary_file.h"
#include "shared/vocabulary_lines.h"

#include <algorithm>
#include <ctime>

namespace shared {

namespace {

// A file larger than this is not held in memory but read line by line.
constexpr qint64 kMaxInMemoria = qint64(256) << 20;

// A file changed this recently may change again without its times moving
// (file systems keep times in steps of up to two seconds), so what was read
// of it is not trusted for the next lookup.
constexpr qint64 kMargineNs = 2'000'000'000;

// Runs `leggi` on the vocabulary open as text, closing it even when a read
// raises. Returns false when there is no vocabulary file.
template <class F> bool conVocabolario(int lingua, F&& leggi) {
    const QString nome = nomeVocabolario(lingua);
    if (!platform::fileExists(nome))
        return false;
    const platform::OpenFileNumber file(nome, platform::FileMode::Input);
    leggi(file.number());
    return true;
}

bool contieneNeiPezzi(const QString& nome, const QString& parola) {
    CercaRiga cerca(parola);
    platform::readFileInPieces(nome, qint64(1) << 20,
                               [&](QByteArrayView pezzo) { return cerca.prendi(pezzo); });
    return cerca.trovata();
}

// The lines of the last vocabulary looked up, with the stamp of the file
// they were read from.
struct Memoria {
    QString percorso;
    platform::FileStamp stamp;
    bool valida = false;
    bool affidabile = false;
    RigheVocabolario righe;
};

Memoria& memoria() {
    static Memoria m;
    return m;
}

qint64 adessoNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool carica(Memoria& m, const QString& nome, const QString& percorso) {
    m.valida = false;
    m.righe.svuota();
    auto contenuto = platform::readFile(nome, kMaxInMemoria);
    if (!contenuto)
        return false;
    m.percorso = percorso;
    m.stamp = contenuto->stamp;
    const qint64 ultimaModifica = std::max(m.stamp.modified, m.stamp.changed);
    m.affidabile = contenuto->steady && !contenuto->cut && adessoNs() - ultimaModifica > kMargineNs;
    m.righe.carica(std::move(contenuto->bytes));
    m.valida = true;
    return true;
}

} // namespace

bool vocabolarioContiene(int lingua, const QString& parola) {
    if (parola.isEmpty())
        return false;
    const QString nome = nomeVocabolario(lingua);
    const auto stamp = platform::fileStamp(nome);
    if (!stamp)
        return false;
    if (stamp->size > kMaxInMemoria) {
        memoria().valida = false;
        memoria().righe.svuota();
        return contieneNeiPezzi(nome, parola);
    }
    Memoria& m = memoria();
    const QString percorso = platform::resolveName(nome);
    if (!(m.valida && m.affidabile && m.percorso == percorso && m.stamp == *stamp)) {
        if (!carica(m, nome, percorso))
            return false;
    }
    return m.righe.contiene(parola);
}

QStringList leggiVocabolario(int lingua) {
    QStringList righe;
    conVocabolario(lingua, [&](int numero) {
        while (!platform::atEnd(numero))
            righe.append(platform::ucase(platform::lineInput(numero)));
    });
    return righe;
}

void aggiungiVocabolario(int lingua, const QString& parola) {
    const QString nome = nomeVocabolario(lingua);
    const QByteArray riga = platform::toAnsi(parola);
    const platform::AppendedLine scritta = platform::appendLine(nome, riga);
    // The lines in memory follow the file when they were those of the file
    // just appended to; otherwise the next lookup reads it again.
    Memoria& m = memoria();
    if (m.valida && m.affidabile && m.percorso == platform::resolveName(nome) &&
        m.stamp == scritta.before && m.righe.aggiungi(riga)) {
        m.stamp = scritta.after;
    } else {
        m.valida = false;
    }
}

} // namespace shared
