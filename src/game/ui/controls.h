#pragma once
// The small controls of the main window's design: the dice with the two path
// lines they hold, the frame and shadow shapes, the time bar, the name box.

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

namespace game {

// A line control in a die's own pixel scale; what falls outside the die is
// not shown.
struct Linea {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor colore;
    int spessore = 9;
    bool visibile = true;
    void collassa(double v) { x1 = y1 = x2 = y2 = v; }
};

// One die: a picture box that takes its picture's size, with Line1 (incoming
// segment or start dot) and Line2 (outgoing segment).
class Dado : public QWidget {
    Q_OBJECT
public:
    Dado(int indice, QWidget* parent);
    int indice() const { return indice_; }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    Linea line1;
    Linea line2;

signals:
    // The press (button code 1 left, 2 right, 4 middle) and the typed key.
    void premuto(int dado, int bottone);
    void tastoPremuto(int dado, int codice);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int indice_;
    QPixmap picture_;
};

// A rectangle shape: border colour and width, optional solid fill.
class Forma : public QWidget {
    Q_OBJECT
public:
    Forma(QColor bordo, int spessore, QColor riempimento, bool pieno, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor bordo_, riempimento_;
    int spessore_;
    bool pieno_;
};

// A picture box that keeps what is drawn into it until it is cleared.
class Lavagna : public QWidget {
    Q_OBJECT
public:
    explicit Lavagna(QWidget* parent);
    void cancella();
    // A filled rectangle with corners (x1, y1) and (x2, y2), inclusive.
    void rettangoloPieno(int x1, int y1, int x2, int y2, QColor colore);
    const QImage& immagine() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // Keeps the drawing the size of the widget, also while it is hidden
    // (a hidden widget gets no resize events).
    void adatta();

    QImage image_;
    QColor sfondo_;
};

// The player-name box: it takes only characters the settings file can
// store, and typing stops at 12 characters, while a longer name set by the
// program stays whole.
class CasellaNome : public QLineEdit {
    Q_OBJECT
public:
    CasellaNome(const QString& testo, QWidget* parent);
    // The program's own setting of the text, taken whole.
    void setText(const QString& testo);

private:
    friend class ValidatoreNome;
    QString prima_;            // the text before the edit being checked
    bool daProgramma_ = false; // setText is running
};

} // namespace game
