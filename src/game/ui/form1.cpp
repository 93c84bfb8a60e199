// The main window: design, start-up, language and settings.

#include "game/ui/form1.h"

#include "game/settings_file.h"
#include "game/ui/app.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "shared/dictionary_file.h"
#include "shared/options.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

namespace game {

namespace {

const QColor kVerdeScuro(0x00, 0x40, 0x00);
const QColor kArancio(0xFF, 0x80, 0x00);
const QColor kBianco(0xFF, 0xFF, 0xFF);
const QColor kBlu(0x00, 0x00, 0xFF);
const QColor kRosso(0xFF, 0x00, 0x00);
const QColor kGrigioScuro(0x40, 0x40, 0x40);

QFont tahoma(double pt, bool bold = false, bool underline = false) {
    return platform::designFont(QStringLiteral("Tahoma"), pt, bold, underline);
}

QLabel* etichetta(QWidget* parent, const QString& testo, QColor fore, QColor back, int l, int t,
                  int w, int h, const QFont& font, bool centrata = true, bool bordo = false) {
    auto* label = new QLabel(testo, parent);
    colora(label, fore, back);
    geometriaTwips(label, l, t, w, h);
    label->setFont(font);
    if (centrata)
        label->setAlignment(Qt::AlignCenter);
    if (bordo)
        bordoSingolo(label);
    return label;
}

QIcon iconaCartella(const QString& nome) {
    const QString path = platform::resolveName(nome);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace

Form1::Form1(App& app) : app_(app) {
    setWindowTitle(QStringLiteral("Il Verbagora"));
    setWindowIcon(iconaCartella(QStringLiteral("verbagora.png")));
    creaControlli();
    creaMenu();
}

Form1::~Form1() = default;

void Form1::creaControlli() {
    client = new QWidget(this);
    setCentralWidget(client);
    colora(client, kArancio, kVerdeScuro);
    client->setFont(tahoma(8.25, true));

    // The shadow lies under the frame, and the dice over both.
    Shape1[1] = new Forma(Qt::black, 6, Qt::black, true, client);
    Shape1[0] = new Forma(QColor(0xFF, 0xFF, 0x00), 4, QColor(0xFF, 0x80, 0x80), false, client);
    for (int i = 0; i < 25; ++i) {
        auto* dado = new Dado(i, client);
        dado->move(platform::twips(180), platform::twips(144));
        dado->line1.colore = QColor(0x00, 0x00, 0xFF);
        dado->line2.colore = QColor(0xFF, 0x00, 0x00);
        dado->onMouseDown = [this](int d, int b) {
            platform::guarded([&] { Picture1_MouseDown(d, b); });
        };
        dado->onKeyPress = [this](int d, int c) {
            platform::guarded([&] { Picture1_KeyPress(d, c); });
        };
        Picture1[static_cast<size_t>(i)] = dado;
    }

    Label2 = etichetta(client, QStringLiteral("Parola composta"), kBianco, kBlu, 5340, 45, 1995,
                       195, tahoma(8.25));
    Label1 = etichetta(client, QString(), Qt::black, QColor(0xFF, 0xFF, 0xC0), 5340, 270, 1995, 330,
                       tahoma(12), true, true);

    Command2 =
        new QPushButton(iconaCartella(QStringLiteral("ok.png")), QStringLiteral("&OK"), client);
    geometriaTwips(Command2, 5340, 660, 984, 915);
    Command1 = new QPushButton(iconaCartella(QStringLiteral("azzera.png")),
                               QStringLiteral("&Azzera "), client);
    geometriaTwips(Command1, 6360, 660, 984, 915);
    for (QPushButton* b : {Command2, Command1}) {
        b->setFont(tahoma(8.25));
        b->setIconSize(QSize(24, 24));
        b->installEventFilter(this);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
    }
    connect(Command2, &QPushButton::clicked, this,
            [this] { platform::guarded([&] { Command2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { platform::guarded([&] { Command1_Click(); }); });

    Label3 = etichetta(client, QString(), kBianco, kRosso, 5310, 1695, 2025, 345,
                       platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true), false);
    Picture2 = new Lavagna(client);
    geometriaTwips(Picture2, 5340, 1710, 1632, 300);
    Label4 = new QLabel(client);
    colora(Label4, kBianco, QColor(), false);
    Label4->setFont(tahoma(8.25));
    Label4->move(platform::twips(6990), platform::twips(1770));
    Label4->setAttribute(Qt::WA_TranslucentBackground);
    Label4->adjustSize(); // its size follows the text

    Label6 = etichetta(client, QStringLiteral("Giocatore"), kBianco, kVerdeScuro, 5325, 2115, 720,
                       300, tahoma(8.25));
    Text1 = new QLineEdit(QStringLiteral("RINZO"), client);
    Text1->setMaxLength(12);
    Text1->setFont(tahoma(8.25));
    geometriaTwips(Text1, 6120, 2130, 1188, 252);
    {
        QPalette p = Text1->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        Text1->setPalette(p);
    }
    Text1->installEventFilter(this);

    Label5 = etichetta(client, QStringLiteral("Trovate da te"), kBianco, kBlu, 5295, 2505, 1050,
                       195, tahoma(8.25));
    Label9 = etichetta(client, QStringLiteral("Gavo (CPU)"), kBianco, kGrigioScuro, 6300, 2505,
                       1050, 195, tahoma(8.25));
    List1 = new QListWidget(client);
    geometriaTwips(List1, 5295, 2685, 1020, 1590);
    colora(List1, Qt::black, QColor(0x00, 0xFF, 0xFF));
    List2 = new QListWidget(client);
    geometriaTwips(List2, 6300, 2685, 1020, 1590);
    colora(List2, Qt::black, QColor(0xC0, 0xC0, 0xC0));
    for (QListWidget* l : {List1, List2}) {
        l->setFont(tahoma(8.25));
        l->setFocusPolicy(Qt::NoFocus);
        l->installEventFilter(this);
    }

    Label10 = etichetta(client, QStringLiteral("0"), kBianco, kBlu, 5295, 4320, 555, 225,
                        tahoma(8.25, true), true, true);
    Label7 = etichetta(client, QStringLiteral("Punti"), kBianco, kRosso, 6022, 4320, 555, 225,
                       tahoma(8.25), true, true);
    Label11 = etichetta(client, QStringLiteral("0"), kBianco, kGrigioScuro, 6750, 4320, 555, 225,
                        tahoma(8.25, true), true, true);
    // The link stands on the system's window-background colour (that of a
    // text box), not on the green of the form.
    Label12 = etichetta(client, QStringLiteral("www.rinzo.example"), QColor(0x00, 0x00, 0xC0),
                        QGuiApplication::palette().color(QPalette::Base), 5310, 4590, 1995, 255,
                        tahoma(9, true, true), true, true);
    Label12->setToolTip(QStringLiteral("Visita il sito dell'autore"));
    Label12->setCursor(Qt::PointingHandCursor);
    Label8 = etichetta(client, QString(), kArancio, kVerdeScuro, 5340, 4860, 1950, 225,
                       tahoma(8.25, true));
    Label8->hide();

    Picture3 = new QLabel(client);
    colora(Picture3, kArancio, kVerdeScuro);
    Picture3->move(platform::twips(6990), platform::twips(4920));
    Picture4 = new QLabel(client);
    geometriaTwips(Picture4, 7920, 930, 510, 510);
    Picture4->hide();
    if (platform::fileExists(QStringLiteral("mano.png")))
        Picture4->setPixmap(QPixmap(platform::resolveName(QStringLiteral("mano.png"))));
    // The link's own pointer is the hand, its hot spot at the fingertip.
    if (!Picture4->pixmap().isNull())
        Label12->setCursor(QCursor(Picture4->pixmap(), 14, 7));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer1->start(); // enabled at design; start-up switches it off
    connect(Timer1, &QTimer::timeout, this, [this] { platform::guarded([&] { Timer1_Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, [this] { platform::guarded([&] { Timer2_Timer(); }); });

    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);
}

void Form1::creaMenu() {
    QMenuBar* bar = menuBar();
    auto voce = [this](QMenu* menu, const QString& caption, const QString& nome,
                       const QKeySequence& tasto = {}, bool spunta = false) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(nome);
        if (!tasto.isEmpty())
            a->setShortcut(tasto);
        a->setCheckable(spunta);
        return a;
    };
    auto separatore = [](QMenu* menu, const QString& nome) {
        menu->addSeparator()->setObjectName(nome);
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    MenuFile = file->menuAction();
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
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

    QMenu* opzioni = bar->addMenu(QStringLiteral("&Opzioni"));
    menuOpzioni = opzioni->menuAction();
    menuOpzioni->setObjectName(QStringLiteral("menuOpzioni"));
    MenuSuono = voce(opzioni, QStringLiteral("&Suono"), QStringLiteral("MenuSuono"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), true);
    MenuSuono->setChecked(true);
    QMenu* lingue = opzioni->addMenu(QStringLiteral("&Lingua dizionario"));
    Menuli = lingue->menuAction();
    Menuli->setObjectName(QStringLiteral("Menuli"));
    Menuita = voce(lingue, QStringLiteral("&Italiano"), QStringLiteral("Menuita"), {}, true);
    Menuing = voce(lingue, QStringLiteral("&English"), QStringLiteral("Menuing"), {}, true);
    Menulat = voce(lingue, QStringLiteral("&Latino"), QStringLiteral("Menulat"), {}, true);
    QMenu* livello = opzioni->addMenu(QStringLiteral("&Livello di gioco"));
    MenuLivello = livello->menuAction();
    MenuLivello->setObjectName(QStringLiteral("MenuLivello"));
    MenuBim =
        voce(livello, QStringLiteral("&Junior (Bimbolo)"), QStringLiteral("MenuBim"), {}, true);
    MenuDubo =
        voce(livello, QStringLiteral("&Principiante (Dubo)"), QStringLiteral("MenuDubo"), {}, true);
    MenuMedio =
        voce(livello, QStringLiteral("&Medio (Zolt)"), QStringLiteral("MenuMedio"), {}, true);
    MenuExpert = voce(livello, QStringLiteral("&Esperto (Genialdo)"), QStringLiteral("MenuExpert"),
                      {}, true);
    QMenu* tempo = opzioni->addMenu(QStringLiteral("&Tempo per partita"));
    MenuTempo = tempo->menuAction();
    MenuTempo->setObjectName(QStringLiteral("MenuTempo"));
    menu30s = voce(tempo, QStringLiteral("&60 Secondi"), QStringLiteral("menu30s"), {}, true);
    Menu60s = voce(tempo, QStringLiteral("&90 Secondi"), QStringLiteral("Menu60s"), {}, true);
    Menu90s = voce(tempo, QStringLiteral("&2 Minuti"), QStringLiteral("Menu90s"), {}, true);
    Menu300s = voce(tempo, QStringLiteral("&5 minuti"), QStringLiteral("Menu300s"), {}, true);
    separatore(opzioni, QStringLiteral("menume"));
    QMenu* spessore = opzioni->addMenu(QStringLiteral("S&pessore linea blu composizione parola"));
    menusp = spessore->menuAction();
    menusp->setObjectName(QStringLiteral("menusp"));
    menuL1 = voce(spessore, QStringLiteral("&Stretta"), QStringLiteral("menuL1"), {}, true);
    menuL2 = voce(spessore, QStringLiteral("&Media"), QStringLiteral("menuL2"), {}, true);
    menuL3 = voce(spessore, QStringLiteral("&Larga"), QStringLiteral("menuL3"), {}, true);
    MenuAmmesse = voce(opzioni, QStringLiteral("&Parole ammesse"), QStringLiteral("MenuAmmesse"),
                       QKeySequence(Qt::Key_F7));

    QMenu* pi = bar->addMenu(QStringLiteral("&?"));
    MenuPi = pi->menuAction();
    MenuPi->setObjectName(QStringLiteral("MenuPi"));
    menuHelp =
        voce(pi, QStringLiteral("&Help"), QStringLiteral("menuHelp"), QKeySequence(Qt::Key_F1));
    menuMail = voce(pi, QStringLiteral("&Contatta l'autore ..."), QStringLiteral("menuMail"),
                    QKeySequence(Qt::CTRL | Qt::Key_F8));
    MenuPHP = voce(pi, QStringLiteral("&Visita Home Page dell'autore ..."),
                   QStringLiteral("MenuPHP"), QKeySequence(Qt::CTRL | Qt::Key_F9));
    separatore(pi, QStringLiteral("MenuMeno2"));
    MenuInfo = voce(pi, QStringLiteral("&Informazioni su 'Il Verbagora' ..."),
                    QStringLiteral("MenuInfo"), QKeySequence(Qt::Key_F4));

    // A ticked item shows the option's state; clicking it runs the item's
    // command, which sets the tick itself. So a click first puts the tick back.
    for (QAction* a : findChildren<QAction*>()) {
        if (a->isCheckable())
            connect(a, &QAction::triggered, a, [a](bool checked) { a->setChecked(!checked); });
    }
    connect(menuNuovo, &QAction::triggered, this,
            [this] { platform::guarded([&] { menuNuovo_Click(); }); });
}

void Form1::Form_Load() {
    shared::Veldrin1& s = app_.s;
    // 1. The program folder is the current directory.
    QDir::setCurrent(app_.cartellaProgramma);
    platform::setProgramFolder(app_.cartellaProgramma);
    // 2. The alphabets.
    for (const shared::Lingua& l : shared::kLingue)
        s.alfabeti(l.numero) = l.alfabeto;
    // 3. Top left corner, 640 x 470 outside; the frame is known once shown.
    move(0, 0);
    resize(640, 470);
    // 4. The covered board.
    LanciaDadi(false);
    // 5. The right-hand column beside the board.
    spostaColonna();
    // 6. Defaults.
    s.durataPartita = 120;
    s.spessoreLinea = 7;
    s.lingua = 1;
    // 7. The settings file.
    if (platform::fileExists(QString::fromLatin1(kNomeIni))) {
        OpzioniIni o;
        o.intervalloTimer2 = Timer2->interval();
        o.suono = MenuSuono->isChecked();
        o.durataPartita = s.durataPartita;
        o.spessoreLinea = s.spessoreLinea;
        o.lingua = s.lingua;
        o.giocatore = Text1->text();
        leggiIni(o);
        Timer2->setInterval(o.intervalloTimer2);
        MenuSuono->setChecked(o.suono);
        const std::array<QAction*, 4> livelli{MenuBim, MenuDubo, MenuMedio, MenuExpert};
        const std::array<QAction*, 4> durate{menu30s, Menu60s, Menu90s, Menu300s};
        for (size_t i = 0; i < 4; ++i) {
            livelli[i]->setChecked(o.livello[i]);
            durate[i]->setChecked(o.durata[i]);
        }
        s.durataPartita = o.durataPartita;
        s.spessoreLinea = o.spessoreLinea;
        s.lingua = o.lingua;
        Text1->setText(o.giocatore);
    }
    // 8. No game runs.
    Timer1->stop();
    Label3->setText(QString());
    // 9. Path thickness.
    menuL1->setChecked(false);
    menuL2->setChecked(false);
    menuL3->setChecked(false);
    if (s.spessoreLinea == 1) {
        menuL1->setChecked(true);
    } else if (s.spessoreLinea == 13) {
        menuL3->setChecked(true);
    } else {
        menuL2->setChecked(true);
        s.spessoreLinea = 7;
    }
    settaSpessLinea();
    // 10. Language, caption and dictionary index.
    aggMenudiz();
    // 11. The logo.
    const QPixmap logo = platform::loadPicture(QStringLiteral("verbagora.gif"));
    Picture3->setPixmap(logo);
    Picture3->resize(logo.size());
    Text1->setFocus();
}

void Form1::spostaColonna() {
    const int d = Picture1[4]->x() + Picture1[4]->width() + 47 - platform::twips(5340);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
             Label11, List1, List2, Command1, Command2, Picture2})
        w->move(w->x() + d, w->y());
    Label12->move(List1->x(), Label12->y());
}

void Form1::settaSpessLinea() {
    for (Dado* dado : Picture1) {
        dado->line1.spessore = app_.s.spessoreLinea + 5;
        dado->line2.spessore = app_.s.spessoreLinea + 5;
        dado->update();
    }
}

void Form1::aggMenudiz() {
    shared::Veldrin1& s = app_.s;
    const int scelta = shared::indiceLingua(s.lingua);
    const std::array<QAction*, 3> voci{Menuita, Menuing, Menulat};
    for (size_t i = 0; i < voci.size(); ++i)
        voci[i]->setChecked(static_cast<int>(i) == scelta);
    s.nomeLingua = shared::kLingue[static_cast<size_t>(scelta)].nome;
    setWindowTitle(QStringLiteral("Il Verbagora - Dizionario ") + s.nomeLingua);
    Prendidiz();
}

void Form1::Prendidiz() {
    shared::Veldrin1& s = app_.s;
    const QString nome = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        platform::messages().show(
            QStringLiteral("Errore fatale! non trovato file di vocabolario: SLESSICO.") +
            QString::number(s.lingua));
        platform::endProgram(1);
    }
    const int numero = platform::freeFile();
    platform::openFile(numero, nome, platform::FileMode::Binary);
    shared::leggiIndice(numero, s.inizioLunghezza, s.numeroParole);
    platform::closeFile(numero);
}

void Form1::salvaIni() {
    OpzioniIni o;
    o.intervalloTimer2 = Timer2->interval();
    o.suono = MenuSuono->isChecked();
    o.durataPartita = app_.s.durataPartita;
    o.giocatore = Text1->text();
    o.spessoreLinea = app_.s.spessoreLinea;
    o.lingua = app_.s.lingua;
    if (!scriviIni(o))
        platform::messages().show(QStringLiteral(
            "Errore 001: impossibile riscivere il file di inizializzazione VELDRIN.INI"));
}

void Form1::Text1_LostFocus() {
    Text1->setText(Text1->text().toUpper());
    salvaIni();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::FocusOut) {
            // Only a move of the focus to another control of this window
            // counts, not the activation of another window.
            auto* fe = static_cast<QFocusEvent*>(event);
            if (fe->reason() != Qt::ActiveWindowFocusReason && fe->reason() != Qt::PopupFocusReason)
                platform::guarded([&] { Text1_LostFocus(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            // Enter in the name box never submits a word.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
                return true;
        }
    } else if ((watched == List1 || watched == List2) && event->type() == QEvent::KeyPress) {
        // A list leaves Enter unused; passed on to the window it would submit.
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            return true;
    } else if ((watched == Command1 || watched == Command2) && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            static_cast<QPushButton*>(watched)->click(); // Enter presses the focused button
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        platform::guarded([&] { Form_KeyPress(13); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Form1::Form_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        Command2_Click();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once; nothing is saved.
    event->accept();
    platform::endProgram(0);
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Start-up asks for an outer size of 640 x 470, but the frame is known
    // only once the window manager has framed the window. Only that start-up
    // size is corrected: a window the player has resized keeps its size when
    // it comes back from the taskbar. A frame may be a title bar alone.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (size() == QSize(640, 470) && (frame.width() > 0 || frame.height() > 0))
        resize(640 - frame.width(), 470 - frame.height());
}

} // namespace game
