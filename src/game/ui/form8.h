#pragma once
// The notice window: a headline of five letters whose colours cycle, a
// caption and a scrollable message, closed with its OK button.

#include "platform/ui/design.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRgb>
#include <QTextEdit>
#include <QTimer>
#include <array>

namespace game {

class Applicazione;

// The notice window's own variables: the animation goes on where the last
// notice left it.
struct Form8Vars {
    qint16 letteraAttiva = 0;
    qint16 coloreAttivo = 0;
};

class Form8 : public QDialog {
    Q_OBJECT
public:
    // The sixteen colours the headline animation indexes: the run time's
    // basic colours by number.
    static constexpr const std::array<QRgb, 16>& kTavolozza = platform::kColoriBase;

    // Builds the window from its design and loads it.
    Form8(Applicazione& app, Form8Vars& vars);

    void Form_Load();
    void Timer1_Timer();
    void Command3d1_Click();

    // Design controls, named as designed.
    QGroupBox* Frame1 = nullptr;       // holds the headline letters
    std::array<QLabel*, 5> Label1{};   // the five headline letters
    QTextEdit* Text1 = nullptr;        // the message
    QPushButton* Command3d1 = nullptr; // "OK": closes the notice
    QTimer* Timer1 = nullptr;          // the headline's animation

public slots:
    // The notice has no control box: Esc does not close it.
    void reject() override;

protected:
    // The window manager's close button does not close it either.
    void closeEvent(QCloseEvent* event) override;

private:
    void creaControlli();
    Applicazione& app_;
    Form8Vars& vars_;
};

} // namespace game
