#pragma once
// The high-score table of the 50 best scores and its file "velDrin.HIS":
// reading, the insertion of a new score, the rewrite, the rows the window
// lists and the entry that is the player's.

#include "shared/veldrin1.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace results {

inline const QString kNomeFileRecord = QStringLiteral("velDrin.HIS");

// Entries 1..50 are the table that is listed and stored; entry 51 takes the
// score to insert and entry 52 one more line that the reading can fill.
constexpr int kVociTabella = 50;
constexpr int kVociRecord = 52;

// The first row of the list.
inline const QString kIntestazioneRecord = QStringLiteral(" N. - Giocatore    -  Punti");

struct VoceRecord {
    QString nome;
    qint32 punti = 0;
};

// The table, the high-score window's own variables, kept for the whole run.
// Entry i (1..52) is nomiRecord[i - 1] with puntiRecord[i - 1].
struct TabellaRecord {
    std::array<QString, kVociRecord> nomiRecord;
    std::array<qint32, kVociRecord> puntiRecord{};

    // Entry `voce`, 1..52; another number raises "Subscript out of range".
    QString& nome(int voce);
    const QString& nome(int voce) const;
    qint32& punti(int voce);
    qint32 punti(int voce) const;
};

// One line of the file: the name is everything before the last comma,
// unchanged; the score is the text after it, blanks around it ignored, taken
// as a whole number (halves to the even neighbour). No entry when the line
// has no comma or the score is not a number within the 32-bit range.
std::optional<VoceRecord> leggiRigaRecord(const QString& riga);

// Fills entries 1, 2, 3, ... from the usable lines of the file, in order,
// until the end of the file or until 52 entries are filled; entries the file
// does not fill keep what they hold. A missing file reads nothing. Returns
// the number of entries filled. A file that cannot be read raises.
int leggiFileRecord(TabellaRecord& tabella);

// Puts the score in entry 51 and sorts entries 1..52 by descending score,
// stably: the new entry ends below every entry with the same score.
void inserisciRecord(TabellaRecord& tabella, const QString& nome, qint32 punteggio);

// The file's text: entries 1..50, each "name, score" with the score printed
// as in the program's text files, each line ended by CR LF.
QString testoFileRecord(const TabellaRecord& tabella);

// Rewrites the file with entries 1..50 through a temporary file, so a
// failure leaves the old table as it was. A failure raises.
void scriviFileRecord(const TabellaRecord& tabella);

// The score of a row: a blank, then at least five digits grouped by three
// with the locale's thousands separator.
QString puntiRecordTesto(qint32 punti, const QLocale& locale);

// A row of the list: " 01 - ", the name padded or cut to 12 characters,
// " - " and the score.
QString rigaRecord(int voce, const QString& nome, qint32 punti, const QLocale& locale);

// The player's entry: the last of entries 1..50 whose name equals the
// player's name exactly and whose score equals the player's score.
struct VoceGiocatore {
    int voce = 1; // entry 1 when no entry matches
    bool trovata = false;
    // First or second place may be published.
    bool pubblicabile() const { return trovata && voce < 3; }
};
VoceGiocatore voceGiocatore(const TabellaRecord& tabella, const QString& nomeGiocatore,
                            qint32 punteggio);

// What the high-score window shows after the table update.
struct EsitoRecord {
    QStringList righe;  // List1: the header row, then entries 1..50
    QString migliore;   // Label1: the name of entry 1
    int rigaScelta;     // the row of List1 to select (row i is entry i)
    bool pubblicazione; // enable the five publication controls
};

// The table update of every showing. Reads the file; in record mode
// (stato.nuovoRecord) inserts the player's name with stato.punteggio, sorts,
// rewrites the file and clears stato.nuovoRecord. `nomeGiocatore` is the
// main window's name box, unchanged. A failing read or write raises with the
// old file intact.
EsitoRecord aggRecord(TabellaRecord& tabella, shared::Veldrin1& stato, const QString& nomeGiocatore,
                      const QLocale& locale = QLocale());

} // namespace results
