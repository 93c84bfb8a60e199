#pragma once
// The game state that more than one window reads or writes. One instance
// lives for the whole run, owned by the application object; every window
// reaches the same values through it.

#include <QString>
#include <QtGlobal>
#include <array>

namespace shared {

constexpr int kMinLunghezza = 3;
constexpr int kMaxLunghezza = 15;
constexpr int kDadi = 25;

// The player's answer in the word-acceptance dialog. It is Nessuna until the
// first answer of the run and keeps the last answer between showings.
enum class SceltaParola : qint16 {
    Nessuna = 0,
    InserisciEConta = 1,     // into the personal vocabulary, scored in this game
    InserisciSenzaPunti = 2, // into the personal vocabulary, no points
    NonInserire = 3,         // left out
};

// An array indexed by word length 3..15; another index is the caller's fault
// and raises "Subscript out of range".
class LengthArray {
public:
    qint32& operator[](int lunghezza);
    qint32 operator[](int lunghezza) const;
    void fill(qint32 value) { values_.fill(value); }

private:
    std::array<qint32, kMaxLunghezza - kMinLunghezza + 1> values_{};
};

struct Veldrin1 {
    // Board and composed word.
    std::array<QString, kDadi> immaginiDadi;
    std::array<bool, kDadi> dadoUsato{}; // the die is in the word being composed
    qint16 ultimoDado = 0;
    QString parolaComposta;

    // Scores and clock.
    qint32 punteggio = 0;
    qint32 punteggioCPU = 0;
    qint16 durataPartita = 0;
    qint16 secondiTrascorsi = 0;

    // Language and lexicon.
    qint16 lingua = 0;
    QString nomeLingua;
    std::array<QString, 3> alfabetiStore; // alfabeti(1..3), see alfabeti()
    LengthArray inizioLunghezza;
    LengthArray numeroParole;

    // Opponent.
    qint16 dadoCPU = 0;
    QString parolaCPU;

    // Word acceptance and notices.
    QString parolaInserita;
    SceltaParola sceltaParola = SceltaParola::Nessuna;
    QString msgIntestazione;
    QString msgTitolo;
    QString msgTesto;

    // High-score flags and path thickness.
    bool nuovoRecord = false;
    bool fineGioco = false;
    qint16 spessoreLinea = 0;

    // alfabeti(1..3): the letters allowed in the words of each language.
    QString& alfabeti(int i);
};

// The covered die shown while no game has been dealt.
inline const QString kDadoCoperto = QStringLiteral("velDrin.gif");

} // namespace shared
