#include "results/ui/form2.h"

#include "game/ui/applicazione.h"
#include "platform/errors.h"
#include "platform/geometry.h"
#include "platform/ui/design.h"
#include "platform/ui/enter_key.h"
#include "platform/ui/handlers.h"
#include "platform/yield.h"
#include "results/ui/controls.h"
#include "shared/suona.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace results {

namespace {

// Dark red is the player's, dark blue the computer's, green the draws'.
using platform::kBluScuro;
using platform::kGiallo;
using platform::kRossoScuro;
using platform::kVerde;
using platform::makeLabel;
using platform::tahoma;

} // namespace

Form2::Form2(game::Applicazione& app, StatoForm2& vars) : QDialog(nullptr), app_(app), vars_(vars) {
    creaControlli();
    Form_Load();
}

void Form2::creaControlli() {
    // Fixed single border, a title bar without control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Il Verbagora - Tempo scaduto"));
    setWindowIcon(platform::programIcon());
    platform::setFixedTwipsSize(this, 6525, 5475);
    platform::setBackground(this, platform::kGrigioFinestra);
    setFont(tahoma(9.75, true));

    Label1 = etichettaTrasparente(this, QString(), Qt::black, 720, 120, 4530, 525,
                                  tahoma(17.25, true), Qt::AlignCenter);
    Label3[0] = etichettaTrasparente(this, QStringLiteral("Rinzo (Umano)"), kRossoScuro, 630, 780,
                                     1575, 285, tahoma(9.75), Qt::AlignRight | Qt::AlignVCenter);
    Label4[0] = makeLabel(this, QStringLiteral("0"), kGiallo, kRossoScuro, 2310, 720, 765, 315,
                          tahoma(12), true, true);
    Label4[1] = makeLabel(this, QStringLiteral("0"), kGiallo, kBluScuro, 3150, 720, 735, 315,
                          tahoma(12), true, true);
    Label3[1] = etichettaTrasparente(this, kPersonaIniziale, kBluScuro, 3990, 780, 1845, 285,
                                     tahoma(9.75), Qt::AlignLeft | Qt::AlignVCenter);

    List1 = new QListWidget(this);
    platform::setTwipsGeometry(List1, 600, 1110, 5295, 1980);
    // Fixed pitch, so the columns of the rows line up: the font configuration
    // maps the design's Courier to its fixed-pitch face.
    List1->setFont(platform::designFont(QStringLiteral("Courier"), 9.75));
    List1->setSortingEnabled(false);

    Label5 = etichettaTrasparente(this, QStringLiteral("STATISTICHE"), Qt::black, 660, 3090, 5175,
                                  345, tahoma(14.25, true), Qt::AlignCenter);
    // The headings and, below each, its count: won, lost, drawn. The design
    // gives only their left edges and tops.
    const QFont grande = tahoma(14.25, true);
    const struct {
        QLabel*& intestazione;
        QLabel*& conteggio;
        const char* testo;
        QColor colore;
        int left;
    } colonne[] = {
        {Label6, Label9, "Vinte", kRossoScuro, 630},
        {Label7, Label10, "Perse", kBluScuro, 2430},
        {Label8, Label11, "Pareggi", kVerde, 4200},
    };
    for (const auto& c : colonne) {
        c.intestazione = makeLabel(this, QString::fromLatin1(c.testo), kGiallo, c.colore, c.left,
                                   3450, 1695, 375, grande);
        c.conteggio = makeLabel(this, QString::fromLatin1(c.testo), kGiallo, c.colore, c.left, 3840,
                                1695, 375, grande);
    }

    Label2 = etichettaTrasparente(this, QStringLiteral("Vuoi fare un'altra partitina?"), Qt::black,
                                  600, 4410, 3165, 855, grande, Qt::AlignRight | Qt::AlignTop);

    Command1 =
        pulsanteGrafico(QStringLiteral("&OK"), platform::folderIcon(QStringLiteral("ok.png")),
                        QSize(32, 32), tahoma(8.25), this);
    platform::setTwipsGeometry(Command1, 3870, 4410, 975, 885);
    platform::collega(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    Command2 = pulsanteGrafico(QStringLiteral("&Annulla"),
                               platform::folderIcon(QStringLiteral("azzera.png")), QSize(32, 32),
                               tahoma(8.25), this);
    platform::setTwipsGeometry(Command2, 4890, 4410, 1050, 885);
    platform::collega(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });

    // The icon at the size of the design's picture, 32 x 32, whatever the
    // size of the icon file: a larger one would cover the persona and the
    // history.
    Picture3 = new QLabel(this);
    platform::setTwipsGeometry(Picture3, 5430, 180, 480, 480);
    const QIcon icona = platform::programIcon();
    if (!icona.isNull()) {
        Picture3->setPixmap(icona.pixmap(Picture3->size()));
        Picture3->setScaledContents(true);
    }

    setTabOrder(Command1, Command2);
    Command1->setFocus();
    // Enter, as Space, presses the button that has the focus.
    platform::enterPressesFocusedButton(this);
}

void Form2::Form_Load() {
    // The window keeps this place for the whole run.
    platform::centreOnScreen(this);
}

void Form2::Form_Activate() {
    app_.orologio(false);
    app_.avversario(false);
    app_.scaricaAvviso();

    FinePartita fine;
    fine.nomeGiocatore = app_.nomeGiocatore();
    fine.etichettaGiocatore = app_.etichettaPunteggioGiocatore();
    fine.etichettaComputer = app_.etichettaPunteggioAvversario();
    fine.livelli = app_.livelliSpuntati();
    const EsitoPartita esito = registraFinePartita(vars_, fine);

    Label3[1]->setText(vars_.persona);
    Label3[0]->setText(fine.nomeGiocatore);
    Label4[0]->setText(QString::number(vars_.punteggiFinali[0]));
    Label4[1]->setText(QString::number(vars_.punteggiFinali[1]));
    Label1->setText(esito.testo);
    shared::Suona(esito.suono);

    List1->addItem(vars_.rigaStorico);
    Label9->setText(testoConteggio(vars_.statVinte));
    Label10->setText(testoConteggio(vars_.statPerse));
    Label11->setText(testoConteggio(vars_.statPari));
    List1->setCurrentRow(List1->count() - 1);
    List1->scrollToItem(List1->currentItem());
}

void Form2::Command1_Click() {
    // Hiding ends the modal showing; the game-over sequence starts the
    // timers again once it has dealt the next board.
    platform::yield();
    hide();
    platform::yield();
}

void Form2::Command2_Click() {
    // The game just ended is not offered to the high-score table.
    platform::endProgram(0);
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A modal showing is activated once per game end; a window that comes
    // back from the taskbar counts nothing.
    if (!event->spontaneous())
        platform::guarded([this] { Form_Activate(); });
}

void Form2::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace results
