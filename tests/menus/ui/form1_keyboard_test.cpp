// The main window's menus from the keyboard, as a player types: Alt pressed
// and released, then access keys, Enter and the arrows, each key sent where
// the keyboard sends it (the open menu, or the widget with the focus).

#include "menu_fixture.h"

#include <QApplication>
#include <QMenu>

#include <functional>
#include <vector>

namespace {

using game::Form1;

// A typed key: its code, the text it gives and Shift when it needs it.
struct Tasto {
    Qt::Key codice;
    const char* testo;
    bool maiuscolo = false;
};
const Tasto kO{Qt::Key_O, "o"};
const Tasto kL{Qt::Key_L, "l"};
const Tasto kP{Qt::Key_P, "p"};
const Tasto kS{Qt::Key_S, "s"};
const Tasto kInvio{Qt::Key_Return, "\r"};
const Tasto kPunto{Qt::Key_Question, "?", true};

class KeyboardTest : public MenuFixture {
protected:
    // The main window shown and active, the name box holding the focus.
    Form1& mostra() {
        Form1& f = form();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), f.Text1);
        return f;
    }

    static QWidget* tastiera() {
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu;
        return QApplication::focusWidget();
    }

    // Alt pressed and released, then the keys.
    static void digita(const std::vector<Tasto>& tasti) {
        QWidget* w = tastiera();
        ASSERT_NE(w, nullptr);
        QTest::keyPress(w, Qt::Key_Alt);
        QTest::keyRelease(w, Qt::Key_Alt);
        for (const Tasto& t : tasti) {
            w = tastiera();
            ASSERT_NE(w, nullptr) << t.testo;
            QTest::sendKeyEvent(QTest::Click, w, t.codice, QString::fromLatin1(t.testo),
                                t.maiuscolo ? Qt::ShiftModifier : Qt::NoModifier);
            pump();
        }
    }

    // The menu open on top and the submenus of "Opzioni" that show.
    std::vector<QMenu*> sottomenuAperti() {
        std::vector<QMenu*> aperti;
        for (QAction* a : {form().Menuli, form().MenuLivello, form().MenuTempo, form().menusp})
            if (a->menu()->isVisible())
                aperti.push_back(a->menu());
        return aperti;
    }
};

struct CasoTasti {
    const char* nome;
    std::vector<Tasto> tasti; // after Alt
    std::function<void(Form1&)> verifica;
};

TEST_F(KeyboardTest, SharedAccessKeysReachEveryItemAndOnlyEnterActs) {
    folder.write(QStringLiteral("REGPAROL.TXT"), "Parole di 3 lettere o piu'.\r\n");
    const CasoTasti casi[] = {
        // "&Lingua dizionario", then "&Livello di gioco", opened by Enter on
        // "&Junior (Bimbolo)", which a second Enter chooses: the language and
        // the covered board stay, no notice.
        {"level",
         {kO, kL, kL, kInvio, kInvio},
         [this](Form1& f) {
             EXPECT_TRUE(f.MenuBim->isChecked());
             EXPECT_EQ(f.Timer2->interval(), 1000);
             EXPECT_TRUE(f.Menuita->isChecked());
             EXPECT_FALSE(f.Menulat->isChecked());
             EXPECT_EQ(s().lingua, 1);
             const QByteArray testo = ini();
             EXPECT_TRUE(testo.startsWith("Livello=1000\r\n")) << testo.constData();
             EXPECT_TRUE(testo.contains("\r\nDizionario= 1 \r\n")) << testo.constData();
             EXPECT_FALSE(f.Timer1->isActive()) << "the game restarted";
         }},
        // "S&pessore linea ...", then "&Parole ammesse", run by Enter.
        {"wordRules",
         {kO, kP, kP, kInvio},
         [this](Form1& f) {
             ASSERT_NE(app->avviso(), nullptr);
             EXPECT_TRUE(app->avviso()->isVisible());
             EXPECT_EQ(s().msgTitolo, QStringLiteral("Informazioni dizionario"));
             EXPECT_TRUE(f.menuL2->isChecked()) << "the thickness changed";
         }},
        // Round to the first: "&Lingua dizionario" highlighted, nothing open.
        {"roundToTheFirst",
         {kO, kL, kL, kL},
         [this](Form1& f) {
             QMenu* opzioni = f.menuOpzioni->menu();
             EXPECT_EQ(QApplication::activePopupWidget(), opzioni);
             EXPECT_EQ(opzioni->activeAction(), f.Menuli);
             EXPECT_TRUE(sottomenuAperti().empty());
             EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));
         }},
        // A letter of one item acts at once.
        {"sound",
         {kO, kS},
         [this](Form1& f) {
             EXPECT_FALSE(f.MenuSuono->isChecked());
             EXPECT_TRUE(ini().contains("\r\nSuono=NO\r\n"));
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
         }},
        // "?" is typed with Shift.
        {"questionMark",
         {kPunto},
         [](Form1& f) { EXPECT_EQ(QApplication::activePopupWidget(), f.MenuPi->menu()); }},
    };
    for (const CasoTasti& c : casi) {
        SCOPED_TRACE(c.nome);
        bool annuncio = false;
        onNextModal([&](QWidget*) {
            annuncio = true;
            app->scaricaAvviso();
        });
        Form1& f = mostra();
        digita(c.tasti);
        c.verifica(f);
        EXPECT_FALSE(annuncio) << "a start notice";
        cancelModalActions();
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        app->scaricaAvviso();
        folder.remove(QStringLiteral("VELDRIN.INI"));
        avvia();
    }
}

} // namespace
