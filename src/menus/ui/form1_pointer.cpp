// The main window's pointer feedback: the hand over the web link, the arrow
// over what surrounds it (the background, the score row, the logo), and the
// link itself, which opens the maker's home page.

#include "game/ui/form1.h"
#include "menus/links.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/ui/pointer.h"

#include <QMouseEvent>
#include <utility>
#include <vector>

namespace game {

namespace {

// Delivers the mouse moves and the link's click of the main window's
// controls to their handlers. A control with a handler takes its moves for
// itself, so they never reach the background under it; controls without one
// get no moves at all, and the pointer keeps the kind set last.
class GestoriPuntatore : public QObject {
public:
    explicit GestoriPuntatore(Form1& form)
        : QObject(&form), form_(form), sfondo_(form.client), link_(form.Label12) {
        const std::pair<QWidget*, void (Form1::*)()> movimenti[] = {
            // The frame and its shadow take no mouse: their moves are the
            // background's.
            {form.client, &Form1::Form_MouseMove},       {form.Label10, &Form1::Label10_MouseMove},
            {form.Label11, &Form1::Label11_MouseMove},   {form.Label7, &Form1::Label7_MouseMove},
            {form.Picture3, &Form1::Picture3_MouseMove}, {form.Label12, &Form1::Label12_MouseMove},
        };
        for (const auto& [controllo, gestore] : movimenti) {
            movimenti_.push_back({controllo, gestore});
            controllo->setMouseTracking(true);
            controllo->installEventFilter(this);
        }
    }

protected:
    // Only mouse events reach the window's code: the window may be going
    // away while its controls get their last events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            for (const auto& [controllo, gestore] : movimenti_) {
                if (watched == controllo) {
                    Form1& form = form_;
                    platform::guarded([&form, g = gestore] { (form.*g)(); });
                    return controllo != sfondo_;
                }
            }
        } else if (event->type() == QEvent::MouseButtonRelease && watched == link_) {
            // A click: the left button let go over the link.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                link_->rect().contains(mouse->position().toPoint()))
                platform::guarded([&form = form_] { form.Label12_Click(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form1& form_;
    QWidget* sfondo_;
    QWidget* link_;
    std::vector<std::pair<QWidget*, void (Form1::*)()>> movimenti_;
};

} // namespace

void Form1::collegaPuntatore() {
    new GestoriPuntatore(*this);
}

void Form1::Form_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form1::Label10_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form1::Label11_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form1::Label7_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form1::Picture3_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form1::Label12_MouseMove() {
    puntatoreMano();
}

void Form1::puntatoreMano() const {
    platform::setScreenPointer(platform::Pointer::Custom);
    platform::setScreenPointerImage(Picture4->pixmap(), kPuntaMano.x(), kPuntaMano.y());
}

void Form1::Label12_Click() {
    platform::desktop().open(menus::linkSito());
}

} // namespace game
