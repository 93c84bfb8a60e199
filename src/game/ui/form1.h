#pragma once
// The main window: the board, the right-hand column, the menu bar and the
// two game timers. Its design is built in form1_design.cpp; its handlers are
// spread over files by concern (start-up and settings, board, word entry,
// word check, clock, and in later folders the opponent and the menus).

#include "game/ui/controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <array>

class QProxyStyle;

namespace game {

class Applicazione;

// The main window's own variables.
struct Form1Vars {
    // A word check is running (it waits in a yield during its scan).
    bool verificaInCorso = false;
    // Counts the deals, so work suspended in a yield can tell that the board
    // it started on is gone.
    qint32 partita = 0;
    // The word rules as the menu command shows them, read once per run.
    QString testoRegole;
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Applicazione& app, Form1Vars& vars);
    ~Form1() override;

    // Start-up: runs once, before the window shows.
    void Form_Load();

    // Shared routines of the window.
    void aggMenudiz();
    void Prendidiz();
    void settaSpessLinea();
    void salvaIni();
    void LanciaDadi(bool dadi);
    void AzzeraParola();
    void StartPartita();

    // Handlers.
    void Picture1_MouseDown(int index, int button);
    void Picture1_KeyPress(int index, int keyAscii);
    void Form_KeyPress(int keyAscii);
    void Command1_Click();
    void Command2_Click();
    void menuNuovo_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Text1_LostFocus();

    // Menu commands (src/menus/ui/form1_menus.cpp); "&Nuova Partita" is
    // menuNuovo_Click above.
    void MenuHI_Click();
    void menuVocabola_Click();
    void MenuVocabPri_Click();
    void MenuFine_Click();
    void MenuSuono_Click();
    void Menuita_Click();
    void Menuing_Click();
    void Menulat_Click();
    void MenuBim_Click();
    void MenuDubo_Click();
    void MenuMedio_Click();
    void MenuExpert_Click();
    void menu30s_Click();
    void Menu60s_Click();
    void Menu90s_Click();
    void Menu300s_Click();
    void menuL1_Click();
    void menuL2_Click();
    void menuL3_Click();
    void MenuAmmesse_Click();
    void menuHelp_Click();
    void menuMail_Click();
    void MenuPHP_Click();
    void MenuInfo_Click();

    // Pointer feedback and the web link (src/menus/ui/form1_pointer.cpp).
    void Form_MouseMove();
    void Label10_MouseMove();
    void Label11_MouseMove();
    void Label7_MouseMove();
    void Picture3_MouseMove();
    void Label12_MouseMove();
    void Label12_Click();
    // Shows the hand of Picture4 as the screen-wide pointer: every web link
    // of the program points with it.
    void puntatoreMano() const;
    // The hot spot of Picture4's hand, at the fingertip.
    static constexpr QPoint kPuntaMano{14, 7};

    // Indexes 0 up to the count of a found-word list, compared exactly.
    static bool inLista(const QListWidget* lista, const QString& parola);
    // Appends a found word to a list and selects it, the new last entry.
    static void aggiungiInLista(QListWidget* lista, const QString& parola);

    Form1Vars& vars;

    // Design controls, named as designed.
    QWidget* client = nullptr;        // the window's content, on dark green
    std::array<Dado*, 25> Picture1{}; // the dice, die i at row i / 5, column i % 5
    std::array<Forma*, 2> Shape1{};   // the board's frame (0) and its shadow (1)
    QLabel* Label1 = nullptr;         // the word being composed
    QLabel* Label2 = nullptr;         // "Parola composta": heading of the word
    QLabel* Label3 = nullptr;         // the red strip behind the time bar
    QLabel* Label4 = nullptr;         // the seconds elapsed
    QLabel* Label5 = nullptr;         // "Trovate da te": heading of List1
    QLabel* Label6 = nullptr;         // "Giocatore": caption of the name box
    QLabel* Label7 = nullptr;         // "Punti", between the two scores
    QLabel* Label8 = nullptr;         // the opponent's rejected candidates; never shown
    QLabel* Label9 = nullptr;         // "Gavo (CPU)": heading of List2
    QLabel* Label10 = nullptr;        // the player's score
    QLabel* Label11 = nullptr;        // the opponent's score
    QLabel* Label12 = nullptr;        // link to the maker's home page
    QPushButton* Command1 = nullptr;  // "Azzera": clears the word
    QPushButton* Command2 = nullptr;  // "OK": submits the word
    Lavagna* Picture2 = nullptr;      // the time bar
    QLabel* Picture3 = nullptr;       // the logo
    QLabel* Picture4 = nullptr;       // hidden; holds the hand pointer of the links
    CasellaNome* Text1 = nullptr;     // the player's name
    QListWidget* List1 = nullptr;     // the player's found words
    QListWidget* List2 = nullptr;     // the opponent's found words
    QTimer* Timer1 = nullptr;         // the game clock, one tick a second
    QTimer* Timer2 = nullptr;         // the opponent's pace, one attempt a tick

    // Menu items, named as designed (checkable ones show the tick).
    // File: new game, high scores, personal vocabulary, main dictionary, exit.
    QAction *MenuFile, *menuNuovo, *MenuHI, *menuVocabola, *MenuVocabPri, *MenuFine;
    // Options: sound, the dictionary's language (Italian, English, Latin).
    QAction *menuOpzioni, *MenuSuono, *Menuli, *Menuita, *Menuing, *Menulat;
    // The opponent's level: junior, beginner, medium, expert.
    QAction *MenuLivello, *MenuBim, *MenuDubo, *MenuMedio, *MenuExpert;
    // The game's length: 60 s, 90 s, 2 min, 5 min.
    QAction *MenuTempo, *menu30s, *Menu60s, *Menu90s, *Menu300s;
    // The path's thickness: narrow, medium, wide; then the word rules.
    QAction *menusp, *menuL1, *menuL2, *menuL3, *MenuAmmesse;
    // "?": help, mail to the author, the home page, the about box.
    QAction *MenuPi, *menuHelp, *menuMail, *MenuPHP, *MenuInfo;

    // The items of each option group, in menu order (the order of the
    // option tables).
    std::array<QAction*, 4> vociLivello() const {
        return {MenuBim, MenuDubo, MenuMedio, MenuExpert};
    }
    std::array<QAction*, 4> vociDurata() const { return {menu30s, Menu60s, Menu90s, Menu300s}; }
    std::array<QAction*, 3> vociSpessore() const { return {menuL1, menuL2, menuL3}; }
    std::array<QAction*, 3> vociLingua() const { return {Menuita, Menuing, Menulat}; }
    // Ticks item `scelta` of a group and unticks the others, in menu order.
    template <size_t N> static void spunta(const std::array<QAction*, N>& voci, int scelta) {
        for (size_t i = 0; i < N; ++i)
            voci[i]->setChecked(static_cast<int>(i) == scelta);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leggiImpostazioni();
    // The design.
    void creaControlli();
    void creaMenu();
    void collegaGestori();
    void spostaColonna();
    // The menu commands' connections (src/menus/ui/form1_menus.cpp) and the
    // hover handlers' (src/menus/ui/form1_pointer.cpp).
    void collegaMenu();
    void collegaPuntatore();
    // Steps the option and editor commands share.
    void sceltaDurata(int indice);
    void sceltaLivello(int indice);
    void sceltaLingua(int indice);
    void sceltaSpessore(int indice);
    void riavvioAnnunciato();
    void apriEditor(void (Applicazione::*mostra)());
    // Gives the window the outer size of start-up once its frame is known.
    void misuraEsterna();

    Applicazione& app_;
    QProxyStyle* stileMenu_ = nullptr;
    // The name box gave the focus to the menu bar (Alt) and has not had it
    // back: the name is saved when the focus moves on to another control.
    bool nomeAlMenu_ = false;
    // The window's size at start-up, its frame included.
    static constexpr QSize kMisuraEsterna{640, 470};
    // Start-up has sized the window and its frame is not known yet.
    bool misuraEsternaDaFare_ = false;
};

} // namespace game
