// The notice window: its load from the notice variables, the headline
// animation, and that only one notice exists and every way out unloads it.

#include "app/ui/app.h"
#include "game/ui/form8.h"
#include "support/program_folder.h"
#include "support/ui/modal.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using game::Form8;

// The colours are read from the label's palette, so the checks need no painted window.
QColor fore(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}
QColor back(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}
// Indices 0 and 15 are the ends used as the design colours: the load test expects black behind
// white, and ricolorate compares with the same pair.
QColor tavolozza(int i) {
    return QColor(Form8::kTavolozza[static_cast<size_t>(i)]);
}

// Each test gets its own program folder and its own App, so the notice variables and the animation
// state start afresh and nothing carries over between tests.
class Form8Test : public testing::Test {
protected:
    // The three texts go into the shared state before the call, because the notice takes its
    // headline, caption and text from there as it loads. Passing false opens it modeless, so the
    // call returns with the notice still showing.
    void avviso(const QString& intestazione, const QString& titolo, const QString& testo) {
        app.s.msgIntestazione = intestazione;
        app.s.msgTitolo = titolo;
        app.s.msgTesto = testo;
        app.mostraAvviso(false);
    }
    // The letters (0..4) that do not show the design colours, white on black.
    std::vector<int> ricolorate() const {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) {
            // A letter counts when either colour differs. White on black is also what the
            // animation gives at colour 15, so from the fifteenth tick on a recoloured letter can
            // be missing from the result; the tests use this list for the first ticks only.
            const QLabel* l = app.avviso()->Label1[static_cast<size_t>(i)];
            if (fore(l) != tavolozza(15) || back(l) != tavolozza(0))
                out.push_back(i);
        }
        return out;
    }
    int notificheVisibili() const {
        int n = 0;
        // Visibility is checked too, since an unloaded notice can still exist, hidden, until the
        // event loop deletes it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form8*>(w) && w->isVisible())
                ++n;
        return n;
    }

    // Must stay above app: members are built in this order and destroyed in reverse, so the folder
    // exists for the whole life of the App that is given its path.
    ProgramFolder folder;
    app::App app{folder.path()};
};

TEST_F(Form8Test, LoadShowsHeadlineCaptionAndText) {
    struct Caso {
        QString intestazione;
        std::array<QString, 5> lettere;
    };
    // A headline shorter than five letters leaves the remaining labels empty, and a longer one is
    // cut: of "BENE!SUPERFLUO" the first five characters remain.
    const Caso casi[] = {
        {"START", {"S", "T", "A", "R", "T"}},
        {"OK", {"O", "K", "", "", ""}},
        {"", {"", "", "", "", ""}},
        {"BENE!SUPERFLUO", {"B", "E", "N", "E", "!"}},
    };
    // The notice of one case is still open when the next case starts, so the later cases also load
    // over an existing notice.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.intestazione.toStdString());
        avviso(c.intestazione, QStringLiteral("Parola già inserita da te!"),
               QStringLiteral("Prima riga\r\nseconda riga"));
        Form8* f = app.avviso();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(f->Label1[i]->text(), c.lettere[i]) << "letter " << i;
            EXPECT_EQ(fore(f->Label1[i]), QColor(Qt::white));
            EXPECT_EQ(back(f->Label1[i]), QColor(Qt::black));
        }
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Il Verbagora - Parola già inserita da te!"));
        // The CR LF of the message becomes a single line break in the text box, which toPlainText
        // gives back as "\n".
        EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("Prima riga\nseconda riga"));
        EXPECT_TRUE(f->Text1->isReadOnly());
        // Masked because the alignment can hold vertical flags beside the horizontal one.
        EXPECT_EQ(f->Text1->document()->defaultTextOption().alignment() & Qt::AlignHCenter,
                  Qt::AlignHCenter);
        EXPECT_EQ(f->Command3d1->text(), QStringLiteral("&OK"));
        EXPECT_EQ(f->Command3d1->toolTip(), QStringLiteral("OK, fatto"));
        EXPECT_TRUE(f->Command3d1->isDefault());
        EXPECT_EQ(f->Timer1->interval(), 80);
        EXPECT_TRUE(f->Timer1->isActive());
        EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    }
}

TEST_F(Form8Test, LoadCentresTheWindowOnTheScreen) {
    // Built directly on the application's variables rather than through mostraAvviso, so the size
    // and position checked are those the constructor leaves.
    Form8 f(app, app.form8Vars);
    ASSERT_NE(f.screen(), nullptr);
    const QRect schermo = f.screen()->geometry();
    EXPECT_EQ(f.size(), QSize(405, 353));
    // Integer division drops the half pixel: on a 1920 x 1080 screen at the origin the window
    // stands at (1920 - 405) / 2 = 757 and (1080 - 353) / 2 = 363. The full screen geometry
    // counts, not the area left free by panels.
    EXPECT_EQ(f.pos(), QPoint(schermo.x() + (schermo.width() - 405) / 2,
                              schermo.y() + (schermo.height() - 353) / 2));
}

TEST_F(Form8Test, LongMessageScrollsVertically) {
    QString testo;
    for (int i = 0; i < 60; ++i)
        testo += QStringLiteral("Riga numero %1\r\n").arg(i);
    avviso(QStringLiteral("INFO!"), QStringLiteral("Informazioni dizionario"), testo);
    pump();
    EXPECT_GT(app.avviso()->Text1->verticalScrollBar()->maximum(), 0);
}

TEST_F(Form8Test, EachTickRecoloursOneLetterInTurn) {
    avviso(QStringLiteral("START"), QStringLiteral("Inizio partita"), QString());
    Form8* f = app.avviso();
    f->Timer1->stop(); // the test drives the ticks

    // Five ticks recolour every letter once, left to right.
    for (int tick = 1; tick <= 5; ++tick) {
        f->Timer1_Timer();
        std::vector<int> attese;
        for (int i = 0; i < tick; ++i)
            attese.push_back(i);
        // After tick 3, for example, the list must be {0, 1, 2}: one new letter per tick, with the
        // earlier ones keeping their new colours.
        EXPECT_EQ(ricolorate(), attese) << "tick " << tick;
    }

    // Over fifteen ticks letter k shows k, k + 5, k + 10 on 15 - k, 10 - k, 5 - k.
    for (int tick = 6; tick <= 30; ++tick) {
        f->Timer1_Timer();
        // Both counters run from 1, the letter to 5 and the colour to 15. At tick 17 the letter is
        // 16 % 5 + 1 = 2 and the colour 16 % 15 + 1 = 2, so the second label shows entry 2 on
        // entry 13. Going on to tick 30 covers the wrap from colour 15 back to 1.
        const int k = (tick - 1) % 5 + 1;
        const int colore = (tick - 1) % 15 + 1;
        EXPECT_EQ(app.form8Vars.letteraAttiva, k);
        EXPECT_EQ(app.form8Vars.coloreAttivo, colore);
        const QLabel* l = f->Label1[static_cast<size_t>(k - 1)];
        EXPECT_EQ(fore(l), tavolozza(colore)) << "tick " << tick;
        EXPECT_EQ(back(l), tavolozza(15 - colore)) << "tick " << tick;
        // The colour stays within 1..15 and its complement within 0..14, so the text is never
        // entry 0 and the background never entry 15.
        EXPECT_NE(fore(l), tavolozza(0));
        EXPECT_NE(back(l), tavolozza(15));
    }
}

TEST_F(Form8Test, LetterFiveCyclesMagentaGreenWhite) {
    avviso(QStringLiteral("START"), QString(), QString());
    Form8* f = app.avviso();
    f->Timer1->stop();
    const QLabel* quinta = f->Label1[4];
    // The fifth letter has its turn at ticks 5, 10, 15 and 20, with colours 5, 10, 15 and 5 again,
    // on entries 10, 5, 0 and 10. The literal values pin the palette entries themselves, which the
    // other tests read from the table.
    const std::pair<QRgb, QRgb> attese[] = {
        {0x800080, 0x00FF00}, {0x00FF00, 0x800080}, {0xFFFFFF, 0x000000}, {0x800080, 0x00FF00}};
    for (const auto& [f5, b5] : attese) {
        for (int i = 0; i < 5; ++i)
            f->Timer1_Timer();
        EXPECT_EQ(fore(quinta), QColor(f5));
        EXPECT_EQ(back(quinta), QColor(b5));
    }
}

TEST_F(Form8Test, AnimationResumesWhereThePreviousNoticeLeftIt) {
    avviso(QStringLiteral("OOPS!"), QString(), QString());
    app.avviso()->Timer1->stop();
    // Three ticks leave both counters at 3. They live in app.form8Vars and not in the window, so
    // they outlast this notice.
    for (int i = 0; i < 3; ++i)
        app.avviso()->Timer1_Timer();

    avviso(QStringLiteral("BENE!"), QString(), QString());
    Form8* f = app.avviso();
    f->Timer1->stop();
    EXPECT_TRUE(ricolorate().empty()); // a fresh notice starts from the design colours
    f->Timer1_Timer();
    // The next tick takes letter 4 (index 3) and colour 4, on entry 15 - 4 = 11, rather than
    // starting again at the first letter.
    EXPECT_EQ(ricolorate(), std::vector<int>{3});
    EXPECT_EQ(fore(f->Label1[3]), tavolozza(4));
    EXPECT_EQ(back(f->Label1[3]), tavolozza(11));
}

TEST_F(Form8Test, TimerAnimatesWhileShowing) {
    avviso(QStringLiteral("START"), QString(), QString());
    EXPECT_TRUE(ricolorate().empty());
    // The animation's timer ticks however loaded the machine is.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ricolorate().empty(); }, 10000));
    ASSERT_NE(app.avviso(), nullptr);
    EXPECT_GT(app.form8Vars.coloreAttivo, 0);
    EXPECT_FALSE(ricolorate().empty());
}

TEST_F(Form8Test, AnUnloadedNoticeAnimatesNoMore) {
    avviso(QStringLiteral("START"), QString(), QString());
    pump(200);
    app.scaricaAvviso();
    // Copied after the unload, so any later difference can come only from a tick of the notice
    // that was taken away.
    const game::Form8Vars dopo = app.form8Vars;
    // The widgets are deleted at a later turn of the loop; the timer must not
    // tick meanwhile (nor after its application is gone).
    for (int i = 0; i < 4; ++i) {
        // Three pauses of 30 ms come before the last round, 90 ms in all, which is longer than the
        // 80 ms interval; a timer still running would be due by then.
        QApplication::processEvents(QEventLoop::AllEvents, 100);
        QTest::qSleep(30);
    }
    EXPECT_EQ(app.form8Vars.letteraAttiva, dopo.letteraAttiva);
    EXPECT_EQ(app.form8Vars.coloreAttivo, dopo.coloreAttivo);
}

TEST_F(Form8Test, SecondNoticeReplacesTheFirst) {
    avviso(QStringLiteral("OOPS!"), QStringLiteral("Parola troppo corta!"), QString());
    // A QPointer turns null when its object is deleted, which lets the test tell a hidden notice
    // from a deleted one.
    QPointer<Form8> prima = app.avviso();
    avviso(QStringLiteral("BENE!"), QStringLiteral("Complimenti, parola accettata!"), QString());
    EXPECT_NE(app.avviso(), prima.data());
    // Counted before any events are run: the first notice must already be out of sight, although
    // its deletion may wait for the pump below.
    EXPECT_EQ(notificheVisibili(), 1);
    pump();
    EXPECT_TRUE(prima.isNull());
    EXPECT_EQ(app.avviso()->windowTitle(),
              QStringLiteral("Il Verbagora - Complimenti, parola accettata!"));
}

TEST_F(Form8Test, EveryWayOutUnloadsTheNotice) {
    // Enter is also sent to the text box, because a key pressed there reaches that widget first
    // and must still close the notice.
    const std::pair<const char*, std::function<void(Form8*)>> modi[] = {
        {"click OK", [](Form8* f) { QTest::mouseClick(f->Command3d1, Qt::LeftButton); }},
        {"Enter", [](Form8* f) { QTest::keyClick(f, Qt::Key_Return); }},
        {"Enter in the text", [](Form8* f) { QTest::keyClick(f->Text1, Qt::Key_Return); }},
    };
    for (const auto& [nome, chiudi] : modi) {
        SCOPED_TRACE(nome);
        avviso(QStringLiteral("OOPS!"), QString(), QString());
        QPointer<Form8> f = app.avviso();
        f->activateWindow();
        chiudi(f);
        // The application must forget the notice at once, before the event loop has had a chance
        // to delete the window.
        EXPECT_EQ(app.avviso(), nullptr);
        EXPECT_EQ(notificheVisibili(), 0);
        pump();
        EXPECT_TRUE(f.isNull());
    }
}

// The notice has no control box: neither Esc nor the window manager's close
// button takes it away.
TEST_F(Form8Test, EscAndTheCloseButtonLeaveTheNoticeShowing) {
    // Closing through the window handle follows the path of a request from the window system,
    // while close() on the widget is the call made from code; the notice must refuse both.
    const std::pair<const char*, std::function<void(Form8*)>> modi[] = {
        {"Esc", [](Form8* f) { QTest::keyClick(f, Qt::Key_Escape); }},
        {"Esc in the text", [](Form8* f) { QTest::keyClick(f->Text1, Qt::Key_Escape); }},
        {"close button", [](Form8* f) { f->windowHandle()->close(); }},
        {"close", [](Form8* f) { f->close(); }},
    };
    for (const auto& [nome, prova] : modi) {
        SCOPED_TRACE(nome);
        avviso(QStringLiteral("OOPS!"), QString(), QString());
        QPointer<Form8> f = app.avviso();
        f->activateWindow();
        prova(f);
        pump();
        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(app.avviso(), f.data());
        EXPECT_TRUE(f->isVisible());
    }
}

TEST_F(Form8Test, ModalNoticeReturnsWhenThePlayerPressesOk) {
    // Set by hand because the avviso helper opens the notice modeless.
    app.s.msgIntestazione = QStringLiteral("START");
    app.s.msgTitolo = QStringLiteral("Inizio partita");
    app.s.msgTesto = QStringLiteral("Premi OK per giocare");
    bool visto = false;
    // Must be registered before the notice opens: mostraAvviso(true) does not return until the
    // notice is gone, so the click on OK has to come from inside the modal loop.
    onNextModal([&](QWidget* w) {
        visto = true;
        EXPECT_EQ(w, app.avviso());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Il Verbagora - Inizio partita"));
        QTest::mouseClick(app.avviso()->Command3d1, Qt::LeftButton);
    });
    app.mostraAvviso(true);
    // Without this check the test would also pass if the call returned without ever showing a
    // notice.
    EXPECT_TRUE(visto);
    EXPECT_EQ(app.avviso(), nullptr);
}

} // namespace
