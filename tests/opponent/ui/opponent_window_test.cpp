// The opponent playing in the main window at the expert level.

#include "game/settings_file.h"
#include "game/ui/form6.h"
#include "platform/names.h"
#include "shared/board.h"
#include "shared/cerca_parola.h"
#include "shared/score.h"
#include "support/ui/game_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

class OpponentWindowTest : public GameFixture {
protected:
    // A vocabulary of every word of three letters on the board, so every
    // attempt finds one unless both lists hold it.
    void vocabolarioDiTre(const char* lettere) {
        QByteArray vocabolario;
        for (const QString& p : paroleDiTre(lettere))
            vocabolario += p.toLatin1() + "\r\n";
        folder.write(shared::nomeVocabolario(1), vocabolario);
    }

    // Every word of three letters that a walk can form on the board.
    static QSet<QString> paroleDiTre(const char* lettere) {
        QSet<QString> parole;
        for (int a = 0; a < 25; ++a)
            for (int b = 0; b < 25; ++b)
                for (int c = 0; c < 25; ++c)
                    if (a != b && b != c && a != c && shared::adiacenti(a, b) &&
                        shared::adiacenti(b, c)) {
                        const char parola[] = {lettere[a], lettere[b], lettere[c]};
                        parole.insert(QString::fromLatin1(parola, 3));
                    }
        return parole;
    }
};

TEST_F(OpponentWindowTest, TheExpertFillsItsListAndScoresWhileTheGameRuns) {
    game::OpzioniIni livello;
    livello.livello[3] = true;
    livello.intervalloTimer2 = 100;
    folder.write(QString::fromLatin1(game::kNomeIni), platform::toAnsi(game::testoIni(livello)));
    const QSet<QString> parole = paroleDiTre(kTavolo);
    vocabolarioDiTre(kTavolo);
    // A dictionary with no longer word on the board (the fixture's has MARE
    // and CASA, which a walk through MAR or CAS would find and score 320).
    dizionario(1, {"ALBERI"});

    start();
    ASSERT_TRUE(form().MenuExpert->isChecked());
    const int intervallo = form().Timer2->interval();
    ASSERT_EQ(intervallo, 100);
    partita(kTavolo);
    form().Timer2->setInterval(intervallo);
    form().Timer2->start();

    // Every attempt finds a word of three letters unless the list has it.
    QElapsedTimer orologio;
    orologio.start();
    while (form().List2->count() < 5 && orologio.elapsed() < 20000)
        pump();

    const int trovate = form().List2->count();
    ASSERT_GE(trovate, 5);
    for (int i = 0; i < trovate; ++i) {
        const QString voce = form().List2->item(i)->text();
        EXPECT_TRUE(parole.contains(voce.toUpper())) << voce.toStdString();
        EXPECT_EQ(voce, voce.toLower());
    }
    EXPECT_EQ(form().List2->currentRow(), trovate - 1);
    EXPECT_EQ(form().Label11->text(), QString::number(180 * trovate));
    EXPECT_EQ(s().punteggioCPU, 180 * trovate);
    // The four-letter prefixes are rejected and counted on the hidden label.
    EXPECT_TRUE(form().Label8->text().startsWith(QLatin1Char(' ')));
    EXPECT_FALSE(form().Label8->isVisible());
    EXPECT_EQ(form().List1->count(), 0);
}

TEST_F(OpponentWindowTest, APlayersSubmissionDuringTheLookupEndsTheAttemptUncounted) {
    start();
    partita(kTavolo);
    bool inviata = false;
    // The first yield is the opponent's, before its first record read.
    platform::setYieldHook([&] {
        if (inviata)
            return;
        inviata = true;
        premi({0, 1, 2});
        form().Command2_Click();
    });
    form().Timer2_Timer();
    platform::setYieldHook({});

    ASSERT_TRUE(inviata);
    EXPECT_EQ(form().List1->count(), 1);
    EXPECT_EQ(s().punteggio, 180);
    EXPECT_EQ(form().List2->count(), 0);
    EXPECT_EQ(s().punteggioCPU, 0);
    EXPECT_EQ(app->statoAvversario.scartate, 0);
    EXPECT_EQ(form().Label8->text(), QString());
    EXPECT_FALSE(app->statoAvversario.inCorso);
}

// Where the player's submission of a word that no file holds comes in.
enum class Invio { Subito, NelYieldDellaRicerca, NelYieldDopoLaLista };

struct CasoDialogo {
    const char* nome;
    Invio invio;
    // The dialog is answered from inside the lookup of an attempt that
    // started under it, else at the dialog's own level.
    bool rispostaNelTentativo = false;
    friend void PrintTo(const CasoDialogo& c, std::ostream* os) { *os << c.nome; }
};

class OpponentDuringTheDialogTest : public OpponentWindowTest,
                                    public ::testing::WithParamInterface<CasoDialogo> {};

// The acceptance dialog stops the game clock but not the opponent: whether
// the player submitted at top level or inside one of the opponent's yields,
// Timer2 goes on ticking and the opponent goes on deciding candidates while
// the dialog is open, and the attempt that waited underneath adds nothing
// once it resumes. The attempts come from the real timer: a tick whose
// attempt waits under the dialog must not keep the next ticks away, nor
// must an attempt that waits in the yield where the dialog is answered.
TEST_P(OpponentDuringTheDialogTest, TheOpponentPlaysOnWhileTheDialogIsOpen) {
    const Invio invio = GetParam().invio;
    if (invio == Invio::NelYieldDopoLaLista)
        vocabolarioDiTre(kTavolo);
    start();
    partita(kTavolo);
    form().Timer2->setInterval(20);

    // Rejected candidates and listed words: what the opponent's attempts
    // leave behind.
    const auto decisi = [this] { return app->statoAvversario.scartate + form().List2->count(); };
    const auto tentativi = [this] { return app->statoAvversario.tentativo; };
    int decisiNelDialogo = -1;
    quint64 tentativiNelDialogo = 0;
    QStringList list2AllaChiusura;
    qint32 scartateAllaChiusura = -1;
    bool chiuso = false;
    const auto rispondi = [&](game::Form6* dialogo) {
        const int prima = decisi();
        const quint64 primaT = tentativi();
        (void)QTest::qWaitFor([&] { return tentativi() - primaT >= 3 && decisi() - prima >= 3; },
                              10000);
        decisiNelDialogo = decisi() - prima;
        tentativiNelDialogo = tentativi() - primaT;
        form().Timer2->stop();
        for (int i = 0; i < form().List2->count(); ++i)
            list2AllaChiusura << form().List2->item(i)->text();
        scartateAllaChiusura = app->statoAvversario.scartate;
        QTest::mouseClick(dialogo->Command1, Qt::LeftButton); // do not insert
        chiuso = true;
    };
    QPointer<game::Form6> daRispondere;
    bool rispostoNelTentativo = false;
    // Answers at the dialog's own level after all when no fresh lookup
    // comes.
    QTimer riserva;
    riserva.setSingleShot(true);
    QObject::connect(&riserva, &QTimer::timeout, [&] {
        if (game::Form6* dialogo = daRispondere) {
            daRispondere = nullptr;
            rispondi(dialogo);
        }
    });
    onNextModal([&](QWidget* w) {
        auto* dialogo = qobject_cast<game::Form6*>(w);
        if (!dialogo) {
            ADD_FAILURE() << "another window instead of the acceptance dialog";
            w->hide();
            return;
        }
        if (!GetParam().rispostaNelTentativo) {
            rispondi(dialogo);
            return;
        }
        daRispondere = dialogo;
        riserva.start(10000);
    });
    bool inviata = false;
    const auto invia = [&] {
        inviata = true;
        premi({0, 1, 2, 3}); // ORAC: in no file
        QTest::mouseClick(form().Command2, Qt::LeftButton);
    };
    // Only the opponent yields before the submission: the player's check
    // has not started.
    platform::setYieldHook([&] {
        const bool ora =
            !inviata && ((invio == Invio::NelYieldDellaRicerca) ||
                         (invio == Invio::NelYieldDopoLaLista && form().List2->count() > 0));
        if (ora) {
            invia();
        } else if (daRispondere && platform::isOpen(shared::kFileCercaParola)) {
            // The check is over: the lookup is a fresh attempt's.
            game::Form6* dialogo = daRispondere;
            daRispondere = nullptr;
            rispostoNelTentativo = true;
            rispondi(dialogo);
        } else {
            QCoreApplication::processEvents();
        }
    });
    form().Timer2->start();
    if (invio == Invio::Subito)
        invia();
    QElapsedTimer orologio;
    orologio.start();
    while (!chiuso && orologio.elapsed() < 20000)
        pump(10);
    // Whatever waited underneath the dialog has resumed and ended.
    pump(100);
    platform::setYieldHook({});
    form().Timer2->stop();

    ASSERT_TRUE(inviata);
    ASSERT_TRUE(chiuso);
    EXPECT_EQ(rispostoNelTentativo, GetParam().rispostaNelTentativo);
    EXPECT_GE(tentativiNelDialogo, 3u);
    EXPECT_GE(decisiNelDialogo, 3);
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_EQ(form().List1->count(), 0);
    // Nothing of the attempt that waited underneath came after the dialog;
    // every listed word has its points.
    QStringList list2;
    for (int i = 0; i < form().List2->count(); ++i)
        list2 << form().List2->item(i)->text();
    EXPECT_EQ(list2, list2AllaChiusura);
    EXPECT_EQ(app->statoAvversario.scartate, scartateAllaChiusura);
    // Its words of three letters, and MARE or CASA, which the fixture's
    // dictionary holds, when a walk goes on from MAR or CAS.
    qint32 punti = 0;
    for (const QString& parola : list2)
        punti += shared::punteggioParola(static_cast<qint32>(parola.size()));
    EXPECT_EQ(s().punteggioCPU, punti);
    EXPECT_EQ(form().Label11->text(), QString::number(s().punteggioCPU));
    EXPECT_FALSE(app->statoAvversario.inCorso);
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Submissions, OpponentDuringTheDialogTest,
    ::testing::Values(CasoDialogo{"atTopLevel", Invio::Subito},
                      CasoDialogo{"inTheLookupsYield", Invio::NelYieldDellaRicerca},
                      CasoDialogo{"inTheYieldAfterAListedWord", Invio::NelYieldDopoLaLista},
                      CasoDialogo{"answeredInsideAFreshAttempt", Invio::NelYieldDopoLaLista, true}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
