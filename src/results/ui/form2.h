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
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QLabel*, 2> Label4{};
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command2 = nullptr;
    QLabel* Picture3 = nullptr;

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
