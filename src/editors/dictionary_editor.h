#pragma once
// The main dictionary editor without its window: the eight lists of words of
// 3 to 10 letters loaded from "SLESSICO.<lingua>", the key filter of the
// input, insert and delete. The window draws what the load reports through
// VistaCaricamento and shows the messages the results carry. The dictionary
// file changes only with the rewrite (dictionary_rewrite.h); the index in
// memory is never adjusted by an edit, so every reader keeps reading the
// unchanged file through its true index.

#include "editors/question.h"
#include "editors/word_list.h"
#include "shared/veldrin1.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <array>

namespace editors {

constexpr int kListe = 8;             // Combo1(0..7)
constexpr int kMinLunghezzaLista = 3; // list k holds the words of k + 3 letters
constexpr int kMaxLunghezzaLista = kMinLunghezzaLista + kListe - 1;

// The editor's variables; they outlive the window.
struct StatoDizionario {
    std::array<ListaParole, kListe> liste; // Combo1(k)
    std::array<QString, kListe> conteggi;  // the texts of Label2(k)
    qint32 totaleParole = 0;
    bool interrompiLettura = false; // the stop request of a running load
    qint16 comboAttiva = 0;         // the list that raised an event last
};

// What the load draws.
class VistaCaricamento {
public:
    virtual ~VistaCaricamento() = default;
    // The screen-wide pointer: the hourglass or the arrow.
    virtual void clessidra(bool accesa) = 0;
    // Picture1 painted yellow at the start of a length.
    virtual void barraVuota() = 0;
    // The dark blue bar from the left to xBarraCaricamento(j, n, inner width).
    virtual void barra(qint32 j, qint32 n) = 0;
    // List k is complete: its text field shows its first entry, Label2(k)
    // shows conteggi[k] and Label4 formatoTotale(totaleParole).
    virtual void listaCaricata(int k) = 0;
};

enum class EsitoCaricamento { Completo, Interrotto };

// Form_Activate's loading: clears the stop request, the lists and the total,
// then reads the blocks of 3 to 10 letters record by record. It yields at the
// start of every length and every 400 words; at the 400-word points, and
// after every yield, a stop request (set by "&Uscita") ends it with the
// dictionary file closed and nothing more drawn. The bar is drawn every 200
// words and after the last word of a length. A block that does not lie
// inside the file loads only its records that do; a missing file loads
// nothing and is not created. On Completo the window enables its commands.
EsitoCaricamento caricaDizionario(const shared::Veldrin1& s, StatoDizionario& stato,
                                  VistaCaricamento& vista);

// Label6: "Il Verbagora - Dizionario principale in " + the language's name.
QString titoloDizionario(const QString& nomeLingua);
// Label1(k): the length followed by " Caratt.".
QString intestazioneLista(int k);
// Label4: the total grouped by thousands with the locale's separator
// ("###,###"); 0 gives an empty text.
QString formatoTotale(qint32 totale, const QLocale& locale = QLocale());
// The right edge of the load's bar after word j of n, in the scale of
// `larghezza` (the bar's inner width).
double xBarraCaricamento(qint32 j, qint32 n, double larghezza);

// Text1_KeyPress: the character a typed key puts into the box, or 0 when the
// key is dropped. Backspace (8) passes; a letter passes upper-cased when it
// is one of the 21 letters "ABCDEFGHILMNOPQRSTUVZ", in every language.
// Enter (13) is dropped too: the window runs the insert first.
int filtroTasto(int codice);

enum class EsitoInserimento {
    LunghezzaErrata, // message; the input is hidden
    GiaPresente,     // message; the input stays shown and is emptied
    Aggiunta,        // message; the list, its count and the total changed (dark red); input hidden
};

struct Inserimento {
    EsitoInserimento esito = EsitoInserimento::LunghezzaErrata;
    QString messaggio;
    int lista = -1;        // the list of the word's length
    qsizetype indice = -1; // where the word entered it
};

// Command3_Click with the input's text: upper-cased, blanks trimmed, of 3 to
// 10 characters, into the list of its length unless that list holds it.
Inserimento inserisciParola(StatoDizionario& stato, const QString& testo);

enum class EsitoEliminazione {
    NessunaSelezione, // message
    Annullata,        // nothing changed
    Eliminata,        // message; the list, its count and the total changed (dark red)
};

struct Eliminazione {
    EsitoEliminazione esito = EsitoEliminazione::NessunaSelezione;
    QString messaggio;
};

// Command5_Click on the list comboAttiva with its selected index (-1 for
// none): asks "Si desidera veramente eliminare la parola: " + the word
// through `chiedi`, then removes it.
Eliminazione eliminaParola(StatoDizionario& stato, qsizetype selezionata, const Domanda& chiedi);

// A count label after an edit: "(" + the number its text holds after the
// opening parenthesis, plus `variazione`, + ") Parole".
QString conteggioModificato(const QString& etichetta, int variazione);

} // namespace editors
