#include "game/ui/controls.h"

#include "game/player_name.h"
#include "platform/geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

namespace game {

Dado::Dado(int indice, QWidget* parent) : QWidget(parent), indice_(indice) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Dado::setPicture(const QPixmap& picture) {
    picture_ = picture;
    resize(picture.size()); // a die takes the size of its picture
    update();
}

void Dado::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Linea* linea : {&line1, &line2}) {
        if (!linea->visibile)
            continue;
        QPen pen(linea->colore, linea->spessore, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const QPointF a(linea->x1, linea->y1);
        const QPointF b(linea->x2, linea->y2);
        if (a != b) {
            painter.drawLine(a, b);
        } else if (rect().contains(a.toPoint())) {
            // A line of no length (the first die of a word) is a dot; the
            // collapsed lines parked outside the die show nothing.
            painter.drawPoint(a);
        }
    }
}

void Dado::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason); // a die takes the focus when it is pressed
    int bottone = 1;
    if (event->button() == Qt::RightButton)
        bottone = 2;
    else if (event->button() == Qt::MiddleButton)
        bottone = 4;
    event->accept();
    emit premuto(indice_, bottone);
}

void Dado::keyPressEvent(QKeyEvent* event) {
    int codice = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        codice = 13;
        break;
    case Qt::Key_Escape:
        codice = 27;
        break;
    default:
        if (!event->text().isEmpty())
            codice = event->text().at(0).unicode();
    }
    event->accept(); // the window sees no key of its dice
    if (codice != 0)
        emit tastoPremuto(indice_, codice);
}

Forma::Forma(QColor bordo, int spessore, QColor riempimento, bool pieno, QWidget* parent)
    : QWidget(parent), bordo_(bordo), riempimento_(riempimento), spessore_(spessore),
      pieno_(pieno) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forma::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (pieno_)
        painter.fillRect(rect(), riempimento_);
    // The border lies inside the shape's rectangle.
    const int s = spessore_;
    painter.fillRect(0, 0, width(), s, bordo_);
    painter.fillRect(0, height() - s, width(), s, bordo_);
    painter.fillRect(0, 0, s, height(), bordo_);
    painter.fillRect(width() - s, 0, s, height(), bordo_);
}

Lavagna::Lavagna(QWidget* parent) : QWidget(parent), sfondo_(palette().color(QPalette::Button)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Lavagna::cancella() {
    adatta();
    image_.fill(sfondo_);
    update();
}

void Lavagna::rettangoloPieno(int x1, int y1, int x2, int y2, QColor colore) {
    adatta();
    QPainter painter(&image_);
    // The fill runs from the left edge up to x2, not covering the column at x2.
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2)), colore);
    update();
}

void Lavagna::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void Lavagna::resizeEvent(QResizeEvent*) {
    adatta();
}

void Lavagna::adatta() {
    if (image_.size() == size())
        return;
    QImage nuova(size(), QImage::Format_RGB32);
    nuova.fill(sfondo_);
    if (!image_.isNull()) {
        QPainter painter(&nuova);
        painter.drawImage(0, 0, image_);
    }
    image_ = nuova;
}

// Checks every edit of the name box against the text it had before. The
// line edit has already changed its text when it asks, so the box keeps the
// previous one itself.
class ValidatoreNome : public QValidator {
public:
    explicit ValidatoreNome(CasellaNome* casella) : QValidator(casella), casella_(casella) {}
    State validate(QString& input, int& pos) const override {
        if (!casella_->daProgramma_)
            input = modificaNome(casella_->prima_, input, pos);
        return Acceptable;
    }

private:
    CasellaNome* casella_;
};

CasellaNome::CasellaNome(const QString& testo, QWidget* parent)
    : QLineEdit(testo, parent), prima_(testo) {
    setValidator(new ValidatoreNome(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { prima_ = t; });
}

void CasellaNome::setText(const QString& testo) {
    daProgramma_ = true;
    QLineEdit::setText(testo);
    daProgramma_ = false;
    prima_ = text();
}

} // namespace game
