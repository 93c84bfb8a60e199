#include "platform/ui/design.h"

#include "platform/geometry.h"
#include "platform/names.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// The frame the window manager put round a window; none before it is shown.
QMargins frameOf(const QWidget* w) {
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame a window will get: its own once it has one, else that of a
// window of the program already framed on the screen.
QMargins expectedFrame(const QWidget* w) {
    const QMargins own = frameOf(w);
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == w || !other->isVisible())
            continue;
        const QMargins frame = frameOf(other);
        if (!frame.isNull())
            return frame;
    }
    return {};
}

QRect screenArea(const QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Places a window centred before it had a frame again, once the window
// manager has framed it with another frame than the expected one. It goes
// when that is settled, or when the window hides unframed.
class FramedCentring final : public QObject {
public:
    static constexpr const char* kName = "platform-framed-centring";

    FramedCentring(QWidget* w, const QMargins& expected)
        : QObject(w), window_(w), expected_(expected), placed_(w->pos()) {
        setObjectName(kName);
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Hide) {
            finish();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
            const QMargins frame = frameOf(window_);
            if (!frame.isNull()) {
                finish();
                // A window moved meanwhile keeps its place.
                if (frame != expected_ && window_->pos() == placed_)
                    window_->move(centredPosition(screenArea(window_), window_->size(), frame));
            }
        }
        return false;
    }

private:
    void finish() {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    QMargins expected_;
    QPoint placed_;
};

// The single border of a label: a line in the window-frame colour round its
// edge, drawn over it by a frame of its own, since a label's own frame takes
// the text colour. It passes the mouse on to the label.
class SingleBorder final : public QFrame {
public:
    static constexpr const char* kName = "platform-single-border";

    explicit SingleBorder(QLabel* label) : QFrame(label) {
        setObjectName(kName);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, kColoreCornice);
        setPalette(p);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(label->rect());
        label->installEventFilter(this);
        show();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
};

} // namespace

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void setFixedTwipsSize(QWidget* w, int width, int height) {
    w->setFixedSize(twips(width), twips(height));
}

void setColours(QWidget* w, QColor fore, QColor back, bool autoFill) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Text, fore);
    p.setColor(QPalette::ButtonText, fore);
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Base, back);
    }
    w->setPalette(p);
    w->setAutoFillBackground(autoFill && back.isValid());
}

void setBackground(QWidget* w, QColor back) {
    // A button fills its face from the button colour: the face is the
    // background here too.
    w->setBackgroundRole(QPalette::Window);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setSingleBorder(QLabel* label) {
    if (!hasSingleBorder(label))
        new SingleBorder(label);
    // The text keeps the place it has inside a frame of one pixel.
    label->setContentsMargins(1, 1, 1, 1);
}

bool hasSingleBorder(const QLabel* label) {
    return label->findChild<QFrame*>(QLatin1String(SingleBorder::kName),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

QPoint centredPosition(const QRect& screen, const QSize& client, const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2};
}

void centreOnScreen(QWidget* w) {
    const QRect area = screenArea(w);
    if (area.isNull())
        return;
    // A top-level window's position is that of its frame.
    const QMargins frame = expectedFrame(w);
    w->move(centredPosition(area, w->size(), frame));
    if (frameOf(w).isNull()) {
        delete w->findChild<QObject*>(QLatin1String(FramedCentring::kName),
                                      Qt::FindDirectChildrenOnly);
        new FramedCentring(w, frame);
    }
}

QIcon folderIcon(const QString& name) {
    if (!fileExists(name))
        return {};
    return QIcon(resolveName(name));
}

QIcon programIcon() {
    return folderIcon(QStringLiteral("verbagora.png"));
}

QFont tahoma(double points, bool bold, bool underline) {
    return designFont(QStringLiteral("Tahoma"), points, bold, underline);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QColor fore, QColor back, int left, int top,
                  int width, int height, const QFont& font, bool centred, bool border) {
    auto* label = new QLabel(text, parent);
    setColours(label, fore, back);
    setTwipsGeometry(label, left, top, width, height);
    label->setFont(font);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    if (border)
        setSingleBorder(label);
    return label;
}

} // namespace platform
