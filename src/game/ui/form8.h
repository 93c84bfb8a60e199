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

class App;

class Form8 : public QDialog {
    Q_OBJECT
public:
    // The sixteen colours the headline animation indexes.
    static constexpr std::array<QRgb, 16> kTavolozza = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };

    // Builds the window from its design and loads it.
    explicit Form8(App& app);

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
    // Esc closes the notice the way OK does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void creaControlli();
    App& app_;
};

} // namespace game
