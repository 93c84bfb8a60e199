#pragma once
// The notice window: a headline of five letters whose colours cycle, a
// caption and a scrollable message, closed with its OK button.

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
    // The sixteen colours the headline animation indexes.
    static constexpr std::array<QRgb, 16> kTavolozza = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };

    // Builds the window from its design and loads it.
    Form8(Applicazione& app, Form8Vars& vars);

    void Form_Load();
    void Timer1_Timer();
    void Command3d1_Click();

    // Design controls, named as designed.
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    QTextEdit* Text1 = nullptr;
    QPushButton* Command3d1 = nullptr;
    QTimer* Timer1 = nullptr;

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
