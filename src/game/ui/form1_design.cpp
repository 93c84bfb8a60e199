// The main window's design: its controls, its menu bar, and the connection
// of every control to its handler.

#include "game/ui/form1.h"

#include "game/player_name.h"
#include "platform/errors.h"
#include "platform/geometry.h"
#include "platform/names.h"
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/menu_style.h"
#include "shared/options.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <tuple>

namespace game {

namespace {

using platform::kArancio;
using platform::kBlu;
using platform::kGrigioScuro;
using platform::kRosso;
using platform::kVerdeScuro;
using platform::makeLabel;
using platform::tahoma;

} // namespace

// Both references are kept, so app and v must outlive the window. The order of the three calls
// matters: collegaGestori connects the controls and searches for the menu items that the two calls
// before it create.
Form1::Form1(Applicazione& app, Form1Vars& v) : vars(v), app_(app) {
    setWindowTitle(QStringLiteral("Il Verbagora"));
    setWindowIcon(platform::programIcon());
    creaControlli();
    creaMenu();
    collegaGestori();
}

Form1::~Form1() = default;

// Creates the controls as children of one client widget, so Qt deletes them along with the window.
// Siblings are stacked in the order they are created, which is why some controls must come before
// others. The design sizes are in twips, 1/1440 of an inch: 5340 twips is 356 pixels at 96 dots
// per inch.
void Form1::creaControlli() {
    client = new QWidget(this);
    setCentralWidget(client);
    platform::setColours(client, kArancio, kVerdeScuro);
    client->setFont(tahoma(8.25, true));

    // The shadow lies under the frame, and the dice over both.
    Shape1[1] = new Forma(Qt::black, 6, Qt::black, true, client);
    Shape1[0] = new Forma(platform::kGiallo, 4, platform::kRosa, false, client);
    for (int i = 0; i < 25; ++i) {
        auto* dado = new Dado(i, client);
        // All 25 dice start on the same spot. LanciaDadi later spreads them into five rows,
        // measuring from die 0, so this position is the corner of the whole board.
        dado->move(platform::twips(180), platform::twips(144));
        // These two colours last only until the first deal, when LanciaDadi paints both lines navy
        // blue.
        dado->line1.colore = kBlu;
        dado->line2.colore = kRosso;
        Picture1[static_cast<size_t>(i)] = dado;
    }

    Label2 = makeLabel(client, QStringLiteral("Parola composta"), Qt::white, kBlu, 5340, 45, 1995,
                       195, tahoma(8.25));
    // Label1 is more than a display: Command2_Click reads the submitted word back from its text,
    // so nothing but the composed word may be shown here.
    Label1 = makeLabel(client, QString(), Qt::black, platform::kGialloChiaro, 5340, 270, 1995, 330,
                       tahoma(12), true, true);

    Command2 = new QPushButton(platform::folderIcon(QStringLiteral("ok.png")),
                               QStringLiteral("&OK"), client);
    platform::setTwipsGeometry(Command2, 5340, 660, 984, 915);
    Command1 = new QPushButton(platform::folderIcon(QStringLiteral("azzera.png")),
                               QStringLiteral("&Azzera "), client);
    platform::setTwipsGeometry(Command1, 6360, 660, 984, 915);
    for (QPushButton* b : {Command2, Command1}) {
        b->setFont(tahoma(8.25));
        b->setIconSize(QSize(24, 24));
        // With the filter installed, the window sees the events of these buttons before the
        // buttons do.
        b->installEventFilter(this);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
    }

    // Label3 is the red back of the clock row. The bar Picture2 and the seconds in Label4 are
    // created after it, so they lie on top; creating it later would cover them.
    Label3 = makeLabel(client, QString(), Qt::white, kRosso, 5310, 1695, 2025, 345,
                       platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true), false);
    Picture2 = new Lavagna(client);
    platform::setTwipsGeometry(Picture2, 5340, 1710, 1632, 300);
    Label4 = new QLabel(client);
    platform::setColours(Label4, Qt::white, QColor(), false);
    Label4->setFont(tahoma(8.25));
    Label4->move(platform::twips(6990), platform::twips(1770));
    // Label4 gets no background colour of its own, so that the red of Label3 can show behind the
    // seconds.
    Label4->setAttribute(Qt::WA_TranslucentBackground);
    Label4->adjustSize(); // its size follows the text

    Label6 = makeLabel(client, QStringLiteral("Giocatore"), Qt::white, kVerdeScuro, 5325, 2115, 720,
                       300, tahoma(8.25));
    Text1 = new CasellaNome(QStringLiteral("RINZO"), client);
    Text1->setFont(tahoma(8.25));
    platform::setTwipsGeometry(Text1, 6120, 2130, 1188, 252);
    {
        // Text and base are set as a pair: fixing only one of them could leave the name unreadable
        // under a dark system theme.
        QPalette p = Text1->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        Text1->setPalette(p);
    }
    Text1->installEventFilter(this);

    Label5 = makeLabel(client, QStringLiteral("Trovate da te"), Qt::white, kBlu, 5295, 2505, 1050,
                       195, tahoma(8.25));
    Label9 = makeLabel(client, QStringLiteral("Gavo (CPU)"), Qt::white, kGrigioScuro, 6300, 2505,
                       1050, 195, tahoma(8.25));
    // The two lists also serve as the record of the words already found: inLista searches them to
    // refuse a repeated word, and LanciaDadi empties them for each new game.
    List1 = new QListWidget(client);
    platform::setTwipsGeometry(List1, 5295, 2685, 1020, 1590);
    platform::setColours(List1, Qt::black, platform::kCiano);
    List2 = new QListWidget(client);
    platform::setTwipsGeometry(List2, 6300, 2685, 1020, 1590);
    platform::setColours(List2, Qt::black, platform::kGrigioFinestra);
    for (QListWidget* l : {List1, List2}) {
        l->setFont(tahoma(8.25));
        l->installEventFilter(this);
    }

    Label10 = makeLabel(client, QStringLiteral("0"), Qt::white, kBlu, 5295, 4320, 555, 225,
                        tahoma(8.25, true), true, true);
    Label7 = makeLabel(client, QStringLiteral("Punti"), Qt::white, kRosso, 6022, 4320, 555, 225,
                       tahoma(8.25), true, true);
    Label11 = makeLabel(client, QStringLiteral("0"), Qt::white, kGrigioScuro, 6750, 4320, 555, 225,
                        tahoma(8.25, true), true, true);
    // The link stands on the system's window-background colour (that of a
    // text box), not on the green of the form.
    // Its caption, the home page's address, is set with the links' handlers.
    Label12 = makeLabel(client, QString(), platform::kBluScuro,
                        QGuiApplication::palette().color(QPalette::Base), 5310, 4590, 1995, 255,
                        tahoma(9, true, true), true, true);
    Label12->setToolTip(QStringLiteral("Visita il sito dell'autore"));
    Label12->setCursor(Qt::PointingHandCursor);
    Label8 = makeLabel(client, QString(), kArancio, kVerdeScuro, 5340, 4860, 1950, 225,
                       tahoma(8.25, true));
    Label8->hide();

    Picture3 = new QLabel(client);
    platform::setColours(Picture3, kArancio, kVerdeScuro);
    Picture3->move(platform::twips(6990), platform::twips(4920));
    Picture4 = new QLabel(client);
    // Picture4 stays hidden and serves as the holder of the picture used for the link's pointer.
    platform::setTwipsGeometry(Picture4, 7920, 930, 510, 510);
    Picture4->hide();
    // When the file is missing Picture4 keeps no picture, and the null test below then leaves the
    // system's pointing hand on the link.
    if (platform::fileExists(QStringLiteral("mano.png")))
        Picture4->setPixmap(QPixmap(platform::resolveName(QStringLiteral("mano.png"))));
    // The link's own pointer is the hand, its hot spot at the fingertip.
    if (!Picture4->pixmap().isNull())
        Label12->setCursor(QCursor(Picture4->pixmap(), kPuntaMano.x(), kPuntaMano.y()));

    Timer1 = new QTimer(this);
    // Timer1_Timer adds one second per tick, so this interval has to stay at 1000 ms for the game
    // length to be right.
    Timer1->setInterval(1000);
    Timer1->start(); // enabled at design; start-up switches it off
    Timer2 = new QTimer(this);
    // Timer2 is only prepared here and starts with a game in menuNuovo_Click. At 200 ms it ticks
    // about five times for each tick of the clock.
    Timer2->setInterval(200);

    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);
}

// Builds the menu bar from left to right with the three small helpers below, and keeps the actions
// in members for the rest of the window to use. The option groups are made from tables, so
// captions and item names come from there. The access-key handling is applied last, when all the
// menus exist.
void Form1::creaMenu() {
    stileMenu_ = new platform::MenuStyle();
    // QWidget::setStyle does not take ownership, so the one style shared by the menus is given to
    // the window, which deletes it.
    stileMenu_->setParent(this);
    QMenuBar* bar = menuBar();
    // The name box follows the focus through the menu bar.
    bar->installEventFilter(this);
    // A menu of the bar or a submenu, drawn in the menus' style.
    auto menu = [this](QMenu* m, const QString& nome) {
        // Qt does not pass a widget's own style on to its child widgets, so each submenu needs it
        // set as well as the menus of the bar.
        m->setStyle(stileMenu_);
        // The name goes on the menu's action, not on the QMenu, because the action is what members
        // such as MenuFile hold.
        m->menuAction()->setObjectName(nome);
        return m;
    };
    auto voce = [](QMenu* m, const QString& caption, const QString& nome,
                   const QKeySequence& tasto = {}, bool spunta = false) {
        QAction* a = m->addAction(caption);
        a->setObjectName(nome);
        // An empty sequence means no shortcut; the items of the option groups pass {} for this.
        if (!tasto.isEmpty())
            a->setShortcut(tasto);
        // This flag is also what collegaGestori looks for when it picks the items whose tick has
        // to be put back after a click.
        a->setCheckable(spunta);
        return a;
    };
    auto separatore = [](QMenu* m, const QString& nome) { m->addSeparator()->setObjectName(nome); };

    QMenu* file = menu(bar->addMenu(QStringLiteral("&File")), QStringLiteral("MenuFile"));
    MenuFile = file->menuAction();
    menuNuovo = voce(file, QStringLiteral("&Nuova Partita"), QStringLiteral("menuNuovo"),
                     QKeySequence(Qt::Key_F2));
    MenuHI = voce(file, QStringLiteral("&Tabella records ..."), QStringLiteral("MenuHI"),
                  QKeySequence(Qt::Key_F5));
    menuVocabola = voce(file, QStringLiteral("&Edit vocabolario personale ..."),
                        QStringLiteral("menuVocabola"), QKeySequence(Qt::Key_F6));
    separatore(file, QStringLiteral("menum"));
    MenuVocabPri = voce(file, QStringLiteral("&Vocabolario principale ..."),
                        QStringLiteral("MenuVocabPri"), QKeySequence(Qt::CTRL | Qt::Key_F6));
    separatore(file, QStringLiteral("Menumeno1"));
    MenuFine = voce(file, QStringLiteral("&Fine"), QStringLiteral("MenuFine"),
                    QKeySequence(Qt::CTRL | Qt::Key_F4));

    QMenu* opzioni = menu(bar->addMenu(QStringLiteral("&Opzioni")), QStringLiteral("menuOpzioni"));
    menuOpzioni = opzioni->menuAction();
    MenuSuono = voce(opzioni, QStringLiteral("&Suono"), QStringLiteral("MenuSuono"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), true);
    MenuSuono->setChecked(true);

    // An option group: one checkable item per row of its table.
    auto gruppo = [&](QMenu* parent, const QString& caption, const QString& nome,
                      const auto& tabella, QAction*& sottomenu) {
        QMenu* m = menu(parent->addMenu(caption), nome);
        // Hands back the action of the submenu itself through the reference parameter, while the
        // return value carries the actions of its items.
        sottomenu = m->menuAction();
        // The array takes its length from the table at compile time. A row added to a table
        // without a matching member in the std::tie below therefore stops the build.
        std::array<QAction*, std::tuple_size_v<std::decay_t<decltype(tabella)>>> voci{};
        // The items are separate actions with no QActionGroup, so Qt does not keep a single one
        // ticked; the code that sets a tick must also clear the others.
        for (size_t i = 0; i < voci.size(); ++i)
            voci[i] = voce(m, tabella[i].caption, QString::fromLatin1(tabella[i].voce), {}, true);
        return voci;
    };
    const auto lingue = gruppo(opzioni, QStringLiteral("&Lingua dizionario"),
                               QStringLiteral("Menuli"), shared::kLingue, Menuli);
    // std::tuple_cat turns the array into a tuple, which std::tie can then assign to the members.
    // The match is by position: row 0 goes to Menuita, row 1 to Menuing and row 2 to Menulat.
    // Swapping two rows of a table still compiles but gives the members each other's items. The
    // same holds for the three groups below.
    std::tie(Menuita, Menuing, Menulat) = std::tuple_cat(lingue);
    const auto livelli = gruppo(opzioni, QStringLiteral("&Livello di gioco"),
                                QStringLiteral("MenuLivello"), shared::kLivelli, MenuLivello);
    std::tie(MenuBim, MenuDubo, MenuMedio, MenuExpert) = std::tuple_cat(livelli);
    const auto durate = gruppo(opzioni, QStringLiteral("&Tempo per partita"),
                               QStringLiteral("MenuTempo"), shared::kDurate, MenuTempo);
    std::tie(menu30s, Menu60s, Menu90s, Menu300s) = std::tuple_cat(durate);
    separatore(opzioni, QStringLiteral("menume"));
    const auto spessori = gruppo(opzioni, QStringLiteral("S&pessore linea blu composizione parola"),
                                 QStringLiteral("menusp"), shared::kSpessori, menusp);
    std::tie(menuL1, menuL2, menuL3) = std::tuple_cat(spessori);
    MenuAmmesse = voce(opzioni, QStringLiteral("&Parole ammesse"), QStringLiteral("MenuAmmesse"),
                       QKeySequence(Qt::Key_F7));

    QMenu* pi = menu(bar->addMenu(QStringLiteral("&?")), QStringLiteral("MenuPi"));
    MenuPi = pi->menuAction();
    menuHelp =
        voce(pi, QStringLiteral("&Help"), QStringLiteral("menuHelp"), QKeySequence(Qt::Key_F1));
    menuMail = voce(pi, QStringLiteral("&Contatta l'autore ..."), QStringLiteral("menuMail"),
                    QKeySequence(Qt::CTRL | Qt::Key_F8));
    MenuPHP = voce(pi, QStringLiteral("&Visita Home Page dell'autore ..."),
                   QStringLiteral("MenuPHP"), QKeySequence(Qt::CTRL | Qt::Key_F9));
    separatore(pi, QStringLiteral("MenuMeno2"));
    MenuInfo = voce(pi, QStringLiteral("&Informazioni su 'Il Verbagora' ..."),
                    QStringLiteral("MenuInfo"), QKeySequence(Qt::Key_F4));

    // Shared access keys move the highlight, "?" is typed with Shift, and a
    // click on the window ends the menu bar's hold of the keyboard.
    platform::applyMenuKeys(this);
}

// Connects the signals of the controls to the handlers. It reads the control members and searches
// the window for its actions, so it can run only after creaControlli and creaMenu.
void Form1::collegaGestori() {
    // One handler serves all 25 dice: the signal's first argument is the index of the die, the
    // second the mouse button or the key.
    for (Dado* dado : Picture1) {
        platform::collega(dado, &Dado::premuto, this,
                          [this](int d, int b) { Picture1_MouseDown(d, b); });
        platform::collega(dado, &Dado::tastoPremuto, this,
                          [this](int d, int c) { Picture1_KeyPress(d, c); });
    }
    platform::collega(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    platform::collega(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    platform::collega(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The opponent's attempt runs after the tick has returned, from the event
    // loop: an attempt can wait in a yield for as long as a dialog opened
    // there stays open, and a timer never fires again while its own tick is
    // still running. So the ticks keep coming under the acceptance dialog,
    // and a tick delivered after Timer2 stopped does nothing.
    platform::collega(
        Timer2, &QTimer::timeout, this,
        [this] {
            if (Timer2->isActive())
                Timer2_Timer();
        },
        Qt::QueuedConnection);

    // A ticked item shows the option's state; clicking it runs the item's
    // command, which sets the tick itself. So a click first puts the tick back.
    for (QAction* a : findChildren<QAction*>()) {
        // Qt flips the tick before it sends triggered: clicking a ticked item sends false, and the
        // lambda ticks it again. setChecked does not send triggered, so this cannot loop. The
        // connection must be made before collegaMenu, because Qt calls slots in the order they
        // were connected and the tick has to be back before the command runs.
        if (a->isCheckable())
            connect(a, &QAction::triggered, a, [a](bool checked) { a->setChecked(!checked); });
    }
    platform::collega(menuNuovo, &QAction::triggered, this, [this] { menuNuovo_Click(); });
    collegaMenu();
}

// Shifts the right-hand column so that the design position 5340 twips falls 47 pixels past the
// right edge of die 4, the last of the first row. If that edge is at 329 and 5340 twips is 356
// pixels, d is 329 + 47 - 356 = 20. The dice must already be laid out, since before the first deal
// die 4 lies on die 0. The shift is added to the current positions, so a second call would move
// the column again.
void Form1::spostaColonna() {
    const int d = Picture1[4]->x() + Picture1[4]->width() + 47 - platform::twips(5340);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
             Label11, List1, List2, Command1, Command2, Picture2})
        w->move(w->x() + d, w->y());
    // Label12 is left out of the loop and lined up with List1 instead, so this must come after
    // List1 has moved.
    Label12->move(List1->x(), Label12->y());
}

} // namespace game
