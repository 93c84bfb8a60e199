/*
 * Checks how a composed word is prepared and refused before any lexicon is consulted. The refusal
 * cases run the whole chain: parolaDaVerificare normalises the text, esitoSenzaLessico judges it
 * against the two lists of found words, and rifiuto turns the outcome into a sound, a notice and a
 * flag for clearing the word. The lists are passed in as predicates, so no board or window is
 * needed. An empty optional means at the second step that the lexicon must decide, and at the
 * third that there is nothing to refuse.
 */
#include "game/word_check.h"

#include <QStringList>

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

// Readable failures: the texts rather than their code units.
static void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}

namespace {

using game::EsitoParola;

// A null testo means that the notice text is not compared; it is used where an earlier row with
// the same title already checks the full text.
struct CasoRifiuto {
    const char* nome;
    const char* composta; // as Label1 shows it
    const char* suono;
    const char* titolo;
    const char* testo;
    bool cancellaParola;
};

// The checks before the lexicon, and the notice each refusal shows: the
// player has found "mare" and "ora", the opponent "casa" and "ora".
TEST(RifiutoParola, EachRefusalHasItsSoundNoticeAndClearing) {
    const QStringList trovateTue = {QStringLiteral("mare"), QStringLiteral("ora")};
    const QStringList trovateAvversario = {QStringLiteral("casa"), QStringLiteral("ora")};
    // The lists hold lower case and contains() is case-sensitive, while the word being checked is
    // upper case. "MARE" is therefore found only if the lookup is made with "mare".
    const auto list1 = [&](const QString& w) { return trovateTue.contains(w); };
    const auto list2 = [&](const QString& w) { return trovateAvversario.contains(w); };
    const CasoRifiuto casi[] = {
        {"empty", "", "DOOLANE.WAV", "Inserisci una parola!",
         "Formare una parola di senso compiuto cliccando su lettere adiacenti tra di loro "
         "orizzontalmente, verticalmente e diagonalmente, la stessa lettera non può essere usata "
         "più di una volta per comporre la parola. Le parole già trovate (anche dal PC) non "
         "possono ovviamente essere riutilizzate.",
         false},
        {"blanks only", "   ", "DOOLANE.WAV", "Inserisci una parola!", nullptr, false},
        {"one letter", "a", "SHOOT1.WAV", "Parola troppo corta!",
         "Attenzione: Devi inserire una parola in Latino che deve essere composta almeno da 3 "
         "caratteri.",
         false},
        {"two letters", "OR", "SHOOT1.WAV", "Parola troppo corta!", nullptr, false},
        {"the player's", "MARE", "ROCHAN3.WAV", "Parola già inserita da te!",
         "Hai già precedentemente inserito la parola: MARE mi dispiace, punteggio non assegnato.",
         true},
        {"in both lists: the player's first", " ora ", "ROCHAN3.WAV", "Parola già inserita da te!",
         "Hai già precedentemente inserito la parola: ORA mi dispiace, punteggio non assegnato.",
         true},
        {"the opponent's, without a full stop", "casa", "ROCHAN3.WAV",
         "Parola già inserita dalla CPU!",
         "Il computer ha già inserito la parola: CASA mi dispiace, punteggio non assegnato", true},
    };
    for (const CasoRifiuto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The raw text is normalised first, as three blanks must count as an empty word and " ora
        // " must be looked up and reported as ORA.
        const QString parola = game::parolaDaVerificare(QString::fromUtf8(c.composta));
        const std::optional<EsitoParola> esito = game::esitoSenzaLessico(parola, list1, list2);
        // Asserted rather than expected, because the value is dereferenced just below.
        ASSERT_TRUE(esito.has_value());
        const std::optional<game::Rifiuto> r =
            game::rifiuto(*esito, parola, QStringLiteral("Latino"));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->suono, QString::fromLatin1(c.suono));
        EXPECT_EQ(r->intestazione, QStringLiteral("OOPS!"));
        EXPECT_EQ(r->titolo, QString::fromUtf8(c.titolo));
        if (c.testo != nullptr) {
            EXPECT_EQ(r->testo, QString::fromUtf8(c.testo));
        }
        EXPECT_EQ(r->cancellaParola, c.cancellaParola);
    }
}

TEST(RifiutoParola, AWordForTheLexiconIsNoRefusal) {
    const auto nessuna = [](const QString&) { return false; };
    // Three letters is the shortest length that passes, and with both lists answering no, the word
    // is left to the lexicon.
    EXPECT_EQ(game::esitoSenzaLessico(QStringLiteral("ORA"), nessuna, nessuna), std::nullopt);
    for (const EsitoParola e : {EsitoParola::NelDizionario, EsitoParola::NelVocabolario,
                                EsitoParola::Sconosciuta, EsitoParola::Interrotta})
        EXPECT_FALSE(game::rifiuto(e, QStringLiteral("ORA"), QStringLiteral("Italiano")))
            << static_cast<int>(e);
}

// The word checked: upper case, blanks trimmed, its first 10 letters.
TEST(ParolaDaVerificare, TrimsUpperCasesAndCutsToTen) {
    // The blanks go before the cut: " ABCDEFGHIJK" is trimmed to eleven letters and then loses the
    // K. Cutting first would spend one of the ten places on the blank and leave only nine letters.
    const struct {
        const char* composta;
        const char* parola;
    } casi[] = {{"casa", "CASA"},
                {"  Ora ", "ORA"},
                {"ORACESERAMC", "ORACESERAM"},
                {" ABCDEFGHIJK", "ABCDEFGHIJ"},
                {"", ""}};
    for (const auto& c : casi)
        EXPECT_EQ(game::parolaDaVerificare(QString::fromLatin1(c.composta)),
                  QString::fromLatin1(c.parola))
            << c.composta;
}

} // namespace
