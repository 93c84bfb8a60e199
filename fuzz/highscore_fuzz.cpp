// Any bytes as the high-score file: the reading fills at most 52 entries
// and leaves no file open, the record insertion keeps the table sorted, the
// rewrite reads back as the same table and every row has its shape.

#include "fuzz_folder.h"
#include "results/high_scores.h"

#include <QLocale>

#include <cstdint>

using fuzz::nessunFileAperto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usaCartella();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scrivi(results::kNomeFileRecord, fuzz::comeByte(data, size));

    results::TabellaRecord tabella;
    const int lette = results::leggiFileRecord(tabella);
    nessunFileAperto();
    if (lette < 0 || lette > results::kVociRecord)
        __builtin_trap();

    results::inserisciRecord(tabella, QStringLiteral("RINZO"), 1200);
    for (int voce = 1; voce < results::kVociRecord; ++voce) {
        if (tabella.punti(voce) < tabella.punti(voce + 1))
            __builtin_trap();
    }

    results::scriviFileRecord(tabella);
    results::TabellaRecord riletta;
    if (results::leggiFileRecord(riletta) != results::kVociTabella)
        __builtin_trap();
    nessunFileAperto();
    for (int voce = 1; voce <= results::kVociTabella; ++voce) {
        if (riletta.nome(voce) != tabella.nome(voce) || riletta.punti(voce) != tabella.punti(voce))
            __builtin_trap();
        if (!results::rigaRecord(voce, tabella.nome(voce), tabella.punti(voce), QLocale::c())
                 .startsWith(QLatin1Char(' ')))
            __builtin_trap();
    }
    (void)results::voceGiocatore(tabella, QStringLiteral("RINZO"), 1200);
    return 0;
}
