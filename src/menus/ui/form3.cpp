/*
 * Builds the program's information dialog, placing its controls in twips, and routes mouse input
 * over them through a table. The constructor creates the controls before it loads the logo and
 * centres the box, because the second step uses the label and size set by the first. From then on
 * one event filter looks up the watched control in gestoriMouse_ and runs its move or click
 * handler, while moves over the bare box arrive through mouseMoveEvent. The handlers set the
 * screen pointer or hand an address to the desktop, and the OK button hides the box and schedules
 * its deletion.
 */
#include "menus/ui/form3.h"

#include "game/ui/applicazione.h"
#include "menus/links.h"
#include "menus/ui/about_pictures.h"
#include "platform/geometry.h"
#include "platform/services.h"
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"
#include "platform/ui/pictures.h"
#include "platform/ui/pointer.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace menus {

namespace {

// A link of the box: blue, bold and underlined on the window's grey.
QLabel* link(QWidget* parent, const QString& testo, const QString& suggerimento, int left, int top,
             int width, int height, const QCursor& puntatore) {
    QLabel* label = platform::makeLabel(parent, testo, platform::kBlu, QColor(), left, top, width,
                                        height, platform::tahoma(8.25, true, true), false);
    label->setToolTip(suggerimento);
    label->setCursor(puntatore);
    return label;
}

} // namespace

// The box has no parent to delete it and Command3d1_Click calls deleteLater, so it must be created
// with new.
Form3::Form3(game::Applicazione& app) : QDialog(nullptr), app_(app) {
    creaControlli();
    Form_Load();
}

void Form3::creaControlli() {
    // Fixed single border, a title bar without control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Il Verbagora - Informazioni"));
    setWindowIcon(platform::programIcon());
    platform::setFixedTwipsSize(this, 9300, 5895);
    platform::setBackground(this, platform::kGrigioFinestra);
    setFont(platform::tahoma(8.25));

    Picture2 = new QLabel(this);
    // Only the position is set here; Form_Load gives the label its size once the logo is loaded.
    Picture2->move(platform::twips(270), platform::twips(150));

    Picture3 = new QLabel(this);
    Picture3->move(platform::twips(6780), platform::twips(150));
    const QPixmap icona = platform::programIcon().pixmap(32, 32);
    Picture3->setPixmap(icona);
    // A null icon has no size of its own, so the label takes 480 twips square, which is 32 pixels
    // at 96 dpi.
    Picture3->resize(icona.isNull() ? QSize(platform::twips(480), platform::twips(480))
                                    : icona.size());

    Label2 = platform::makeLabel(this, QStringLiteral("Versione 3.1.0"), Qt::black, QColor(), 7530,
                                 420, 1365, 285, platform::tahoma(8.25), false);

    // Both links end at the same right edge: 7350 + 1605 and 6780 + 2175 are both 8955, inside the
    // box's 9300 twips.
    Label3 = link(this, QLatin1String(kPostaAutore),
                  QStringLiteral("Clicca per mandare una mail all'autore"), 7350, 4050, 1605, 255,
                  manoCheScrive());
    Label6 = link(this, QLatin1String(kSitoAutore),
                  QStringLiteral("Clicca per visitare la \"Rinzo home page\""), 6780, 4410, 2175,
                  255, manoCheIndica());

    Picture1 = new QLabel(this);
    platform::setTwipsGeometry(Picture1, 270, 4920, 960, 765);
    platform::setBackground(Picture1, Qt::white);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(softwareItaliano());
    Picture1->setToolTip(QStringLiteral("Software Italiano"));

    Command3d1 = new QPushButton(platform::folderIcon(QStringLiteral("ok.png")),
                                 QStringLiteral("&OK"), this);
    platform::setTwipsGeometry(Command3d1, 6420, 4800, 2400, 825);
    Command3d1->setIconSize(QSize(32, 32));
    Command3d1->setToolTip(QStringLiteral("Fatto"));
    QPalette p = Command3d1->palette();
    p.setColor(QPalette::ButtonText, Qt::black);
    Command3d1->setPalette(p);
    platform::collega(Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });
    Command3d1->setFocus();

    // Moves reach the box and the controls with a pointer handler.
    setMouseTracking(true);
    // The version, the program icon and the Italian picture have no entry. Without tracking, moves
    // over them are not delivered while no button is held, so the pointer keeps the kind set last.
    gestoriMouse_ = {
        {Picture2, &Form3::Picture2_MouseMove, &Form3::Picture2_Click},
        {Label3, &Form3::Label3_MouseMove, &Form3::Label3_Click},
        {Label6, &Form3::Label6_MouseMove, &Form3::Label6_Click},
        {Command3d1, &Form3::Command3d1_MouseMove, nullptr},
    };
    for (const GestoriMouse& g : gestoriMouse_) {
        g.controllo->setMouseTracking(true);
        g.controllo->installEventFilter(this);
    }
}

void Form3::Form_Load() {
    platform::centreOnScreen(this);
    const QPixmap logo = platform::loadPicture(QStringLiteral("verbagora.gif"));
    Picture2->setPixmap(logo);
    // A null picture would shrink the label to 0 x 0, leaving no logo to click.
    Picture2->resize(logo.size());
}

void Form3::Form_Activate() {
    app_.scaricaAvviso();
}

void Form3::Form_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form3::Command3d1_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form3::Command3d1_Click() {
    // OK can be pressed from the keyboard while the mouse rests on a link. Once hidden, the box
    // gets no more moves to restore the arrow, so it is set first.
    platform::setScreenPointer(platform::Pointer::Arrow);
    // Unloaded: the next showing builds the box afresh.
    hide();
    // Deletion waits for the event loop because the button, a child of the box, is still emitting
    // its clicked signal.
    deleteLater();
}

void Form3::Label3_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Icon);
}

void Form3::Picture2_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Icon);
}

void Form3::Label6_MouseMove() {
    app_.puntatoreMano();
}

void Form3::Label3_Click() {
    platform::desktop().open(linkPosta());
}

void Form3::Picture2_Click() {
    platform::desktop().open(linkPosta());
}

void Form3::Label6_Click() {
    platform::desktop().open(linkSito());
}

bool Form3::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        platform::guarded([this] { Form_Activate(); });
    return QDialog::event(event);
}

// With the activation handled in event(), Form_Activate can run twice for one showing and again
// whenever the box regains activation, so its work must bear repeating.
void Form3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Offscreen and under some window managers activation never comes.
    platform::guarded([this] { Form_Activate(); });
}

// A call to close() also ends here and returns false with the box still open.
void Form3::closeEvent(QCloseEvent* event) {
    // The window manager's close button does nothing: the box has none of its
    // own, and the program unloads it without a close.
    event->ignore();
}

void Form3::mouseMoveEvent(QMouseEvent* event) {
    platform::guarded([this] { Form_MouseMove(); });
    QDialog::mouseMoveEvent(event);
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse events reach the box's code: the box may be going away
    // while its controls get their last events.
    const bool movimento = event->type() == QEvent::MouseMove;
    if (!movimento && event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    for (const GestoriMouse& g : gestoriMouse_) {
        if (watched != g.controllo)
            continue;
        // Over Label3 the handler sets the Icon pointer and the result is true, so mouseMoveEvent
        // does not put the arrow back. Over Command3d1 the click entry is null, the result is
        // false and the button receives its move.
        if (movimento) {
            platform::guarded([this, h = g.movimento] { (this->*h)(); });
            // A link keeps its moves from the box under it; the button still
            // needs them while it is held down.
            return g.click != nullptr;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is relative to the control that took the press, so dragging off a link
        // before letting go, say to x = -3, opens nothing. The release still goes on to the
        // control, which the button needs to emit its own click.
        if (g.click && mouse->button() == Qt::LeftButton &&
            g.controllo->rect().contains(mouse->position().toPoint()))
            platform::guarded([this, h = g.click] { (this->*h)(); });
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace menus
