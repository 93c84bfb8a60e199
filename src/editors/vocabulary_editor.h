#pragma once
// The personal-vocabulary editor without its window: loading the list from
// "VeldPriv.<lingua>", the check of a new word, deleting, and the rewrite of
// the file on return to the game. The window shows the messages the results
// carry and keeps the list on screen.

#include "editors/question.h"
#include "editors/word_list.h"
#include "shared/veldrin1.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace editors {

// The editor's variables; they outlive the window.
struct StatoVocabolario {
    ListaParole lista; // List1, the only working copy while the window is open
    // Counts the loads: a check that was waiting in a yield while the window
    // closed and opened again must not add its word to the new list.
    qint32 apertura = 0;
    bool confermaInCorso = false;
};

// Form_Load: closes every open file, creates the vocabulary empty when it is
// missing and fills the list with its lines, upper-cased, sorted (a blank
// line is an empty entry, which sorts first). A link or a special file under
// the name reads as missing and is left as it is: the list starts empty.
// Raises what the file table raises.
void caricaVocabolario(int lingua, StatoVocabolario& stato);

enum class EsitoConferma {
    Vuota,              // nothing typed
    CaratteriNonValidi, // a character outside the language's alphabet
    LunghezzaErrata,    // fewer than 3 (or more than 10) characters
    NelDizionario,      // found in the main dictionary
    NelVocabolario,     // already in the list
    Aggiunta,           // sorted into the list
    DizionarioMancante, // no dictionary file: the program ends
    Interrotta,         // another check is running, or the window closed meanwhile
};

// What the window does after a check.
enum class DopoConferma {
    LasciaInserimento, // back to browsing mode
    RestaInserimento,  // focus back to the entry box, text kept
    Nulla,             // touch nothing
};

struct Conferma {
    EsitoConferma esito = EsitoConferma::Vuota;
    QString messaggio;          // an OK box to show, empty for none
    bool fineProgramma = false; // the program ends once the box is closed
    DopoConferma dopo = DopoConferma::LasciaInserimento;
    qsizetype indice = -1; // where the word entered the list
};

// Command3d4_Click with the entry box's text. The letters are those of the
// language's alphabet; a word of 1 or 2 letters asks "La parola deve essere
// composta da 3 a 10 caratteri, vuoi continuare?" through `chiedi`. The
// dictionary block of the word's length is scanned record by record, with
// a yield before each, between `clessidra(true)` and `clessidra(false)` (the
// window's own pointer; may be empty); then the list is searched and the
// word added.
Conferma confermaParola(const shared::Veldrin1& s, StatoVocabolario& stato, const QString& testo,
                        const Domanda& chiedi, const std::function<void(bool)>& clessidra);

struct Cancellazione {
    bool rimossa = false;
    QString messaggio;        // an OK box to show, empty for none
    qsizetype selezione = -1; // the entry to select afterwards, -1 for none
};

// Command3d3_Click with the selected index (-1 for none): removes that entry
// without asking and selects the one above it, or the new first entry.
Cancellazione cancellaParola(StatoVocabolario& stato, qsizetype selezionata);

// Command3d1_Click: closes every open file and rewrites the vocabulary from
// the list, one line per entry ended by CR LF, in list order. Empty on
// success; when the file cannot be written the old one is left as it was and
// the result is the message to show before the program ends.
QString salvaVocabolario(int lingua, const ListaParole& lista);

} // namespace editors
