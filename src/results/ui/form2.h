#pragma once
// The time-up window: the winner, both final scores, the outcome sound, the
// history of the run and its counts, and the question whether to play on.
// It is loaded once per run and only hidden and shown again, so its list
// and labels keep what the earlier games left there.

#include "results/run_statistics.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <array>

namespace game {
class Applicazione;
}

namespace results {

class Form2 : public QDialog {
    Q_OBJECT
public:
    // Builds the window from its design and loads it.
    Form2(game::Applicazione& app, StatoForm2& vars);

    void Form_Load();
    // The work of every showing: one game end counted and shown.
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();

    // Design controls, named as designed.
    QLabel* Label1 = nullptr;        // the winner line
    std::array<QLabel*, 2> Label3{}; // the player's name (0), the computer's persona (1)
    std::array<QLabel*, 2> Label4{}; // the final scores: the player's (0), the computer's (1)
    QListWidget* List1 = nullptr;    // the history of the run, a row per game
    QLabel* Label2 = nullptr;        // the question whether to play on
    QLabel* Label5 = nullptr;        // "STATISTICHE": heading of the counts
    QLabel* Label6 = nullptr;        // "Vinte": heading of Label9
    QLabel* Label7 = nullptr;        // "Perse": heading of Label10
    QLabel* Label8 = nullptr;        // "Pareggi": heading of Label11
    QLabel* Label9 = nullptr;        // games won
    QLabel* Label10 = nullptr;       // games lost
    QLabel* Label11 = nullptr;       // games drawn
    QToolButton* Command1 = nullptr; // "OK": plays on
    QToolButton* Command2 = nullptr; // "Annulla": ends the program
    QLabel* Picture3 = nullptr;      // the program icon

public slots:
    // No control box and no cancel button: Esc does not close it.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    // Only "&OK" and "&Annulla" leave it.
    void closeEvent(QCloseEvent* event) override;

private:
    void creaControlli();
    game::Applicazione& app_;
    StatoForm2& vars_;
};

} // namespace results
