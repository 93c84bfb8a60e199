/*
 * Shows a notice whose headline, message and title are copied from the shared state when the
 * window is built. A timer then recolours one headline letter per tick. The counters live outside
 * the window, in the Form8Vars the caller passes, which must outlive it. OK is the player's way
 * out; Esc and close requests are refused.
 */
#include "game/ui/form8.h"

#include "game/ui/applicazione.h"
#include "platform/geometry.h"
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"

#include <QCloseEvent>
#include <QTextOption>

namespace game {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

} // namespace

Form8::Form8(Applicazione& app, Form8Vars& vars) : QDialog(nullptr), app_(app), vars_(vars) {
    creaControlli();
    Form_Load();
}

void Form8::creaControlli() {
    // Sizable, with a title bar but no control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Il Verbagora - Complimenti!"));
    resize(platform::twips(6075), platform::twips(5295));

    Frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(Frame1, 660, 240, 4665, 1455);

    // Positions inside Frame1, not the window: a step of 810 twips with labels 765 wide leaves a
    // gap of 45.
    static constexpr std::array<int, 5> kSinistra = {360, 1170, 1980, 2790, 3600};
    static const std::array<QString, 5> kLettere = {
        QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("A"),
        QStringLiteral("V"), QStringLiteral("O"),
    };
    for (int i = 0; i < 5; ++i) {
        QLabel* lettera = new QLabel(kLettere[i], Frame1);
        platform::setTwipsGeometry(lettera, kSinistra[i], 270, 765, 915);
        lettera->setAlignment(Qt::AlignCenter);
        lettera->setFont(platform::designFont(kTahoma, 36, true));
        platform::setSingleBorder(lettera);
        platform::setColours(lettera, QColor(kTavolozza[15]), QColor(kTavolozza[0]));
        Label1[i] = lettera;
    }

    Text1 = new QTextEdit(this);
    platform::setTwipsGeometry(Text1, 660, 1770, 4695, 2205);
    Text1->setReadOnly(true);
    Text1->setAcceptRichText(false);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QTextEdit::WidgetWidth);
    Text1->setFont(platform::designFont(kTahoma, 12, true));
    QTextOption opzioni = Text1->document()->defaultTextOption();
    opzioni.setAlignment(Qt::AlignHCenter);
    // With the horizontal bar off, a word wider than the box has to break, or its end could not be
    // reached.
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // defaultTextOption() returned a copy, so the changes count only once it is set back.
    Text1->document()->setDefaultTextOption(opzioni);
    Text1->setPlainText(QStringLiteral("Text1"));

    Command3d1 = new QPushButton(QStringLiteral("&OK"), this);
    platform::setTwipsGeometry(Command3d1, 690, 4050, 4665, 1035);
    Command3d1->setFont(platform::designFont(kTahoma, 8.25));
    Command3d1->setToolTip(QStringLiteral("OK, fatto"));
    Command3d1->setIcon(platform::programIcon());
    Command3d1->setIconSize(QSize(32, 32));
    Command3d1->setDefault(true);
    Command3d1->setAutoDefault(true);
    Command3d1->setFocus();
    platform::collega(Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(80);
    platform::collega(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void Form8::Form_Load() {
    platform::centreOnScreen(this);
    const QString& intestazione = app_.s.msgIntestazione;
    // A shorter headline leaves the last labels blank and a longer one is cut; "OOPS!" fills all
    // five.
    for (int i = 0; i < 5; ++i)
        Label1[i]->setText(i < intestazione.size() ? QString(intestazione[i]) : QString());
    // Line breaks come as CR LF; the text box wants one break per line.
    QString testo = app_.s.msgTesto;
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(testo);
    setWindowTitle(QStringLiteral("Il Verbagora - ") + app_.s.msgTitolo);
}

// The letter runs 1 to 5 and the colour 1 to 15, both wrapping to 1. From zero, tick 1 paints
// letter 1 with colour 1 on 14, tick 6 letter 1 with 6 on 9, tick 15 letter 5 with 15 on 0. The
// two indices add up to 15, an odd number, so text and background never share one.
void Form8::Timer1_Timer() {
    Form8Vars& v = vars_;
    v.letteraAttiva = static_cast<qint16>(v.letteraAttiva + 1);
    if (v.letteraAttiva > 5)
        v.letteraAttiva = 1;
    v.coloreAttivo = static_cast<qint16>(v.coloreAttivo + 1);
    if (v.coloreAttivo > 15)
        v.coloreAttivo = 1;
    platform::setColours(Label1[v.letteraAttiva - 1], QColor(kTavolozza[v.coloreAttivo]),
                         QColor(kTavolozza[15 - v.coloreAttivo]));
}

void Form8::Command3d1_Click() {
    // When the program holds this window as its notice, the program unloads it; nothing here may
    // use the window after that call.
    if (app_.avviso() == this)
        app_.scaricaAvviso();
    else
        hide();
}

void Form8::reject() {}

// Refuses a close() from the program too, unlike Form6. OK still works, since hide() sends no
// close event.
void Form8::closeEvent(QCloseEvent* event) {
    // The program takes a notice away by unloading it, which sends no close.
    event->ignore();
}

} // namespace game
