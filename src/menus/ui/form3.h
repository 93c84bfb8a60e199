#pragma once
// The about box: the logo, the program icon and the version, with a mail
// link to the author and a link to the maker's home page. It has no
// variables of its own.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace game {
class Applicazione;
}

namespace menus {

class Form3 : public QDialog {
    Q_OBJECT
public:
    // Builds the window from its design and loads it.
    explicit Form3(game::Applicazione& app);

    void Form_Load();
    void Form_Activate();
    void Form_MouseMove();
    void Command3d1_Click();
    void Command3d1_MouseMove();
    void Label3_MouseMove();
    void Label3_Click();
    void Label6_MouseMove();
    void Label6_Click();
    void Picture2_MouseMove();
    void Picture2_Click();

    // Design controls, named as designed.
    QLabel* Picture1 = nullptr;        // the picture of Italian software
    QLabel* Picture2 = nullptr;        // the logo; a click mails the author
    QLabel* Picture3 = nullptr;        // the program icon
    QLabel* Label2 = nullptr;          // the version
    QLabel* Label3 = nullptr;          // link: mail to the author
    QLabel* Label6 = nullptr;          // link: the maker's home page
    QPushButton* Command3d1 = nullptr; // "OK": closes the box

public slots:
    // The box has no control box: only its OK button closes it.
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void creaControlli();
    game::Applicazione& app_;
    // The controls with handlers for the mouse: its moves and, for the
    // links, its clicks (the button's click is its own signal).
    struct GestoriMouse {
        QWidget* controllo;
        void (Form3::*movimento)();
        void (Form3::*click)();
    };
    std::vector<GestoriMouse> gestoriMouse_;
};

} // namespace menus
