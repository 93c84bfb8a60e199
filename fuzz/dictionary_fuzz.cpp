// Any bytes as a dictionary file: the index reads without an error, and every
// record the readers read lies inside the file.

#include "fuzz_folder.h"
#include "platform/files.h"
#include "platform/names.h"
#include "shared/dictionary_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// Writes each input to a file in the folder set here, reads its index under file number 1, and
// compares the records that index leads to with the input still in memory. A broken expectation
// traps, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usaCartella();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::comeByte(data, size);
    fuzz::scrivi(QStringLiteral("SLESSICO.1"), bytes);

    shared::LengthArray inizio, numero;
    platform::openFile(1, QStringLiteral("SLESSICO.1"), platform::FileMode::Binary);
    shared::leggiIndice(1, inizio, numero);
    const qint64 lunghezzaFile = platform::fileLength(1);
    // The bounds below use this length, so it must match the buffer that memcmp reads.
    if (lunghezzaFile != bytes.size())
        __builtin_trap();

    for (int l = shared::kMinLunghezza; l <= shared::kMaxLunghezza; ++l) {
        const qint32 record = shared::recordNelFile(inizio[l], numero[l], l, lunghezzaFile);
        // The stated count can be negative, in which case only 0 records are accepted.
        if (record < 0 || record > std::max(numero[l], 0))
            __builtin_trap();
        for (qint32 k = 0; k < record; ++k) {
            const qint64 posizione = inizio[l] + qint64(k) * l;
            // Positions count from 1: five letters at position 20 end at 24, and start at offset
            // 19 in the buffer.
            if (posizione < shared::kInizioParole || posizione + l - 1 > lunghezzaFile)
                __builtin_trap();
            const QByteArray record = platform::getBytes(1, posizione, l);
            if (record.size() != l ||
                std::memcmp(record.constData(), bytes.constData() + posizione - 1, size_t(l)) != 0)
                __builtin_trap();
        }
    }
    // The next input opens number 1 again in this same process.
    platform::closeFile(1);

    // The fields alone, at every offset of the input.
    for (qsizetype i = 0; i + shared::kCampoLunghezza <= bytes.size(); i += shared::kCampoLunghezza)
        (void)shared::campoIndice(bytes.mid(i, shared::kCampoLunghezza));
    return 0;
}
