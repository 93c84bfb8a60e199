/*
 * Shows the high-score table, lets a record be published and hands control back to the game on
 * leaving. The constructor builds the controls first, then Form_Load stops the timers on an exit
 * request, disables the main window and has aggRecord fill the table. The button, the "The Best"
 * label and the close box all end in Command1_Click, which undoes those steps through Form_Unload
 * before app_ is told to unload the window. Labels have no click signal, so their clicks, like the
 * pointer changes, come through eventFilter.
 */
#include "results/ui/form4.h"

#include "game/ui/applicazione.h"
#include "platform/errors.h"
#include "platform/ui/design.h"
#include "platform/ui/enter_key.h"
#include "platform/ui/handlers.h"
#include "platform/ui/pointer.h"
#include "results/publication.h"
#include "results/ui/controls.h"
#include "shared/board.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace results {

namespace {

using platform::makeLabel;
using platform::tahoma;

// What the e-mail box holds until the player types an address; it is sent
// as it is when left unedited.
const QString kEmailIniziale = QStringLiteral("tuonome@tuodominio.it");

// The publication controls show greyed while they are disabled, whatever
// their colours.
void grigioSeDisabilitato(QWidget* w) {
    // Only the Disabled group is changed, so the colours of the enabled state are still there when
    // aggRecord enables the control.
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, platform::kGrigio);
    w->setPalette(p);
}

// The length limit also applies to the initial text, which Qt would cut if it were longer: the
// starting note has 16 characters of 20, the starting address 21 of 40.
QLineEdit* casella(QWidget* parent, const QString& testo, int massimo, int left, int top, int width,
                   int height) {
    auto* t = new QLineEdit(testo, parent);
    t->setMaxLength(massimo);
    t->setFont(tahoma(8.25));
    platform::setTwipsGeometry(t, left, top, width, height);
    return t;
}

} // namespace

// Both references are kept, so app and vars must outlive the window. Form_Load writes into Label1
// and List1 without a null check, which is why the controls come first.
Form4::Form4(game::Applicazione& app, TabellaRecord& vars)
    : QDialog(nullptr), app_(app), vars_(vars) {
    creaControlli();
    Form_Load();
}

void Form4::creaControlli() {
    // Fixed single border with a close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Il Verbagora - Hiscores Table"));
    setWindowIcon(platform::programIcon());
    platform::setFixedTwipsSize(this, 7725, 6180);
    platform::setBackground(this, platform::kGrigioFinestra);
    setFont(tahoma(8.25, true));

    Label3 =
        etichettaTrasparente(this, QStringLiteral("Il Verbagora : I migliori punteggi"), Qt::black,
                             390, 60, 6915, 435, tahoma(15.75, true), Qt::AlignCenter);
    Label1 = makeLabel(this, QStringLiteral("Rinzo The Best"), Qt::black, platform::kCiano, 390,
                       555, 3615, 375, tahoma(14.25, true), true, true);
    Label2 = makeLabel(this, QStringLiteral("The Best"), Qt::black, Qt::white, 390, 930, 3615, 405,
                       tahoma(15.75, true), true, true);

    List1 = new QListWidget(this);
    platform::setTwipsGeometry(List1, 420, 1410, 3585, 3180);
    List1->setFont(platform::designFont(QStringLiteral("Courier New"), 9, true));
    List1->setSortingEnabled(false);

    // The picture of the button is the program's icon, drawn at 200 x 200.
    const QIcon icona = platform::programIcon();
    // QIcon does not enlarge a picture beyond its own size, so the first size it lists is fetched
    // and scaled here. When it lists none, value(0) gives an invalid size instead of reading past
    // the end of the list.
    const QIcon figura =
        icona.isNull()
            ? QIcon()
            : QIcon(icona.pixmap(icona.availableSizes().value(0))
                        .scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Command1 =
        pulsanteGrafico(QStringLiteral("&Chiudi"), figura, QSize(200, 200), tahoma(36, true), this);
    platform::setTwipsGeometry(Command1, 4230, 570, 3075, 4035);
    Command1->setToolTip(QStringLiteral("Torna al gioco."));
    platform::collega(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });

    Label5 = etichettaTrasparente(
        this,
        QStringLiteral("Se hai fatto il record massimo puoi cliccare il link sottostante, verrà "
                       "aperta una finestra del browser che ti consentirà di pubblicare nella Rete "
                       "il tuo risultato (Compila anche il campo E-Mail)."),
        Qt::black, 420, 4680, 6885, 495, tahoma(8.25), Qt::AlignLeft | Qt::AlignTop);
    Label4 = etichettaTrasparente(this, QStringLiteral("Mia E-Mail:"), Qt::black, 420, 5190, 795,
                                  315, tahoma(8.25), Qt::AlignRight | Qt::AlignTop);
    Text2 = casella(this, kEmailIniziale, 40, 1260, 5160, 3735, 315);
    Label6 = etichettaTrasparente(this, QStringLiteral("Note sul punteggio:"), Qt::black, 450, 5490,
                                  795, 405, tahoma(8.25), Qt::AlignRight | Qt::AlignTop);
    Text1 = casella(this, QStringLiteral("Sono il migliore"), 20, 1260, 5580, 2505, 315);
    Label7 = etichettaTrasparente(this, QStringLiteral("Registra record in Internet"),
                                  platform::kBluScuro, 3870, 5580, 3495, 345,
                                  tahoma(14.25, false, true), Qt::AlignLeft | Qt::AlignTop);
    Label7->setToolTip(QStringLiteral(
        "Clicca per registrare questo punteggio nella tabella mondiale su Internet"));

    // The publication controls are disabled until the table update enables
    // them.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Label7, Label4, Label6}) {
        grigioSeDisabilitato(w);
        w->setEnabled(false);
    }

    // Without tracking, Qt reports moves only while a button is held down, and the pointer would
    // not change on mere hovering.
    setMouseTracking(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Label7}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // Only the click matters on this label, so it gets the filter but no tracking.
    Label2->installEventFilter(this);
    // It opens with the focus on "Chiudi", and Enter, as Space, presses it.
    Command1->setFocus();
    platform::enterPressesFocusedButton(this);
}

void Form4::Form_Load() {
    shared::Veldrin1& s = app_.s;
    app_.scaricaAvviso();
    platform::centreOnScreen(this);
    // Opened by the exit command: nothing runs any more.
    if (s.fineGioco) {
        app_.orologio(false);
        app_.avversario(false);
        // The request is used up here; left set, it would stop the timers again at the next
        // opening.
        s.fineGioco = false;
    }
    // Form_Unload reverses this, so a new way out of the window must pass through it or the main
    // window stays disabled.
    app_.abilitaPrincipale(false);
    aggRecord();
}

void Form4::aggRecord() {
    // The namespace is needed: the member of the same name hides the free function.
    const EsitoRecord esito = results::aggRecord(vars_, app_.s, app_.nomeGiocatore());
    Label1->setText(esito.migliore);
    List1->addItems(esito.righe);
    // The rows must be in the list before one of them can become current.
    List1->setCurrentRow(esito.rigaScelta);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Label7, Label4, Label6})
        w->setEnabled(esito.pubblicazione);
}

void Form4::Form_Unload() {
    if (chiusa_)
        return;
    // Set before the calls below, so that a close event arriving during them cannot run these
    // steps twice.
    chiusa_ = true;
    // Before the first game the board is covered: the next press on a die
    // starts a game with its announcement.
    if (!shared::tavoloCoperto(app_.s))
        app_.orologio(true);
    app_.abilitaPrincipale(true);
}

// The window's own steps come before app_ unloads it, and nothing here touches the window
// afterwards. The chiusa_ flag covers Form_Unload only; scaricaRecord is called on each pass.
void Form4::Command1_Click() {
    Form_Unload();
    app_.scaricaRecord();
}

void Form4::Label2_Click() {
    Command1_Click();
}

// Score and duration come from the game state, not from the list, so selecting another row does
// not change what is published. Both boxes are read as they stand at the click.
void Form4::Label7_Click() {
    const shared::Veldrin1& s = app_.s;
    DatiPubblicazione dati;
    dati.nomeGiocatore = app_.nomeGiocatore();
    dati.punteggio = s.punteggio;
    dati.durataPartita = s.durataPartita;
    dati.nota = Text1->text();
    dati.email = Text2->text();
    dati.lingua = s.lingua;
    pubblicaRecord(dati);
}

// Takes the hand away after the link, since a pointer once set stays until another handler
// replaces it.
void Form4::Form_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form4::Text1_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form4::Text2_MouseMove() {
    platform::setScreenPointer(platform::Pointer::Arrow);
}

void Form4::Label7_MouseMove() {
    // The same hand as every web link: the picture the main window keeps.
    app_.puntatoreMano();
}

void Form4::closeEvent(QCloseEvent* event) {
    // The base handler is left out on purpose: it calls reject(), which does nothing here, and
    // would then refuse the close because the window is still visible.
    event->accept();
    platform::guarded([this] { Command1_Click(); });
}

// Moves that a child control ignores are passed up to the dialog too, so arriving here does not
// prove that the mouse is over the background.
void Form4::mouseMoveEvent(QMouseEvent* event) {
    // Only the background counts: a control without a pointer handler keeps
    // the pointer that was set last.
    if (!childAt(event->position().toPoint()))
        platform::guarded([this] { Form_MouseMove(); });
    QDialog::mouseMoveEvent(event);
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    // A disabled control takes no mouse events.
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !control->isEnabled())
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label7) {
            platform::guarded([this] { Label7_MouseMove(); });
            return true;
        }
        // These moves are not consumed: the boxes still need them, for instance to select text by
        // dragging.
        if (watched == Text1)
            platform::guarded([this] { Text1_MouseMove(); });
        else if (watched == Text2)
            platform::guarded([this] { Text2_MouseMove(); });
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the control that took the press, even when the mouse has left
        // it. Pressing on a label, dragging off and letting go therefore counts as no click.
        const bool click = mouse->button() == Qt::LeftButton &&
                           control->rect().contains(mouse->position().toPoint());
        if (click && watched == Label2) {
            platform::guarded([this] { Label2_Click(); });
            // The event stops here, because the handler has just dismissed the window the label
            // belongs to.
            return true;
        }
        if (click && watched == Label7) {
            platform::guarded([this] { Label7_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results
