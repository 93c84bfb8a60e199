// The opponent's walk on fixed boards, with a seeded generator and a fake
// main window.

#include "opponent/walk.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/yield.h"
#include "shared/board.h"
#include "shared/cerca_parola.h"
#include "shared/dictionary_file.h"
#include "support/fakes.h"
#include "support/program_folder.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using opponent::StatoAvversario;
using opponent::tentativo;
using shared::EsitoRicerca;

class FintaFinestra : public opponent::Finestra {
public:
    bool paroleGiocatoreContiene(const QString& parola) const override {
        return list1.contains(parola);
    }
    bool paroleAvversarioContiene(const QString& parola) const override {
        return list2.contains(parola);
    }
    void aggiungiParolaAvversario(const QString& parola) override {
        list2 << parola;
        selezionata = static_cast<int>(list2.size()) - 1;
    }
    void mostraPunteggioAvversario(const QString& testo) override { label11 = testo; }
    void mostraScartate(const QString& testo) override { label8 = testo; }
    qint32 partita() const override { return numeroPartita; }

    QStringList list1;
    QStringList list2;
    int selezionata = -1;
    QString label11 = QStringLiteral("0");
    QString label8;
    qint32 numeroPartita = 1;
};

constexpr double kOrologio = 36000.5;

void seme(quint64 valore) {
    platform::setRandomSeed(valore);
    platform::setRandomClock([] { return kOrologio; });
}

// The draws an attempt will see after the same seed.
std::vector<double> estrazioni(quint64 valore, int quante) {
    seme(valore);
    platform::randomize();
    std::vector<double> r;
    for (int i = 0; i < quante; ++i)
        r.push_back(platform::rnd());
    seme(valore);
    return r;
}

void tavola(shared::Veldrin1& s, const QString& lettere) {
    for (int i = 0; i < shared::kDadi; ++i)
        s.immaginiDadi[static_cast<size_t>(i)] = shared::nomeImmagine(lettere.at(i), 1 + i % 4);
}

const QString kLettereDiverse = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

// The dice of a walk over the board of distinct letters.
std::vector<int> dadi(const QString& parola) {
    std::vector<int> d;
    for (QChar c : parola)
        d.push_back(static_cast<int>(kLettereDiverse.indexOf(c)));
    return d;
}

class WalkTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::setYieldHook({});
        platform::setRandomClock({});
    }

    // A lookup that records every candidate and answers from a table
    // (absent for the rest).
    opponent::Ricerca registra(QMap<QString, EsitoRicerca> risposte = {}) {
        return [this, risposte](shared::Veldrin1&, const QString& parola) {
            cercate << parola;
            return risposte.value(parola, EsitoRicerca::Assente);
        };
    }

    // The dictionary AAA BBB CCC in `cartella`, its index loaded, on a board
    // of A only.
    void dizionarioDiTre(const ProgramFolder& cartella) {
        cartella.write(QStringLiteral("SLESSICO.1"),
                       shared::componiDizionario({"AAA", "BBB", "CCC"}));
        s.lingua = 1;
        s.inizioLunghezza[3] = 440;
        s.numeroParole[3] = 3;
        tavola(s, QString(25, QLatin1Char('A')));
    }

    shared::Veldrin1 s;
    StatoAvversario stato;
    FintaFinestra finestra;
    QStringList cercate;
};

// Many seeded attempts on a board of distinct letters, every lookup absent:
// every walk stays on the board, moves to a neighbour, never reuses a die, and
// looks up exactly its prefixes of three letters or more.
TEST_F(WalkTest, WalksStepToUnusedNeighboursAndLookUpEveryPrefixFromThree) {
    tavola(s, kLettereDiverse);
    const auto cerca = registra();
    std::set<int> partenze;
    std::set<int> lunghezze;
    qint32 rifiutate = 0;
    for (quint64 valore = 1; valore <= 2000; ++valore) {
        seme(valore);
        cercate.clear();
        tentativo(s, stato, finestra, cerca);

        const QString parola = s.parolaCPU;
        const std::vector<int> d = dadi(parola);
        ASSERT_GE(parola.size(), 1);
        ASSERT_LE(parola.size(), 10);
        partenze.insert(d.front());
        lunghezze.insert(static_cast<int>(parola.size()));
        EXPECT_EQ(s.dadoCPU, d.back());
        EXPECT_EQ(std::set<int>(d.begin(), d.end()).size(), d.size()) << parola.toStdString();
        for (size_t i = 1; i < d.size(); ++i)
            ASSERT_TRUE(shared::adiacenti(d[i - 1], d[i])) << parola.toStdString();

        QStringList prefissi;
        for (int n = 3; n <= parola.size(); ++n)
            prefissi << parola.left(n);
        EXPECT_EQ(cercate, prefissi);
        rifiutate += static_cast<qint32>(prefissi.size());
        EXPECT_EQ(stato.scartate, rifiutate);
        if (!prefissi.isEmpty()) {
            EXPECT_EQ(finestra.label8, QStringLiteral(" %1 %2").arg(rifiutate).arg(parola));
        }

        // A ten-letter walk ended on its last accepted draw.
        if (parola.size() == 10) {
            ASSERT_GE(stato.direzione, 1);
            ASSERT_LE(stato.direzione, 8);
            EXPECT_EQ(d[9] - d[8], opponent::direzioni[static_cast<size_t>(stato.direzione - 1)]);
        }
    }
    EXPECT_EQ(partenze.size(), 25u); // corners and edges included
    EXPECT_TRUE(lunghezze.count(10));
    EXPECT_GT(lunghezze.size(), 1u); // some walks got stuck before ten letters
    EXPECT_TRUE(finestra.list2.isEmpty());
    EXPECT_EQ(s.punteggioCPU, 0);
}

// The draws the walk consumes follow the rule exactly: a draw off the board
// is drawn again without looking at the counter; the first draw on the board
// with the counter above 26 ends the attempt; a used die is drawn again.
TEST_F(WalkTest, ConsumesTheDrawsOfTheStepRule) {
    const int offsets[8] = {-1, 1, -5, 5, 4, 6, -6, -4};
    tavola(s, kLettereDiverse);
    const auto cerca = registra();
    int fermate = 0;
    for (quint64 valore = 1; valore <= 3000; ++valore) {
        const std::vector<double> r = estrazioni(valore, 2000);
        size_t i = 0;
        int dado = static_cast<int>(25 * r[i++]);
        std::vector<int> atteso{dado};
        std::vector<bool> usato(25, false);
        usato[static_cast<size_t>(dado)] = true;
        bool fermo = false;
        for (int n = 2; n <= 10 && !fermo; ++n) {
            for (int conta = 1;; ++conta) {
                const int c = dado + offsets[static_cast<int>(8 * r[i++])];
                if (c < 0 || c > 24 || std::abs(c % 5 - dado % 5) > 1 ||
                    std::abs(c / 5 - dado / 5) > 1)
                    continue;
                if (conta > 26) {
                    fermo = true;
                    break;
                }
                if (usato[static_cast<size_t>(c)])
                    continue;
                usato[static_cast<size_t>(c)] = true;
                atteso.push_back(dado = c);
                break;
            }
        }
        fermate += fermo;

        tentativo(s, stato, finestra, cerca);
        ASSERT_EQ(dadi(s.parolaCPU), atteso) << "seed " << valore;
        // The next draw is the first one the attempt left.
        ASSERT_EQ(platform::rnd(), r[i]) << "seed " << valore;
    }
    EXPECT_GT(fermate, 0);
}

TEST_F(WalkTest, FindsAWordAndItsExtensionsInOneAttempt) {
    ProgramFolder cartella;
    cartella.write(QStringLiteral("SLESSICO.1"), shared::componiDizionario({"AAA", "AAAA", "BBB"}));
    s.lingua = 1;
    const int numero = platform::freeFile();
    platform::openFile(numero, QStringLiteral("SLESSICO.1"), platform::FileMode::Binary);
    shared::leggiIndice(numero, s.inizioLunghezza, s.numeroParole);
    platform::closeFile(numero);
    tavola(s, QString(25, QLatin1Char('A')));
    // The score changes only after the yield that follows the new list entry.
    QList<std::pair<qsizetype, QString>> aiYield;
    platform::setYieldHook([&] { aiYield.append({finestra.list2.size(), finestra.label11}); });

    seme(7);
    tentativo(s, stato, finestra);
    ASSERT_EQ(s.parolaCPU.size(), 10) << "choose another seed";
    EXPECT_EQ(finestra.list2, QStringList({"aaa", "aaaa"}));
    EXPECT_EQ(finestra.selezionata, 1);
    EXPECT_EQ(s.punteggioCPU, 180 + 320);
    EXPECT_EQ(finestra.label11, "500");
    EXPECT_EQ(stato.scartate, 6); // five to ten letters
    EXPECT_EQ(finestra.label8, " 6 AAAAAAAAAA");
    EXPECT_TRUE(aiYield.contains(std::pair<qsizetype, QString>(1, "0")));
    EXPECT_TRUE(aiYield.contains(std::pair<qsizetype, QString>(2, "180")));
    EXPECT_FALSE(platform::isOpen(shared::kFileCercaParola));

    // The next attempt finds AAA listed already: it ends there, counting nothing.
    tentativo(s, stato, finestra);
    EXPECT_EQ(s.parolaCPU, "AAA");
    EXPECT_EQ(finestra.list2.size(), 2);
    EXPECT_EQ(s.punteggioCPU, 500);
    EXPECT_EQ(stato.scartate, 6);
}

TEST_F(WalkTest, AWordAlreadyListedEndsTheAttempt) {
    tavola(s, QString(25, QLatin1Char('A')));
    const QMap<QString, EsitoRicerca> risposte = {
        {"AAA", EsitoRicerca::Trovata},
        {"AAAA", EsitoRicerca::Trovata},
        {"AAAAA", EsitoRicerca::Trovata},
    };
    struct Caso {
        const char* nome;
        QStringList giocatore;
        QStringList avversario;
        qsizetype cercate;
        QStringList list2;
        qint32 punti;
        qint32 scartate;
    } casi[] = {
        {"player has the first", {"aaa"}, {}, 1, {}, 0, 0},
        {"opponent has the first", {}, {"aaa"}, 1, {"aaa"}, 0, 0},
        {"player has the extension", {"aaaa"}, {}, 2, {"aaa"}, 180, 0},
        {"lists compare exactly",
         {"AAA", "aaa "},
         {"Aaaa"},
         8,
         {"Aaaa", "aaa", "aaaa", "aaaaa"},
         180 + 320 + 500,
         5},
    };
    for (const Caso& caso : casi) {
        s.punteggioCPU = 0;
        stato = {};
        finestra.list1 = caso.giocatore;
        finestra.list2 = caso.avversario;
        cercate.clear();
        seme(7); // a walk of ten letters
        tentativo(s, stato, finestra, registra(risposte));
        EXPECT_EQ(cercate.size(), caso.cercate) << caso.nome;
        EXPECT_EQ(finestra.list2, caso.list2) << caso.nome;
        EXPECT_EQ(s.punteggioCPU, caso.punti) << caso.nome;
        EXPECT_EQ(stato.scartate, caso.scartate) << caso.nome;
    }
}

TEST_F(WalkTest, BusyEndsTheAttemptUncounted) {
    ProgramFolder cartella;
    dizionarioDiTre(cartella);
    stato.scartate = 41;
    finestra.label8 = QStringLiteral("prima");
    int yields = 0;
    // The player's submission closes every file under the lookup.
    platform::setYieldHook([&yields] {
        ++yields;
        platform::closeAll();
    });
    seme(3);
    tentativo(s, stato, finestra);
    EXPECT_EQ(yields, 1);
    EXPECT_EQ(s.parolaCPU, "AAA");
    EXPECT_EQ(stato.scartate, 41);
    EXPECT_EQ(finestra.label8, "prima");
    EXPECT_TRUE(finestra.list2.isEmpty());
    EXPECT_EQ(s.punteggioCPU, 0);
    EXPECT_FALSE(stato.inCorso);
}

TEST_F(WalkTest, MissingDictionaryCountsEveryCandidateAsRejected) {
    ProgramFolder cartella;
    FakeServices servizi;
    s.lingua = 3;
    tavola(s, kLettereDiverse);
    seme(11);
    tentativo(s, stato, finestra);
    const qint32 candidati = static_cast<qint32>(s.parolaCPU.size()) - 2;
    ASSERT_GT(candidati, 0) << "choose another seed";
    EXPECT_EQ(stato.scartate, candidati);
    EXPECT_EQ(servizi.messages.texts,
              QStringList(candidati, "Errore 0002: Non trovato file di vocabolario SLESSICO.3"));
    EXPECT_EQ(finestra.label8, QStringLiteral(" %1 %2").arg(candidati).arg(s.parolaCPU));
}

// A tick that arrives while an attempt waits in a yield (a message box or
// the acceptance dialog runs the event loop there, or the player's
// submission has closed every file) plays a fresh attempt. The waiting
// attempt, when it resumes, counts, lists and walks no further, whatever its
// lookup answers, and leaves the walk's variables to the fresh attempts; a
// word it listed before the yield still gets its points.
TEST_F(WalkTest, TicksWhileAnAttemptWaitsPlayFreshAttempts) {
    tavola(s, kLettereDiverse);
    struct Caso {
        const char* nome;
        bool nelYieldDopoLaLista; // else in the lookup's yield
        bool chiudeTutto;         // the player's submission, else a box
        EsitoRicerca risposta;    // of the waiting lookup when it resumes
        qint32 punti;             // of the waiting attempt's listed word
    } casi[] = {
        {"box, lookup interrupted", false, false, EsitoRicerca::Interrotta, 0},
        {"box, lookup absent", false, false, EsitoRicerca::Assente, 0},
        {"box, lookup found", false, false, EsitoRicerca::Trovata, 0},
        {"submission, lookup interrupted", false, true, EsitoRicerca::Interrotta, 0},
        {"box after listing a word", true, false, EsitoRicerca::Trovata, 180},
        {"submission after listing a word", true, true, EsitoRicerca::Trovata, 180},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        s.punteggioCPU = 0;
        stato = {};
        finestra = {};
        cercate.clear();
        // The fresh attempts: every candidate rejected.
        QStringList fresche;
        const opponent::Ricerca fresca = [&](shared::Veldrin1&, const QString& parola) {
            fresche << parola;
            return EsitoRicerca::Assente;
        };
        // What the fresh attempts leave behind.
        StatoAvversario dopo;
        QStringList list2Dopo;
        QString label8Dopo;
        QString parolaDopo;
        qint16 dadoDopo = -1;
        bool inviata = false;
        const auto ticchetta = [&] {
            inviata = true;
            if (caso.chiudeTutto)
                platform::closeAll();
            for (int tick = 0; tick < 5; ++tick)
                tentativo(s, stato, finestra, fresca);
            dopo = stato;
            list2Dopo = finestra.list2;
            label8Dopo = finestra.label8;
            parolaDopo = s.parolaCPU;
            dadoDopo = s.dadoCPU;
        };
        const opponent::Ricerca attesa = [&](shared::Veldrin1&, const QString& parola) {
            cercate << parola;
            if (caso.nelYieldDopoLaLista)
                return EsitoRicerca::Trovata;
            if (!inviata)
                ticchetta();
            return caso.risposta;
        };
        platform::setYieldHook([&] {
            if (caso.nelYieldDopoLaLista && !inviata)
                ticchetta();
        });
        seme(5);
        tentativo(s, stato, finestra, attesa);
        platform::setYieldHook({});

        ASSERT_TRUE(inviata);
        EXPECT_EQ(cercate.size(), 1); // the waiting attempt looked up nothing more
        EXPECT_EQ(dopo.tentativo, 6u);
        ASSERT_GE(fresche.size(), 5);
        EXPECT_EQ(stato.scartate, fresche.size());
        EXPECT_EQ(stato.scartate, dopo.scartate);
        EXPECT_EQ(finestra.label8, label8Dopo);
        EXPECT_TRUE(finestra.label8.endsWith(QLatin1Char(' ') + fresche.last()));
        EXPECT_EQ(finestra.list2, list2Dopo);
        EXPECT_EQ(finestra.list2.size(), caso.nelYieldDopoLaLista ? 1 : 0);
        EXPECT_EQ(s.parolaCPU, parolaDopo);
        EXPECT_EQ(s.dadoCPU, dadoDopo);
        EXPECT_EQ(s.punteggioCPU, caso.punti);
        EXPECT_EQ(finestra.label11, QString::number(caso.punti));
        EXPECT_FALSE(stato.inCorso);
        EXPECT_EQ(stato.annidati, 0);
    }
}

// Ticks that keep coming inside the yields of the fresh attempts nest them
// one inside another only so deep; at that depth the attempt walks on to
// its end, and every attempt beneath it then ends.
TEST_F(WalkTest, AttemptsNestOnlySoDeep) {
    tavola(s, kLettereDiverse);
    int attive = 0;
    int massimo = 0;
    opponent::Ricerca annidante;
    annidante = [&](shared::Veldrin1& st, const QString&) {
        ++attive;
        massimo = std::max(massimo, attive);
        // A bound of the test's own, far beyond the walk's.
        if (attive < 10 * opponent::kMaxTentativiAnnidati)
            tentativo(st, stato, finestra, annidante);
        --attive;
        return EsitoRicerca::Assente;
    };
    for (quint64 valore = 1; valore <= 20; ++valore) {
        seme(valore);
        massimo = 0;
        tentativo(s, stato, finestra, annidante);
        if (s.parolaCPU.size() < 3)
            continue;
        EXPECT_EQ(massimo, opponent::kMaxTentativiAnnidati) << "seed " << valore;
        EXPECT_EQ(stato.annidati, 0);
        EXPECT_FALSE(stato.inCorso);
    }
}

// The same with the real lookup, the ticks coming in the yield before its
// first record read: the fresh attempts find and score the word, and the
// waiting lookup, whose file the player's submission or the fresh lookups
// closed, answers that it was interrupted.
TEST_F(WalkTest, TheWaitingLookupLosesItsFileAndTheFreshAttemptsScore) {
    ProgramFolder cartella;
    dizionarioDiTre(cartella);
    struct Caso {
        const char* nome;
        bool chiudeTutto; // the player's submission, else a box
    } casi[] = {{"submission", true}, {"box", false}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        s.punteggioCPU = 0;
        stato = {};
        finestra = {};
        bool inviata = false;
        StatoAvversario dopo;
        QStringList list2Dopo;
        QList<EsitoRicerca> risposte; // of the waiting attempt's lookups
        const opponent::Ricerca attesa = [&](shared::Veldrin1& st, const QString& parola) {
            const EsitoRicerca esito = shared::CercaParola(st, parola);
            risposte << esito;
            return esito;
        };
        platform::setYieldHook([&] {
            if (inviata)
                return;
            inviata = true;
            if (caso.chiudeTutto)
                platform::closeAll();
            for (int tick = 0; tick < 3; ++tick)
                tentativo(s, stato, finestra);
            dopo = stato;
            list2Dopo = finestra.list2;
        });
        seme(3);
        tentativo(s, stato, finestra, attesa);
        platform::setYieldHook({});

        ASSERT_TRUE(inviata);
        EXPECT_EQ(risposte, QList<EsitoRicerca>{EsitoRicerca::Interrotta});
        EXPECT_EQ(finestra.list2, QStringList{"aaa"});
        EXPECT_EQ(list2Dopo, finestra.list2);
        EXPECT_EQ(s.punteggioCPU, 180);
        EXPECT_GT(stato.scartate, 0); // the longer prefixes of the fresh walks
        EXPECT_EQ(stato.scartate, dopo.scartate);
        EXPECT_FALSE(stato.inCorso);
        EXPECT_FALSE(platform::isOpen(shared::kFileCercaParola));
    }
}

// An attempt that outlives a close of every file (no tick came meanwhile)
// goes on walking: its next lookup opens its file again.
TEST_F(WalkTest, AnAttemptThatSurvivesACloseOfEveryFileGoesOn) {
    tavola(s, QString(25, QLatin1Char('A')));
    bool chiuse = false;
    const opponent::Ricerca cerca = [&](shared::Veldrin1&, const QString& parola) {
        cercate << parola;
        return parola.size() == 3 ? EsitoRicerca::Trovata : EsitoRicerca::Assente;
    };
    // The yield after the listed word.
    platform::setYieldHook([&] {
        if (!chiuse) {
            chiuse = true;
            platform::closeAll();
        }
    });
    seme(7); // a walk of ten letters
    tentativo(s, stato, finestra, cerca);
    platform::setYieldHook({});

    ASSERT_TRUE(chiuse);
    EXPECT_EQ(s.parolaCPU.size(), 10);
    EXPECT_EQ(cercate.size(), 8);
    EXPECT_EQ(finestra.list2, QStringList{"aaa"});
    EXPECT_EQ(s.punteggioCPU, 180);
    EXPECT_EQ(stato.scartate, 7);
    EXPECT_FALSE(stato.inCorso);
}

TEST_F(WalkTest, AnErrorOfTheLookupReachesTheCallerAndFreesTheNextTick) {
    tavola(s, kLettereDiverse);
    const opponent::Ricerca guasta = [](shared::Veldrin1&, const QString&) -> EsitoRicerca {
        platform::raise(platform::kPathFileAccessError);
    };
    seme(5);
    try {
        tentativo(s, stato, finestra, guasta);
        ADD_FAILURE() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kPathFileAccessError);
    }
    EXPECT_FALSE(stato.inCorso);
    tentativo(s, stato, finestra, registra());
    EXPECT_FALSE(cercate.isEmpty());
}

// A board dealt while the attempt waits belongs to the next game: the attempt
// stops there and adds nothing to it.
TEST_F(WalkTest, ANewDealDuringTheAttemptDropsIt) {
    tavola(s, QString(25, QLatin1Char('A')));
    struct Caso {
        const char* nome;
        EsitoRicerca risposta;
        bool nelYieldDopoLaLista;
        QStringList list2;
    } casi[] = {
        {"lookup found it", EsitoRicerca::Trovata, false, {}},
        {"lookup rejected it", EsitoRicerca::Assente, false, {}},
        {"dictionary missing", EsitoRicerca::SenzaDizionario, false, {}},
        {"after listing, before scoring", EsitoRicerca::Trovata, true, {"aaa"}},
    };
    for (const Caso& caso : casi) {
        s.punteggioCPU = 0;
        stato = {};
        finestra = {};
        finestra.label8 = QStringLiteral("prima");
        cercate.clear();
        const opponent::Ricerca cerca = [&](shared::Veldrin1&, const QString& parola) {
            cercate << parola;
            if (!caso.nelYieldDopoLaLista)
                ++finestra.numeroPartita;
            return caso.risposta;
        };
        platform::setYieldHook([&] {
            if (caso.nelYieldDopoLaLista)
                ++finestra.numeroPartita;
        });
        seme(7);
        tentativo(s, stato, finestra, cerca);
        EXPECT_EQ(cercate, QStringList{"AAA"}) << caso.nome;
        EXPECT_EQ(finestra.list2, caso.list2) << caso.nome;
        EXPECT_EQ(s.punteggioCPU, 0) << caso.nome;
        EXPECT_EQ(finestra.label11, "0") << caso.nome;
        EXPECT_EQ(stato.scartate, 0) << caso.nome;
        EXPECT_EQ(finestra.label8, "prima") << caso.nome;
        EXPECT_FALSE(stato.inCorso) << caso.nome;
    }
}

} // namespace
