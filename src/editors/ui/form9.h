#pragma once
// The main dictionary editor: the dictionary's words of 3 to 10 letters in
// eight sorted lists, loaded with a progress bar when the window shows,
// words added and deleted in memory, and the rewrite of the dictionary from
// the lists (form9_rewrite.cpp).

#include "editors/dictionary_editor.h"
#include "editors/dictionary_rewrite.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace game {
class Applicazione;
}

namespace editors {

class ModelloParole;

// Picture1: a white picture box on which the load paints yellow and the
// progress bar dark blue, in its own scale of twips.
class BarraAvanzamento : public QFrame {
    Q_OBJECT
public:
    explicit BarraAvanzamento(QWidget* parent);

    // The inner width in twips, the scale of the bar's right edge.
    double larghezzaInterna() const;
    // The whole box painted yellow.
    void gialla();
    // Dark blue from the left edge to `destra` twips, over what is painted.
    void riempi(double destra);
    // Back to the white of the box.
    void pulisci();

    bool isGialla() const { return gialla_; }
    // The bar's right edge in twips; 0 when no bar is drawn.
    double destra() const { return destra_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool gialla_ = false;
    double destra_ = 0;
};

class Form9 : public QDialog {
    Q_OBJECT
public:
    // Builds the window from its design and loads it; the lists are loaded
    // once it shows.
    Form9(game::Applicazione& app, StatoDizionario& vars);

    void Form_Load();
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // Every event of a list only records it as the list last used.
    void Combo1_Change(int index);
    void Combo1_Click(int index);
    void Combo1_DblClick(int index);
    void Combo1_KeyDown(int index);
    void Combo1_KeyPress(int index);
    void Combo1_LostFocus(int index);

    // The selected entry of Combo1(k): the entry its text field shows after
    // the player chose it from the list (its drop-down or its arrow keys);
    // -1 for none. A word typed or merely shown in the field is not chosen.
    qsizetype voceSelezionata(int k) const;

    // Design controls, named as designed.
    QLabel* Label3 = nullptr;                // the status line
    QLabel* Label4 = nullptr;                // the total of the eight lists
    QLabel* Label5 = nullptr;                // "Paole presenti": heading of the total
    QLabel* Label6 = nullptr;                // the title
    QLabel* Picture3 = nullptr;              // the program icon
    BarraAvanzamento* Picture1 = nullptr;    // the progress bar
    std::array<QLabel*, kListe> Label1{};    // the heading of each list: its length
    std::array<QComboBox*, kListe> Combo1{}; // the words of i + 3 letters
    std::array<QLabel*, kListe> Label2{};    // the count of each list
    QLineEdit* Text1 = nullptr;              // the new word; shown by Command1
    QPushButton* Command1 = nullptr;         // "Aggiungi parola": shows the input
    QPushButton* Command2 = nullptr;         // "Uscita": leaves the editor
    QPushButton* Command3 = nullptr;         // "Inserisci": adds the typed word
    QPushButton* Command4 = nullptr;         // "Ricrea dizionario": rewrites the dictionary
    QPushButton* Command5 = nullptr;         // "Cancella parola": deletes the selected word

public slots:
    // No control box: neither Esc nor the window manager closes it.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void creaControlli();
    void creaListe();
    void creaComandi();
    void mostraInserimento(bool mostra);
    void modificato(int k);
    // The text field of Combo1(k) shows `testo` with no entry chosen.
    void testoLista(int k, const QString& testo);

    // What the load and the rewrite draw on the window.
    class DisegnoCaricamento;
    class DisegnoRiscrittura;

    game::Applicazione& app_;
    StatoDizionario& vars_;
    std::array<ModelloParole*, kListe> modelli_{};
    // Whether the current entry of Combo1(k) was chosen by the player.
    std::array<bool, kListe> scelta_{};
    bool attivata_ = false;
};

} // namespace editors
