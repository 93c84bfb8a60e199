#include "platform/ui/design.h"

#include "platform/geometry.h"
#include "platform/names.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace platform {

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
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setSingleBorder(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
}

void centreOnScreen(QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    w->move(area.x() + (area.width() - w->width()) / 2,
            area.y() + (area.height() - w->height()) / 2);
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
