#pragma once
// The word-acceptance dialog: the player decides whether a word that no
// dictionary holds goes into the personal vocabulary, with or without points.

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace game {

class Applicazione;

class Form6 : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog from its design and loads it.
    explicit Form6(Applicazione& app);

    void Form_Load();
    void Form_Activate();
    void Command1_Click();

    // Design controls, named as designed.
    QLabel* Label1 = nullptr;        // the explanation, fixed
    QLabel* Label2 = nullptr;        // the word, upper case
    QLabel* Label3 = nullptr;        // the dictionary's language
    QRadioButton* Option1 = nullptr; // answer 1: insert it and score it now
    QRadioButton* Option2 = nullptr; // answer 2: insert it without points
    QRadioButton* Option3 = nullptr; // answer 3: leave it out
    QPushButton* Command1 = nullptr; // "OK": stores the answer and closes
    QPlainTextEdit* Text1 = nullptr; // the word rules

public slots:
    // The dialog only closes through OK: Esc and the window's close do nothing.
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void creaControlli();
    void centraLabel2();
    Applicazione& app_;
};

} // namespace game
