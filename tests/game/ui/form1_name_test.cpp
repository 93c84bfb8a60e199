// The player-name box: what it takes, and when it saves.

#include "support/ui/game_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <vector>

namespace {

// Types text as the keyboard would, one character (or surrogate pair) per key;
// QTest's key clicks know ASCII only.
void digita(QWidget* w, const QString& testo) {
    for (qsizetype i = 0; i < testo.size(); ++i) {
        QString tasto(testo.at(i));
        if (testo.at(i).isHighSurrogate() && i + 1 < testo.size())
            tasto += testo.at(++i);
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tasto);
        QApplication::sendEvent(w, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, tasto);
        QApplication::sendEvent(w, &rilasciato);
    }
}

class NameBoxTest : public GameFixture {
protected:
    game::Form1& mostra() {
        game::Form1& f = start();
        f.show();
        QApplication::setActiveWindow(&f);
        pump(50);
        return f;
    }
    QByteArray rigaGiocatore() const {
        const QByteArray ini = folder.read(QStringLiteral("VELDRIN.INI"));
        const qsizetype i = ini.indexOf("Giocatore1=");
        return i < 0 ? QByteArray() : ini.mid(i, ini.indexOf("\r\n", i) - i);
    }
};

TEST_F(NameBoxTest, AStoredLongNameIsShownAndSavedWhole) {
    folder.write(QStringLiteral("VELDRIN.INI"), "Giocatore1=gianfrancescoross\r\n");
    game::Form1& f = mostra();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("GIANFRANCESCOROSS"));
    // Typing at its end adds nothing; the name stays as the file had it.
    f.Text1->setFocus();
    f.Text1->end(false);
    QTest::keyClicks(f.Text1, QStringLiteral("xy"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("GIANFRANCESCOROSS"));
    f.Text1_LostFocus();
    EXPECT_EQ(rigaGiocatore(), QByteArray("Giocatore1=GIANFRANCESCOROSS"));
}

TEST_F(NameBoxTest, TypingStopsAtTwelveAndTakesOnlyWhatTheFileCanStore) {
    game::Form1& f = mostra();
    f.Text1->clear();
    digita(f.Text1, QString::fromUtf8("Жa😀n€nа\x01"
                                      "a"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("anna"));
    QTest::keyClicks(f.Text1, QStringLiteral("12345678xyz"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("anna12345678"));
}

TEST_F(NameBoxTest, APastedLineBreakNeverReachesTheSettingsFile) {
    game::Form1& f = mostra();
    f.Text1->clear();
    QApplication::clipboard()->setText(QStringLiteral("PRO\r\nVA"));
    f.Text1->paste();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("PROVA"));
    f.Text1_LostFocus();
    const QByteArray ini = folder.read(QStringLiteral("VELDRIN.INI"));
    EXPECT_EQ(ini.count("\r\n"), 6);
    EXPECT_EQ(rigaGiocatore(), QByteArray("Giocatore1=PROVA"));
}

TEST_F(NameBoxTest, ClickingAFoundWordListAfterTypingUpperCasesAndSaves) {
    for (const char* lista : {"List1", "List2"}) {
        SCOPED_TRACE(lista);
        game::Form1& f = start();
        f.show();
        QApplication::setActiveWindow(&f);
        pump(50);
        f.Text1->setFocus();
        f.Text1->clear();
        QTest::keyClicks(f.Text1, QStringLiteral("luca"));
        QListWidget* l = QByteArrayView(lista) == "List1" ? f.List1 : f.List2;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        pump();
        EXPECT_EQ(QApplication::focusWidget(), l);
        EXPECT_EQ(f.Text1->text(), QStringLiteral("LUCA"));
        EXPECT_EQ(rigaGiocatore(), QByteArray("Giocatore1=LUCA"));
        app.reset();
        folder.remove(QStringLiteral("VELDRIN.INI"));
    }
}

// The menu bar reached from the keyboard while the name box has the focus:
// that is not leaving the box, so nothing is upper-cased or saved on the way;
// a command chosen there saves the name as typed. The focus going on from
// the menu bar to another control does leave the box; a click back into the
// box, or on the window's background, is not leaving it, and the menu bar
// lets go of the keyboard.
enum class Clic { nessuno, lista, casella, sfondo };

struct CasoTastiera {
    const char* nome;
    std::vector<Qt::Key> tasti; // after the name is typed
    Clic clic;                  // then a click, with the menu bar holding the keyboard
    const char* poiTesto;       // then typed where the keyboard is
    const char* testoAtteso;
    QByteArray rigaAttesa; // the settings file's name line, empty for no file
    bool spessoreLarga;    // the keys chose the widest path
    friend void PrintTo(const CasoTastiera& c, std::ostream* os) { *os << c.nome; }
};

class NameBoxMenuBarTest : public NameBoxTest,
                           public ::testing::WithParamInterface<CasoTastiera> {};

TEST_P(NameBoxMenuBarTest, TheMenuBarTakingTheFocusIsNotLeavingTheBox) {
    const CasoTastiera& caso = GetParam();
    game::Form1& f = mostra();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Text1->setFocus();
    f.Text1->clear();
    QTest::keyClicks(f.Text1, QStringLiteral("pippo"));
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    // Each key goes where the keyboard would send it: the open menu, or the
    // widget with the focus.
    auto tastiera = [] {
        QWidget* dove = QApplication::activePopupWidget();
        return dove ? dove : QApplication::focusWidget();
    };
    for (const Qt::Key tasto : caso.tasti) {
        QWidget* dove = tastiera();
        ASSERT_NE(dove, nullptr);
        if (tasto == Qt::Key_Alt) {
            QTest::keyPress(dove, tasto);
            QTest::keyRelease(dove, tasto);
        } else {
            QTest::keyClick(dove, tasto);
        }
        pump();
    }
    if (caso.clic != Clic::nessuno) {
        ASSERT_EQ(QApplication::focusWidget(), f.menuBar());
        switch (caso.clic) {
        case Clic::lista:
            QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case Clic::casella:
            QTest::mouseClick(f.Text1, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        default:
            // The top right corner of the window, where no control lies.
            QTest::mouseClick(f.client, Qt::LeftButton, {}, QPoint(f.client->width() - 3, 3));
            break;
        }
        pump();
        EXPECT_EQ(QApplication::focusWidget(), caso.clic == Clic::lista
                                                   ? static_cast<QWidget*>(f.List1)
                                                   : static_cast<QWidget*>(f.Text1));
    }
    for (const char* c = caso.poiTesto; *c; ++c) {
        QWidget* dove = tastiera();
        ASSERT_NE(dove, nullptr);
        QTest::keyClick(dove, *c);
        pump();
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(f.Text1->text(), QLatin1String(caso.testoAtteso));
    EXPECT_EQ(f.menuL3->isChecked(), caso.spessoreLarga);
    if (caso.rigaAttesa.isEmpty())
        EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));
    else
        EXPECT_EQ(rigaGiocatore(), caso.rigaAttesa);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NameBoxMenuBarTest,
    ::testing::Values(
        CasoTastiera{"altAlone", {Qt::Key_Alt}, Clic::nessuno, "", "pippo", {}, false},
        CasoTastiera{
            "altThenEscape", {Qt::Key_Alt, Qt::Key_Escape}, Clic::nessuno, "", "pippo", {}, false},
        // The ticked language's item does nothing.
        CasoTastiera{"theTickedLanguage",
                     {Qt::Key_Alt, Qt::Key_O, Qt::Key_L, Qt::Key_Return, Qt::Key_I},
                     Clic::nessuno,
                     "",
                     "pippo",
                     {},
                     false},
        // Opzioni > Spessore linea > Larga.
        CasoTastiera{"aThicknessFromTheKeyboard",
                     {Qt::Key_Alt, Qt::Key_O, Qt::Key_P, Qt::Key_Return, Qt::Key_L},
                     Clic::nessuno,
                     "",
                     "pippo",
                     "Giocatore1=pippo",
                     true},
        CasoTastiera{"altThenAFoundWordList",
                     {Qt::Key_Alt},
                     Clic::lista,
                     "",
                     "PIPPO",
                     "Giocatore1=PIPPO",
                     false},
        CasoTastiera{"altThenTheNameBox", {Qt::Key_Alt}, Clic::casella, "", "pippo", {}, false},
        // The letters typed then go into the box, and open no menu.
        CasoTastiera{
            "altThenTheBackground", {Qt::Key_Alt}, Clic::sfondo, "of", "pippoof", {}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
