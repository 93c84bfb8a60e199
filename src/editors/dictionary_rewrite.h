#pragma once
// The rewrite of the main dictionary from the editor's eight lists
// ("&Ricrea dizionario"), through the dictionary writer the build's
// generator uses. The new file is written as "SLESSICO.new" under file
// number 3 and, complete and on disk, renamed over "SLESSICO.<lingua>" in one
// step: at every moment one complete dictionary stands under that name, and
// the new file keeps the mode of the old one. When "SLESSICO.new" cannot be
// cleared (a directory holding files), a temporary of that name,
// "SLESSICO.new.verbagora-tmp-" and 12 hexadecimal digits, takes its place.

#include "editors/dictionary_editor.h"
#include "editors/question.h"
#include "shared/veldrin1.h"

#include <QString>
#include <QtGlobal>

namespace editors {

constexpr int kFileRiscrittura = 3;
inline const QString kDizionarioNuovo = QStringLiteral("SLESSICO.new");

// What the rewrite draws.
class VistaRiscrittura {
public:
    virtual ~VistaRiscrittura() = default;
    // Command1 to Command5 and Text1: disabled while the rewrite runs.
    virtual void comandiAttivi(bool attivi) = 0;
    // Label3.
    virtual void stato(const QString& testo) = 0;
    // Label2(k).
    virtual void conteggio(int k, const QString& testo) = 0;
    // Picture1 cleared.
    virtual void pulisciBarra() = 0;
    // The dark blue bar from the left to xBarraRiscrittura(j, n, inner width).
    virtual void barra(qint32 j, qint32 n) = 0;
};

enum class EsitoRiscrittura {
    Annullata,      // Cancel at the question: show the message, nothing else changed
    Riuscita,       // the new file is in place and its index loaded
    IndiceMancante, // no dictionary to reload: show the message, the program ends
};

struct Riscrittura {
    EsitoRiscrittura esito = EsitoRiscrittura::Annullata;
    QString messaggio; // an OK box to show, empty for none
};

// Command4_Click: asks "Attenzione non interrompere assolutamente la fase di
// creazione del dizionario! Si desidera veramente ricreare il dizionario
// principale?" through `chiedi`; on OK writes each list's words of its own
// length (other entries are left out but counted in "(n) Parole"), replaces
// the dictionary and reloads s.inizioLunghezza and s.numeroParole from it.
// It yields once after the status text and twice at the start of every
// length; the bar is drawn at the entries 0, 200, 400, ... of a list. A
// failing file operation raises (the old dictionary is then untouched); a
// read-only dictionary raises 70 before any file is made; a
// leftover "SLESSICO.new" (or a link or a FIFO of that name, never followed)
// is removed first, and so are the temporaries of rewrites killed in earlier
// runs.
Riscrittura riscriviDizionario(shared::Veldrin1& s, StatoDizionario& stato, VistaRiscrittura& vista,
                               const Domanda& chiedi);

// The reading of the index that start-up and a change of language make:
// s.inizioLunghezza and s.numeroParole from "SLESSICO.<lingua>", then every
// open file closed. Empty on success; when the file is missing, the fatal
// message to show before the program ends.
QString ricaricaIndice(shared::Veldrin1& s);

// The right edge of the rewrite's bar at entry j of n, in the scale of
// `larghezza` (the bar's inner width): 1 + j x (larghezza / n) in single
// precision.
float xBarraRiscrittura(qint32 j, qint32 n, float larghezza);

} // namespace editors
