// The main window: start-up, language, settings and the window's own keys.

#include "game/ui/form1.h"

#include "game/player_name.h"
#include "game/settings_file.h"
#include "game/ui/applicazione.h"
#include "platform/errors.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/ui/pictures.h"
#include "shared/dictionary_index.h"
#include "shared/options.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>

namespace game {

void Form1::Form_Load() {
    shared::Veldrin1& s = app_.s;
    // Every file is opened by bare name from the program folder.
    QDir::setCurrent(app_.cartellaProgramma);
    platform::setProgramFolder(app_.cartellaProgramma);
    for (const shared::Lingua& l : shared::kLingue)
        s.alfabeti(l.numero) = l.alfabeto;
    // The top left corner, frame included, and 640 x 470 outside: until
    // the frame is known the client area takes the whole size.
    move(0, 0);
    resize(kMisuraEsterna);
    misuraEsternaDaFare_ = true;
    LanciaDadi(false);
    spostaColonna();

    s.durataPartita = shared::kDurataIniziale;
    s.spessoreLinea = shared::kSpessori[shared::kSpessoreRipiego].valore;
    s.lingua = shared::kLinguaIniziale;
    if (platform::fileExists(QString::fromLatin1(kNomeIni)))
        leggiImpostazioni();

    // No game runs until the player starts one.
    Timer1->stop();
    Label3->setText(QString());

    // A thickness the file does not know becomes the middle one.
    int spessore = shared::indiceSpessore(s.spessoreLinea);
    if (spessore < 0)
        spessore = shared::kSpessoreRipiego;
    s.spessoreLinea = shared::kSpessori[static_cast<size_t>(spessore)].valore;
    spunta(vociSpessore(), spessore);
    settaSpessLinea();

    // The language: its item, the caption and the dictionary index.
    aggMenudiz();
    const QPixmap logo = platform::loadPicture(QStringLiteral("verbagora.gif"));
    Picture3->setPixmap(logo);
    Picture3->resize(logo.size());
    Text1->setFocus();
}

void Form1::leggiImpostazioni() {
    shared::Veldrin1& s = app_.s;
    // The file changes only what it names; the rest keeps the values of the
    // design and the defaults.
    OpzioniIni o;
    o.intervalloTimer2 = Timer2->interval();
    o.suono = MenuSuono->isChecked();
    o.durataPartita = s.durataPartita;
    o.spessoreLinea = s.spessoreLinea;
    o.lingua = s.lingua;
    o.giocatore = Text1->text();
    leggiIni(o);
    Timer2->setInterval(o.intervalloTimer2);
    MenuSuono->setChecked(o.suono);
    for (size_t i = 0; i < o.livello.size(); ++i) {
        vociLivello()[i]->setChecked(o.livello[i]);
        vociDurata()[i]->setChecked(o.durata[i]);
    }
    s.durataPartita = o.durataPartita;
    s.spessoreLinea = o.spessoreLinea;
    s.lingua = o.lingua;
    Text1->setText(o.giocatore);
}

void Form1::settaSpessLinea() {
    for (Dado* dado : Picture1) {
        dado->line1.spessore = shared::larghezzaLinea(app_.s.spessoreLinea);
        dado->line2.spessore = shared::larghezzaLinea(app_.s.spessoreLinea);
        dado->update();
    }
}

void Form1::aggMenudiz() {
    shared::Veldrin1& s = app_.s;
    const int scelta = shared::indiceLingua(s.lingua);
    spunta(vociLingua(), scelta);
    s.nomeLingua = shared::kLingue[static_cast<size_t>(scelta)].nome;
    setWindowTitle(QStringLiteral("Il Verbagora - Dizionario ") + s.nomeLingua);
    Prendidiz();
}

void Form1::Prendidiz() {
    shared::Prendidiz(app_.s);
}

void Form1::salvaIni() {
    OpzioniIni o;
    o.intervalloTimer2 = Timer2->interval();
    o.suono = MenuSuono->isChecked();
    o.durataPartita = app_.s.durataPartita;
    o.giocatore = Text1->text();
    o.spessoreLinea = app_.s.spessoreLinea;
    o.lingua = app_.s.lingua;
    if (!scriviIni(o))
        platform::messages().show(QStringLiteral(
            "Errore 001: impossibile riscivere il file di inizializzazione VELDRIN.INI"));
}

void Form1::Text1_LostFocus() {
    // The same capitals as the settings reader makes, letter by letter.
    Text1->setText(platform::ucase(Text1->text()));
    salvaIni();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::FocusOut) {
            // Only a move of the focus to another control of this window
            // counts: not the activation of another window, and not the menu
            // bar or a menu taking the keyboard (Alt), which hands the focus
            // back when it closes.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
            nomeAlMenu_ = motivo == Qt::MenuBarFocusReason;
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason &&
                motivo != Qt::MenuBarFocusReason)
                platform::guarded([&] { Text1_LostFocus(); });
        } else if (event->type() == QEvent::FocusIn) {
            nomeAlMenu_ = false;
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            // Enter in the name box never submits a word.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
                return true;
        }
    } else if (watched == menuBar() && event->type() == QEvent::FocusOut && nomeAlMenu_) {
        // The box was left for the menu bar, and the focus goes on from there
        // to another control of this window (a list clicked after Alt): that
        // leaves the box. The menu bar handing the focus back to the box, a
        // click back into the box itself, a menu opening or another window
        // is not. The focus has already reached its new widget here.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason &&
            motivo != Qt::MenuBarFocusReason && QApplication::focusWidget() != Text1) {
            nomeAlMenu_ = false;
            platform::guarded([&] { Text1_LostFocus(); });
        }
    } else if ((watched == List1 || watched == List2) && event->type() == QEvent::KeyPress) {
        // A list leaves Enter unused; passed on to the window it would submit.
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            return true;
    } else if ((watched == Command1 || watched == Command2) && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            static_cast<QPushButton*>(watched)->click(); // Enter presses the focused button
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        platform::guarded([&] { Form_KeyPress(13); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Form1::Form_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        Command2_Click();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once; nothing is saved.
    event->accept();
    platform::endProgram(0);
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    misuraEsterna();
}

void Form1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    misuraEsterna();
}

void Form1::misuraEsterna() {
    // The outer size of start-up takes the frame in: the client area gets
    // what the frame leaves of it. The frame is known only once the window
    // manager has framed the window, after the first show, and the window
    // then moves into its frame. Done once, and only to the size start-up
    // gave: a window the player has resized keeps its size, also when it
    // comes back from the taskbar. A frame may be a title bar alone.
    if (!misuraEsternaDaFare_ ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize cornice = frameGeometry().size() - geometry().size();
    if (cornice.isNull())
        return;
    misuraEsternaDaFare_ = false;
    if (size() == kMisuraEsterna)
        resize(kMisuraEsterna - cornice);
}

} // namespace game
