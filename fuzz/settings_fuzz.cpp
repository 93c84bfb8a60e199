// Any bytes as a settings file: the reader takes it to its end without an
// error, leaves no file open, and what it read, written and read again,
// settles after one round.

#include "fuzz_folder.h"
#include "game/settings_file.h"
#include "platform/files.h"
#include "platform/names.h"

#include <cstdint>

namespace {

// The options of a text in the format the writer makes, read over the
// defaults.
game::OpzioniIni rilette(const QString& testo) {
    game::OpzioniIni o;
    for (const QString& riga : testo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        game::applicaRigaIni(riga, o);
    return o;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usaCartella();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::comeByte(data, size);
    fuzz::scrivi(QStringLiteral("VELDRIN.INI"), bytes);

    game::OpzioniIni letto;
    game::leggiIni(letto);
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            __builtin_trap();
    }
    if (letto.intervalloTimer2 != 200 && letto.intervalloTimer2 != 100 &&
        letto.intervalloTimer2 != 300 && letto.intervalloTimer2 != 500 &&
        letto.intervalloTimer2 != 1000)
        __builtin_trap();

    // Written out and read back, the options settle at the second round (a
    // level never chosen becomes 500, a name holding a key is lost).
    const QString primo = game::testoIni(rilette(game::testoIni(letto)));
    if (game::testoIni(rilette(primo)) != primo)
        __builtin_trap();
    return 0;
}
