// Writes a dictionary file from a plain word list (one word per line, UTF-8
// or Latin-1; Hunspell .dic lines "word/FLAGS" are accepted).
//
//   gen_dictionary <word list> <language number> <dictionary file>

#include "shared/dictionary_file.h"
#include "shared/word_import.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <word list> <language number> <dictionary file>\n",
                     argv[0]);
        return 2;
    }
    const QString sorgente = QString::fromLocal8Bit(argv[1]);
    bool ok = false;
    const int lingua = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    const QString destinazione = QString::fromLocal8Bit(argv[3]);
    if (!ok || lingua < 1 || lingua > 3) {
        std::fprintf(stderr, "gen_dictionary: language must be 1, 2 or 3\n");
        return 2;
    }

    QFile elenco(sorgente);
    if (!elenco.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gen_dictionary: cannot read %s\n", argv[1]);
        return 1;
    }
    const QList<QByteArray> parole =
        shared::importaElenco(elenco.readAll(), shared::alfabetoLingua(lingua));
    const QByteArray dizionario = shared::componiDizionario(parole);
    if (dizionario.isEmpty()) {
        std::fprintf(stderr, "gen_dictionary: too many words for the dictionary index\n");
        return 1;
    }

    QSaveFile uscita(destinazione);
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dizionario) != dizionario.size() ||
        !uscita.commit()) {
        std::fprintf(stderr, "gen_dictionary: cannot write %s\n", argv[3]);
        return 1;
    }

    // Count the records the file holds, per length, from its own index.
    qint64 totale = 0;
    for (int l = shared::kMinLunghezza; l <= shared::kMaxLunghezza; ++l) {
        const qint64 slot = shared::posizioneSlot(l) - 1;
        const qint32 inizio = shared::campoIndice(dizionario.mid(slot, shared::kCampoLunghezza));
        const qint32 fine = shared::campoIndice(
            dizionario.mid(slot + shared::kCampoLunghezza, shared::kCampoLunghezza));
        totale += (fine - inizio) / l;
    }
    std::printf("%s: %lld words\n", argv[3], static_cast<long long>(totale));
    return EXIT_SUCCESS;
}
