#pragma once
// The personal-vocabulary editor: the words of the current language's
// personal vocabulary in a sorted list, a new word checked and added, a word
// deleted, the word rules, and the file rewritten on return to the game.

#include "editors/vocabulary_editor.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

namespace game {
class Applicazione;
}

namespace editors {

class ModelloParole;

// The window's own variables, which outlive its unloading.
struct Form5Vars {
    StatoVocabolario stato;
    // The word rules as the help button shows them, read once per run; this
    // window's own copy, apart from the main window's.
    QString testoRegole;
};

class Form5 : public QDialog {
    Q_OBJECT
public:
    // Builds the window from its design and loads it.
    Form5(game::Applicazione& app, Form5Vars& vars);

    void Form_Load();
    void Command3d1_Click();
    void Command3d2_Click();
    void Command3d3_Click();
    void Command3d4_Click();
    void Command3d5_Click();
    // Returns true when the key was handled here (Esc, Enter).
    bool Text1_KeyPress(int keyAscii);

    // The selected entry of List1, -1 for none.
    qsizetype voceSelezionata() const;

    // Design controls, named as designed.
    QLabel* Label1 = nullptr;          // "Digita nuova parola:"; only while a word is entered
    QLabel* Label2 = nullptr;          // the hint; hidden while a word is entered
    QLabel* Label3 = nullptr;          // "Parole già inserite:": heading of List1
    QListView* List1 = nullptr;        // the words, upper case, sorted
    QLineEdit* Text1 = nullptr;        // the new word; only while a word is entered
    QToolButton* Command3d1 = nullptr; // "Torna al gioco": saves and goes back to the game
    QToolButton* Command3d2 = nullptr; // "Nuova parola": starts entering a word
    QToolButton* Command3d3 = nullptr; // "Cancella parola": deletes the selected word
    QToolButton* Command3d4 = nullptr; // "Conferma": adds the new word
    QToolButton* Command3d5 = nullptr; // "Help": the word rules

public slots:
    // No button answers Esc.
    void reject() override {}

protected:
    // The close box unloads the window and drops every change.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void creaControlli();
    void modoInserimento(bool attivo);
    void seleziona(qsizetype indice);

    game::Applicazione& app_;
    Form5Vars& vars_;
    ModelloParole* modello_ = nullptr;
    // Closed by the close box or the return to the game.
    bool chiusa_ = false;
};

} // namespace editors
