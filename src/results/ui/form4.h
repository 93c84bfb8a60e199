#pragma once
// The high-score window: the table of the 50 best scores, with the player's
// entry selected; a record score is inserted into the table and its file as
// the window loads, and first or second place may be published. Every
// showing loads it afresh; the table lives in its variables for the run.

#include "results/high_scores.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace game {
class Applicazione;
}

namespace results {

class Form4 : public QDialog {
    Q_OBJECT
public:
    // Builds the window from its design and loads it.
    Form4(game::Applicazione& app, TabellaRecord& vars);

    void Form_Load();
    // The close steps: the clock on again unless the board is covered, the
    // main window enabled again. They run once, however the window goes.
    void Form_Unload();
    void Command1_Click();
    void Label2_Click();
    // The publication link.
    void Label7_Click();

    // Pointer feedback: the arrow over the background and the two boxes,
    // the hand over the link.
    void Form_MouseMove();
    void Text1_MouseMove();
    void Text2_MouseMove();
    void Label7_MouseMove();

    // Design controls, named as designed.
    QLabel* Label1 = nullptr;        // the name of the first entry
    QLabel* Label2 = nullptr;        // "The Best"; a click closes the window
    QLabel* Label3 = nullptr;        // the title
    QLabel* Label4 = nullptr;        // "Mia E-Mail:": caption of Text2
    QLabel* Label5 = nullptr;        // how a record is published
    QLabel* Label6 = nullptr;        // "Note sul punteggio:": caption of Text1
    QLabel* Label7 = nullptr;        // link: publishes the score
    QListWidget* List1 = nullptr;    // the header row and the 50 entries
    QToolButton* Command1 = nullptr; // "Chiudi": back to the game
    QLineEdit* Text1 = nullptr;      // the note on the score
    QLineEdit* Text2 = nullptr;      // the player's e-mail address

public slots:
    // Esc is not one of the window's ways out.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void creaControlli();
    void aggRecord();
    game::Applicazione& app_;
    TabellaRecord& vars_;
    bool chiusa_ = false;
};

} // namespace results
