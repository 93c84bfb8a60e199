#include "game/block_scan.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"

namespace game {

namespace {

// The errors a read gives when the scan's file number was closed, or closed
// and taken by another opening, while the scan waited in a yield.
bool fileTolto(const platform::RuntimeError& errore) {
    switch (errore.number()) {
    case platform::kBadFileNameOrNumber:
    case platform::kBadFileMode:
    case platform::kFileAlreadyOpen:
        return true;
    default:
        return false;
    }
}

} // namespace

EsitoScansione scansioneBlocco(int numeroFile, const QByteArray& parola, qint32 inizio,
                               qint32 numero) {
    const int lunghezza = static_cast<int>(parola.size());
    if (numero <= 0 || lunghezza <= 0)
        return EsitoScansione::NonTrovata;
    qint32 nelFile = 0;
    try {
        // A corrupt index must not send the scan past the end of the file;
        // the records before the cut of a truncated file still count.
        nelFile =
            shared::recordNelFile(inizio, numero, lunghezza, platform::fileLength(numeroFile));
    } catch (const platform::RuntimeError& errore) {
        if (fileTolto(errore))
            return EsitoScansione::Interrotta;
        throw;
    }
    for (qint32 k = 1; k <= nelFile; ++k) {
        platform::yield();
        const qint64 posizione = qint64(inizio) + qint64(lunghezza) * (k - 1);
        QByteArray record;
        try {
            record = platform::getBytes(numeroFile, posizione, lunghezza);
        } catch (const platform::RuntimeError& errore) {
            if (fileTolto(errore))
                return EsitoScansione::Interrotta;
            throw;
        }
        if (record == parola)
            return EsitoScansione::Trovata;
    }
    return EsitoScansione::NonTrovata;
}

} // namespace game
