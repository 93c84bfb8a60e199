#include "shared/cerca_parola.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"
#include "shared/dictionary_index.h"
#include "shared/vocabulary.h"

namespace shared {

namespace {

// Binary search of the block of length L. The bounds are taken once: the
// index may change while the search waits in a yield.
bool cercaNelBlocco(const Veldrin1& s, const QByteArray& parola) {
    const int lunghezza = static_cast<int>(parola.size());
    const qint32 inizio = s.inizioLunghezza[lunghezza];
    // Only the records that lie wholly inside the file: a truncated file
    // keeps the sorted records before its cut.
    const qint32 numero = recordNelFile(inizio, s.numeroParole[lunghezza], lunghezza,
                                        platform::fileLength(kFileCercaParola));

    qint32 lo = 0;
    qint32 hi = numero - 1;
    while (lo <= hi) {
        const qint32 k = lo + (hi - lo) / 2;
        platform::yield();
        const QByteArray record = platform::getBytes(
            kFileCercaParola, inizio + static_cast<qint64>(k) * lunghezza, lunghezza);
        const int confronto = record.compare(parola);
        if (confronto == 0)
            return true;
        if (confronto > 0)
            hi = k - 1;
        else
            lo = k + 1;
    }
    return false;
}

bool avvisoAperto = false;

} // namespace

bool avvisoDizionarioAperto() {
    return avvisoAperto;
}

EsitoRicerca CercaParola(Veldrin1& s, const QString& parola) {
    const QString nome = nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        // The message box runs the event loop until the player closes it.
        struct Aperto {
            const bool prima = avvisoAperto;
            Aperto() { avvisoAperto = true; }
            ~Aperto() { avvisoAperto = prima; }
        } aperto;
        platform::messages().show(messaggioDizionarioMancante(s.lingua));
        return EsitoRicerca::SenzaDizionario;
    }
    try {
        platform::closeFile(kFileCercaParola);
        platform::openFile(kFileCercaParola, nome, platform::FileMode::Binary);
        const int lunghezza = static_cast<int>(parola.size());
        if (lunghezza < kMinLunghezza || lunghezza > kMaxLunghezza)
            platform::raise(platform::kSubscriptOutOfRange);

        bool trovata = cercaNelBlocco(s, platform::toAnsi(parola));
        platform::closeFile(kFileCercaParola);
        if (!trovata)
            trovata = vocabolarioContiene(s.lingua, parola);
        return trovata ? EsitoRicerca::Trovata : EsitoRicerca::Assente;
    } catch (const platform::RuntimeError& errore) {
        if (errore.number() == platform::kBadFileNameOrNumber ||
            errore.number() == platform::kFileAlreadyOpen)
            return EsitoRicerca::Interrotta;
        throw;
    }
}

} // namespace shared
