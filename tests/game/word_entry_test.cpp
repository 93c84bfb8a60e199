/*
 * Checks how pressing dice builds a word on the 5 x 5 board. All state lives in one board
 * structure: the images, the used flags, the word so far and the last die, which is -1 when no
 * word is begun. premiDado reads the last die and the flags to accept or refuse a press and
 * updates them when it accepts; giraDadoDelTavolo changes only the image, and svuotaParola resets
 * the word but not the board. The tests call these functions directly, without a window.
 */
#include "game/word_entry.h"

#include "shared/board.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

// Readable failures: the texts rather than their code units.
static void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}

namespace game {
// Kept in the namespace of the enumeration, where GoogleTest finds it by argument-dependent
// lookup. The names are indexed by value, so they must follow the order of the enumerators, and a
// new one needs its name here.
void PrintTo(EsitoPressione e, std::ostream* os) {
    const char* nomi[] = {"GiaUsato", "NonAdiacente", "Aggiunto"};
    *os << nomi[static_cast<int>(e)];
}
} // namespace game

namespace {

using game::EsitoPressione;

// Die i shows the letter 'A' + i, so a word names the dice it was made of:
// row 0 is ABCDE, row 1 FGHIJ, row 2 KLMNO, row 3 PQRST, row 4 UVWXY.
shared::Veldrin1 tavolo() {
    // The faces cycle through 1 to 4, so die 4 gets the letter E with face 1. Clearing the word
    // afterwards gives the state a first press expects: no letters, no last die and every die
    // free.
    shared::Veldrin1 s;
    for (int i = 0; i < shared::kDadi; ++i)
        s.immaginiDadi[static_cast<size_t>(i)] = shared::nomeImmagine(QChar(u'A' + i), 1 + i % 4);
    game::svuotaParola(s);
    return s;
}

// The field precedente is the last die before the press, or -1 for the first one; it is compared
// only when the press is accepted.
struct Premuto {
    int dado;
    EsitoPressione esito;
    int precedente;
};

struct CasoParola {
    const char* nome;
    std::vector<Premuto> premuti;
    QString parola;
    int ultimo;
};

// Each press's outcome and the word it leaves; a refused press changes
// nothing, so the press after it is tested against the same last die.
TEST(PremiDado, AddsTouchingFreeDiceAndRefusesTheOthers) {
    using enum EsitoPressione;
    // A die's index is 5 * row + column, so close indices need not touch: 4 ends row 0 and 5
    // starts row 1, four columns apart. The edge cases pin this for the offsets +1, -4 and +6. In
    // the last case die 0 is both used and out of reach of die 2, and "used" must win.
    const CasoParola casi[] = {
        {"first die", {{12, Aggiunto, -1}}, "M", 12},
        {"a walk round the centre die",
         {{12, Aggiunto, -1},
          {6, Aggiunto, 12},
          {7, Aggiunto, 6},
          {8, Aggiunto, 7},
          {13, Aggiunto, 8},
          {18, Aggiunto, 13},
          {17, Aggiunto, 18},
          {16, Aggiunto, 17},
          {11, Aggiunto, 16}},
         "MGHINSRQL",
         11},
        {"end of a row and start of the next", {{4, Aggiunto, -1}, {5, NonAdiacente, 4}}, "E", 4},
        {"offset -4 across the edge", {{9, Aggiunto, -1}, {5, NonAdiacente, 9}}, "J", 9},
        {"offset +6 across the edge", {{4, Aggiunto, -1}, {10, NonAdiacente, 4}}, "E", 4},
        {"two rows away", {{2, Aggiunto, -1}, {12, NonAdiacente, 2}}, "C", 2},
        {"a refusal keeps the last die",
         {{4, Aggiunto, -1}, {5, NonAdiacente, 4}, {9, Aggiunto, 4}, {13, Aggiunto, 9}},
         "EJN",
         13},
        {"a die already in the word",
         {{0, Aggiunto, -1}, {1, Aggiunto, 0}, {0, GiaUsato, -1}, {1, GiaUsato, -1}},
         "AB",
         1},
        {"a used die far away is only used",
         {{0, Aggiunto, -1}, {1, Aggiunto, 0}, {2, Aggiunto, 1}, {0, GiaUsato, -1}},
         "ABC",
         2},
    };
    for (const CasoParola& c : casi) {
        SCOPED_TRACE(c.nome);
        shared::Veldrin1 s = tavolo();
        // Follows the accepted presses only. Comparing the whole array after every press also
        // shows a refused press that marks a die, or an accepted one that marks the wrong one.
        std::array<bool, shared::kDadi> usati{};
        for (const Premuto& p : c.premuti) {
            SCOPED_TRACE(p.dado);
            const game::Pressione r = game::premiDado(s, p.dado);
            EXPECT_EQ(r.esito, p.esito);
            if (p.esito == Aggiunto) {
                EXPECT_EQ(r.precedente, p.precedente);
                usati[static_cast<size_t>(p.dado)] = true;
            }
            EXPECT_EQ(s.dadoUsato, usati);
        }
        EXPECT_EQ(s.parolaComposta, c.parola);
        EXPECT_EQ(s.ultimoDado, c.ultimo);
    }
}

TEST(PremiDado, TheLetterIsTheSeventhCharacterInUpperCase) {
    shared::Veldrin1 s = tavolo();
    // Counting from 1, the seventh character of "velimgq2.gif" is the q, which enters the word as
    // Q.
    s.immaginiDadi[3] = QStringLiteral("velimgq2.gif");
    ASSERT_EQ(game::premiDado(s, 3).esito, EsitoPressione::Aggiunto);
    EXPECT_EQ(s.parolaComposta, QStringLiteral("Q"));
}

TEST(PremiDado, AWholeBoardMakesAWordOfTwentyFiveLetters) {
    shared::Veldrin1 s = tavolo();
    // Row by row, back and forth.
    for (int riga = 0; riga < 5; ++riga)
        for (int k = 0; k < 5; ++k) {
            // Odd rows run backwards so that each die touches the one before: row 0 ends on die 4,
            // and row 1 starts on 5 + 4 = 9, just below it. The word is not shortened here; the
            // limit of ten letters belongs to parolaDaVerificare.
            const int dado = 5 * riga + (riga % 2 == 0 ? k : 4 - k);
            ASSERT_EQ(game::premiDado(s, dado).esito, EsitoPressione::Aggiunto) << dado;
        }
    EXPECT_EQ(s.parolaComposta, QStringLiteral("ABCDEJIHGFKLMNOTSRQPUVWXY"));
    EXPECT_EQ(s.ultimoDado, 24);
}

TEST(GiraDado, TurnsTheFaceAndKeepsTheWord) {
    shared::Veldrin1 s = tavolo();
    game::premiDado(s, 4);
    const struct {
        const char* prima;
        const char* dopo;
    } casi[] = {{"velImgE1.gif", "velImgE2.gif"},
                {"velImgE2.gif", "velImgE3.gif"},
                {"velImgE3.gif", "velImgE4.gif"},
                {"velImgE4.gif", "velImgE1.gif"}};
    for (const auto& c : casi) {
        // The image is set anew for each row, so every turn is checked on its own, including the
        // wrap from face 4 back to 1.
        s.immaginiDadi[4] = QString::fromLatin1(c.prima);
        EXPECT_EQ(game::giraDadoDelTavolo(s, 4), QString::fromLatin1(c.dopo));
        EXPECT_EQ(s.immaginiDadi[4], QString::fromLatin1(c.dopo));
        EXPECT_EQ(s.parolaComposta, QStringLiteral("E"));
        EXPECT_TRUE(s.dadoUsato[4]);
        EXPECT_EQ(s.ultimoDado, 4);
    }
}

TEST(SvuotaParola, LeavesNoLettersNoLastDieAndEveryDieFree) {
    shared::Veldrin1 s = tavolo();
    // Each of these dice touches the one before (7 lies just below 2), so all four are accepted
    // and there is a real word to clear.
    for (int dado : {0, 1, 2, 7})
        game::premiDado(s, dado);
    s.punteggio = 180;
    // A copy, to show that clearing the word leaves the dice as they lie.
    const auto dadi = s.immaginiDadi;
    game::svuotaParola(s);
    EXPECT_EQ(s.parolaComposta, QString());
    EXPECT_EQ(s.ultimoDado, -1);
    EXPECT_EQ(s.dadoUsato, (std::array<bool, shared::kDadi>{}));
    EXPECT_EQ(s.immaginiDadi, dadi);
    EXPECT_EQ(s.punteggio, 180);
    // The next press starts a new word.
    EXPECT_EQ(game::premiDado(s, 24).precedente, -1);
    EXPECT_EQ(s.parolaComposta, QStringLiteral("Y"));
}

} // namespace
