// The main window's design: the menu bar and the controls as designed.

#include "platform/geometry.h"
#include "shared/suona.h"
#include "support/ui/game_fixture.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

using DesignTest = GameFixture;

// Compares the main window, as it stands after start-up, with tables of expected values. The menu
// test flattens the menu tree into a list and matches it by position with kMenu, whose rows are
// Voce records, so the order of the rows matters as much as their content. The label test does the
// same for text, colours, fonts and positions, allowing for the sideways move that start-up gives
// most labels. Two further tests cover how an unticked menu item is drawn and whether the sound
// item silences a button.
struct Voce {
    const char* parent; // "" for the menu bar
    // The object name, which the rows of a submenu repeat as their parent.
    const char* nome;
    const char* caption; // "-" for a separator
    // Left empty for an item without a shortcut, which then equals the empty sequence the action
    // returns.
    QKeySequence tasto;
    bool spuntabile;
};

// Every item in display order, as the design gives it.
const Voce kMenu[] = {
    {"", "MenuFile", "&File", {}, false},
    {"MenuFile", "menuNuovo", "&Nuova Partita", QKeySequence(Qt::Key_F2), false},
    {"MenuFile", "MenuHI", "&Tabella records ...", QKeySequence(Qt::Key_F5), false},
    {"MenuFile", "menuVocabola", "&Edit vocabolario personale ...", QKeySequence(Qt::Key_F6),
     false},
    {"MenuFile", "menum", "-", {}, false},
    {"MenuFile", "MenuVocabPri", "&Vocabolario principale ...", QKeySequence(Qt::CTRL | Qt::Key_F6),
     false},
    {"MenuFile", "Menumeno1", "-", {}, false},
    {"MenuFile", "MenuFine", "&Fine", QKeySequence(Qt::CTRL | Qt::Key_F4), false},
    {"", "menuOpzioni", "&Opzioni", {}, false},
    {"menuOpzioni", "MenuSuono", "&Suono", QKeySequence(Qt::CTRL | Qt::Key_S), true},
    {"menuOpzioni", "Menuli", "&Lingua dizionario", {}, false},
    {"Menuli", "Menuita", "&Italiano", {}, true},
    {"Menuli", "Menuing", "&English", {}, true},
    {"Menuli", "Menulat", "&Latino", {}, true},
    {"menuOpzioni", "MenuLivello", "&Livello di gioco", {}, false},
    {"MenuLivello", "MenuBim", "&Junior (Bimbolo)", {}, true},
    {"MenuLivello", "MenuDubo", "&Principiante (Dubo)", {}, true},
    {"MenuLivello", "MenuMedio", "&Medio (Zolt)", {}, true},
    {"MenuLivello", "MenuExpert", "&Esperto (Genialdo)", {}, true},
    {"menuOpzioni", "MenuTempo", "&Tempo per partita", {}, false},
    {"MenuTempo", "menu30s", "&60 Secondi", {}, true},
    {"MenuTempo", "Menu60s", "&90 Secondi", {}, true},
    {"MenuTempo", "Menu90s", "&2 Minuti", {}, true},
    {"MenuTempo", "Menu300s", "&5 minuti", {}, true},
    {"menuOpzioni", "menume", "-", {}, false},
    {"menuOpzioni", "menusp", "S&pessore linea blu composizione parola", {}, false},
    {"menusp", "menuL1", "&Stretta", {}, true},
    {"menusp", "menuL2", "&Media", {}, true},
    {"menusp", "menuL3", "&Larga", {}, true},
    {"menuOpzioni", "MenuAmmesse", "&Parole ammesse", QKeySequence(Qt::Key_F7), false},
    {"", "MenuPi", "&?", {}, false},
    {"MenuPi", "menuHelp", "&Help", QKeySequence(Qt::Key_F1), false},
    {"MenuPi", "menuMail", "&Contatta l'autore ...", QKeySequence(Qt::CTRL | Qt::Key_F8), false},
    {"MenuPi", "MenuPHP", "&Visita Home Page dell'autore ...", QKeySequence(Qt::CTRL | Qt::Key_F9),
     false},
    {"MenuPi", "MenuMeno2", "-", {}, false},
    {"MenuPi", "MenuInfo", "&Informazioni su 'Il Verbagora' ...", QKeySequence(Qt::Key_F4), false},
};

// Walks the menu bar in display order: (parent name, action).
void percorri(const QList<QAction*>& azioni, const QString& parent,
              QList<std::pair<QString, QAction*>>& fuori) {
    for (QAction* a : azioni) {
        fuori.append({parent, a});
        // An item is added before the contents of its submenu, and the whole submenu before the
        // next item. The list therefore has the order of kMenu, where MenuLivello, for example, is
        // followed by its four levels and then by MenuTempo.
        if (a->menu())
            percorri(a->menu()->actions(), a->objectName(), fuori);
    }
}

TEST_F(DesignTest, TheMenuBarIsAsDesigned) {
    // No settings file: every tick is the design's, and start-up adds the
    // language and the thickness it applies.
    game::Form1& f = start();
    QList<std::pair<QString, QAction*>> voci;
    // The null parent passed here equals the "" in the table, since QString treats null and empty
    // as equal in comparisons.
    percorri(f.menuBar()->actions(), QString(), voci);
    // This has to stop the test on a mismatch, because the loop uses the same index for both lists
    // and would read past the end of kMenu if the window had more items.
    ASSERT_EQ(voci.size(), static_cast<qsizetype>(std::size(kMenu)));
    for (qsizetype i = 0; i < voci.size(); ++i) {
        const Voce& v = kMenu[i];
        const auto& [parent, a] = voci[i];
        SCOPED_TRACE(v.nome);
        EXPECT_EQ(parent, QString::fromLatin1(v.parent));
        EXPECT_EQ(a->objectName(), QString::fromLatin1(v.nome));
        // The view compares the characters; comparing the bare pointers would not. A separator is
        // recognised by its kind, so its text is not checked.
        if (QByteArrayView(v.caption) == "-") {
            EXPECT_TRUE(a->isSeparator());
        } else {
            EXPECT_EQ(a->text(), QString::fromUtf8(v.caption));
        }
        EXPECT_EQ(a->shortcut(), v.tasto);
        EXPECT_EQ(a->isCheckable(), v.spuntabile);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->isVisible());
        // Just these three are ticked without a settings file. No level and no playing time is
        // ticked, although their items are checkable.
        const bool spuntata = a == f.MenuSuono || a == f.Menuita || a == f.menuL2;
        EXPECT_EQ(a->isChecked(), spuntata);
    }
}

// An unticked option is a plain item: its row looks like an item that has no
// tick at all, while a ticked one shows its mark.
TEST_F(DesignTest, AnUntickedOptionDrawsNoCheckBox) {
    game::Form1& f = start();
    QMenu* menu = f.MenuTempo->menu();
    // Draws one menu row into an image through the menu's own style, so that two rows can be
    // compared pixel by pixel. Only the kind of tick and its state vary between calls.
    auto disegna = [&](QStyleOptionMenuItem::CheckType tipo, bool spuntata) {
        QStyleOptionMenuItem opzione;
        opzione.initFrom(menu);
        opzione.rect = QRect(0, 0, 160, 22);
        opzione.text = QStringLiteral("&60 Secondi");
        opzione.menuItemType = QStyleOptionMenuItem::Normal;
        // Set for all three drawings, even the one without a tick, so that a column reserved for
        // ticks cannot be the cause of a difference.
        opzione.menuHasCheckableItems = true;
        opzione.checkType = tipo;
        opzione.checked = spuntata;
        opzione.maxIconWidth = 16;
        QImage immagine(opzione.rect.size(), QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, and wherever the style paints nothing they
        // would make equal rows compare as different.
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        menu->style()->drawControl(QStyle::CE_MenuItem, &opzione, &painter, menu);
        return immagine;
    };
    const QImage semplice = disegna(QStyleOptionMenuItem::NotCheckable, false);
    EXPECT_EQ(disegna(QStyleOptionMenuItem::NonExclusive, false), semplice);
    // Shows that a tick does change the picture. With a style that drew no marks at all, the check
    // above would pass for the wrong reason.
    EXPECT_NE(disegna(QStyleOptionMenuItem::NonExclusive, true), semplice);
}

// One expected label. The last flag separates the labels that start-up shifts sideways from
// Label12, whose position is checked against the list instead.
struct Controllo {
    const char* nome;
    // A pointer to the member lets the table name a label without a form; the loop applies it to
    // the running one with f.*.
    QLabel* game::Form1::*membro;
    QString caption;
    QColor fore;
    QColor back; // invalid: not checked
    // The font size in points, while the form's fonts are set and compared in pixels.
    double punti;
    bool grassetto;
    int left, top, width, height; // twips
    bool colonna;                 // moved beside the board at start-up
};

// The controls whose design the behaviour relies on.
TEST_F(DesignTest, TheControlsAreAsDesigned) {
    game::Form1& f = start();
    const QColor bianco(0xFF, 0xFF, 0xFF), blu(0x00, 0x00, 0xFF), rosso(0xFF, 0x00, 0x00);
    const QColor verde(0x00, 0x40, 0x00), grigio(0x40, 0x40, 0x40);
    const Controllo controlli[] = {
        {"Label2", &game::Form1::Label2, QStringLiteral("Parola composta"), bianco, blu, 8.25,
         false, 5340, 45, 1995, 195, true},
        {"Label1", &game::Form1::Label1, QString(), Qt::black, QColor(0xFF, 0xFF, 0xC0), 12, false,
         5340, 270, 1995, 330, true},
        {"Label3", &game::Form1::Label3, QString(), bianco, rosso, 8.25, true, 5310, 1695, 2025,
         345, true},
        {"Label6", &game::Form1::Label6, QStringLiteral("Giocatore"), bianco, verde, 8.25, false,
         5325, 2115, 720, 300, true},
        {"Label5", &game::Form1::Label5, QStringLiteral("Trovate da te"), bianco, blu, 8.25, false,
         5295, 2505, 1050, 195, true},
        {"Label9", &game::Form1::Label9, QStringLiteral("Gavo (CPU)"), bianco, grigio, 8.25, false,
         6300, 2505, 1050, 195, true},
        {"Label10", &game::Form1::Label10, QStringLiteral("0"), bianco, blu, 8.25, true, 5295, 4320,
         555, 225, true},
        {"Label7", &game::Form1::Label7, QStringLiteral("Punti"), bianco, rosso, 8.25, false, 6022,
         4320, 555, 225, true},
        {"Label11", &game::Form1::Label11, QStringLiteral("0"), bianco, grigio, 8.25, true, 6750,
         4320, 555, 225, true},
        {"Label12", &game::Form1::Label12, QStringLiteral("www.rinzo.example"),
         QColor(0x00, 0x00, 0xC0), QColor(), 9, true, 0, 4590, 1995, 255, false},
        {"Label8", &game::Form1::Label8, QString(), QColor(0xFF, 0x80, 0x00), verde, 8.25, true,
         5340, 4860, 1950, 225, true},
    };
    // The column starts 47 pixels to the right of die 4, the last die of the top row. Label2 has
    // its designed left edge at 5340 twips, so the difference between the two is the shift shared
    // by every label of the column, and each keeps its designed offset from Label2.
    const int spostamento =
        f.Picture1[4]->x() + f.Picture1[4]->width() + 47 - platform::twips(5340);
    for (const Controllo& c : controlli) {
        SCOPED_TRACE(c.nome);
        const QLabel* l = f.*c.membro;
        // The lines below dereference the label, so a null one must end the test here.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), c.caption);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.fore);
        if (c.back.isValid()) {
            EXPECT_EQ(l->palette().color(QPalette::Window), c.back);
            // A QLabel paints its window colour only when this is on, so the right palette alone
            // would not put the colour on screen.
            EXPECT_TRUE(l->autoFillBackground());
        }
        // Points become pixels at 96 to the inch: 8.25 × 96 / 72 = 11, 9 gives 12 and 12 gives 16.
        EXPECT_EQ(l->font().pixelSize(), static_cast<int>(std::lround(c.punti * 96 / 72)));
        EXPECT_EQ(l->font().bold(), c.grassetto);
        EXPECT_EQ(l->size(), QSize(platform::twips(c.width), platform::twips(c.height)));
        // The move at start-up is only sideways, so the designed top holds without a correction.
        EXPECT_EQ(l->y(), platform::twips(c.top));
        if (c.colonna) {
            EXPECT_EQ(l->x(), platform::twips(c.left) + spostamento);
        }
    }
    EXPECT_EQ(f.Label12->x(), f.List1->x()); // the link stands under the player's list
    EXPECT_TRUE(f.Label12->font().underline());
    // Asks whether the control would show if the form did, so the answer does not depend on the
    // form being on screen. Plain isVisible would be false for every control of a hidden window.
    EXPECT_FALSE(f.Label8->isVisibleTo(&f));
    EXPECT_FALSE(f.Picture4->isVisibleTo(&f));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("RINZO"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("&OK"));
    // The trailing space is part of the caption.
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&Azzera "));
    EXPECT_EQ(f.List1->palette().color(QPalette::Base), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(f.List2->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // Intervals are in milliseconds: the game clock ticks once a second and Timer2 five times a
    // second.
    EXPECT_EQ(f.Timer1->interval(), 1000);
    EXPECT_EQ(f.Timer2->interval(), 200);
    EXPECT_EQ(f.client->palette().color(QPalette::Window), verde);
    EXPECT_EQ(f.client->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00));
}

// Every sound of the game goes through the sound item's tick.
TEST_F(DesignTest, SoundFollowsTheSoundItem) {
    start();
    form().menuNuovo_Click();
    // The ticked case comes first and shows that the button does make a sound, which gives the
    // silence of the second case its meaning.
    for (const bool suono : {true, false}) {
        SCOPED_TRACE(suono);
        form().MenuSuono->setChecked(suono);
        // Drops what the new game or the previous pass recorded, so that the count covers this one
        // click.
        services.sound.events.clear();
        form().Command1_Click(); // the clear button's sound
        EXPECT_EQ(services.sound.events.size(), suono ? 1 : 0);
    }
}

} // namespace
