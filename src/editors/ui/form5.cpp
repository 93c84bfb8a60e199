/*
 * Runs the window in which the player edits the personal vocabulary of the current language. The
 * words live in vars_.stato, which outlives the window: the handlers pass that state to the
 * vocabulary functions, then tell modello_ which row changed and show the returned message. There
 * are two modes, browsing and entering a word, and modoInserimento switches the controls between
 * them. Changes stay in memory until Command3d1_Click writes the file; the close box leaves
 * without writing. Checking a word lets other events run, so Command3d4_Click tests finestra and
 * chiusa_ before it touches the window again.
 */
#include "editors/ui/form5.h"

#include "editors/ui/word_list_model.h"
#include "game/ui/applicazione.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/ui/design.h"
#include "platform/ui/enter_key.h"
#include "platform/ui/handlers.h"
#include "platform/ui/pointer.h"
#include "shared/board.h"
#include "shared/veldrin1.h"
#include "shared/word_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

namespace editors {

namespace {

constexpr int kEsc = 27;
constexpr int kInvio = 13;

// An empty icon name stands for the program's own icon.
QToolButton* pulsante(QWidget* parent, const QString& testo, const QString& icona, int top) {
    auto* b = new QToolButton(parent);
    b->setText(testo);
    b->setIcon(icona.isEmpty() ? platform::programIcon() : platform::folderIcon(icona));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFont(platform::tahoma(8.25));
    platform::setTwipsGeometry(b, 2490, top, 1215, 750);
    return b;
}

QLabel* etichetta(QWidget* parent, const QString& testo, int left, int top, int width, int height) {
    auto* l = new QLabel(testo, parent);
    l->setFont(platform::tahoma(8.25));
    platform::setTwipsGeometry(l, left, top, width, height);
    return l;
}

} // namespace

Form5::Form5(game::Applicazione& app, Form5Vars& vars) : QDialog(nullptr), app_(app), vars_(vars) {
    creaControlli();
    Form_Load();
}

void Form5::creaControlli() {
    // Fixed single border with a close box, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Edit vocabolario personale"));
    platform::setFixedTwipsSize(this, 3990, 5040);
    platform::setBackground(this, platform::kGrigioFinestra);
    setFont(platform::tahoma(8.25));

    Label3 = etichetta(this, QStringLiteral("Parole già inserite:"), 330, 150, 1725, 195);

    List1 = new QListView(this);
    platform::setTwipsGeometry(List1, 315, 360, 1785, 2790);
    List1->setFont(platform::tahoma(8.25));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);
    // The model is later told of changes by row number alone, so an insertion into or a removal
    // from vars_.stato.lista needs its matching call, or the view goes out of step.
    modello_ = new ModelloParole(vars_.stato.lista, this);
    List1->setModel(modello_);

    Label1 = etichetta(this, QStringLiteral("Digita nuova parola:"), 315, 3375, 1830, 195);

    Text1 = new QLineEdit(this);
    platform::setTwipsGeometry(Text1, 315, 3600, 1770, 285);
    Text1->setMaxLength(10);
    Text1->setFont(platform::tahoma(8.25));
    Text1->installEventFilter(this);

    Label2 = etichetta(this,
                       QStringLiteral("Cliccare su <Nuova parola> per aggiungere una parola al "
                                      "vocabolario personale utilizzabile all'interno del gioco"),
                       270, 4365, 3615, 645);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    platform::setColours(Label2, platform::kBlu, QColor(), false);

    Command3d1 = pulsante(this, QStringLiteral("&Torna al gioco"), QString(), 390);
    Command3d2 = pulsante(this, QStringLiteral("&Nuova parola"), QStringLiteral("nuova.png"), 1160);
    Command3d3 =
        pulsante(this, QStringLiteral("&Cancella parola"), QStringLiteral("azzera.png"), 1920);
    Command3d5 = pulsante(this, QStringLiteral("&Help"), QStringLiteral("aiuto.png"), 2700);
    Command3d4 = pulsante(this, QStringLiteral("Con&ferma"), QStringLiteral("ok.png"), 3540);

    platform::collega(Command3d1, &QToolButton::clicked, this, [this] { Command3d1_Click(); });
    platform::collega(Command3d2, &QToolButton::clicked, this, [this] { Command3d2_Click(); });
    platform::collega(Command3d3, &QToolButton::clicked, this, [this] { Command3d3_Click(); });
    platform::collega(Command3d4, &QToolButton::clicked, this, [this] { Command3d4_Click(); });
    platform::collega(Command3d5, &QToolButton::clicked, this, [this] { Command3d5_Click(); });
    // Enter presses the focused button as Space does; in the entry box it
    // stays the key filter's.
    platform::enterPressesFocusedButton(this);
}

// The order matters: the list is read before the model reloads, and the model reloads before an
// entry is selected, since seleziona asks the model for the row. An empty vocabulary is left with
// no selection.
void Form5::Form_Load() {
    app_.scaricaAvviso();
    platform::centreOnScreen(this);
    // Closes every open file, then creates the file when it is missing.
    caricaVocabolario(app_.s.lingua, vars_.stato);
    modello_->ricarica();
    modoInserimento(false);
    if (!vars_.stato.lista.isEmpty())
        seleziona(0);
}

// While a word is being entered, returning, adding and deleting are disabled, so among the buttons
// only Command3d4 leads back to browsing. The file is therefore not saved with a word half typed.
void Form5::modoInserimento(bool attivo) {
    Text1->setVisible(attivo);
    Label1->setVisible(attivo);
    Command3d4->setVisible(attivo);
    Label2->setVisible(!attivo);
    Command3d1->setEnabled(!attivo);
    Command3d2->setEnabled(!attivo);
    Command3d3->setEnabled(!attivo);
}

void Form5::Command3d2_Click() {
    Text1->clear();
    modoInserimento(true);
    Text1->setFocus();
}

bool Form5::Text1_KeyPress(int keyAscii) {
    // Esc is carried out as a confirmation of an empty word, so leaving the entry takes the same
    // path as Enter and its result decides the mode.
    if (keyAscii == kEsc) {
        Text1->clear();
        Command3d4_Click();
        return true;
    }
    if (keyAscii == kInvio) {
        Command3d4_Click();
        return true;
    }
    return false;
}

void Form5::Command3d4_Click() {
    // The check yields during its scan: the window may be closed meanwhile.
    const QPointer<Form5> finestra(this);
    // The pointer callback captures the guarded pointer, not this, because it can be called after
    // the window is destroyed.
    const Conferma c = confermaParola(
        app_.s, vars_.stato, Text1->text(),
        [](const QString& testo) { return platform::messages().ask(testo); },
        [finestra](bool accesa) {
            if (finestra)
                platform::setWindowPointer(finestra, accesa ? platform::Pointer::Hourglass
                                                            : platform::Pointer::Arrow);
        });
    // Handled before the test for a closed window, so that a fatal message is shown even when the
    // window is gone.
    if (c.fineProgramma) {
        platform::messages().show(c.messaggio);
        platform::endProgram(1);
    }
    // A window closed during the scan drops its changes: nothing to show.
    if (!finestra || chiusa_)
        return;
    if (!c.messaggio.isEmpty())
        platform::messages().show(c.messaggio);
    // The word is already in vars_.stato.lista at c.indice; the model only announces the new row
    // to the view.
    if (c.esito == EsitoConferma::Aggiunta)
        modello_->rigaInserita(c.indice);
    switch (c.dopo) {
    case DopoConferma::LasciaInserimento:
        modoInserimento(false);
        break;
    case DopoConferma::RestaInserimento:
        Text1->setFocus();
        break;
    case DopoConferma::Nulla:
        break;
    }
}

qsizetype Form5::voceSelezionata() const {
    const QModelIndexList scelte = List1->selectionModel()->selectedRows();
    return scelte.isEmpty() ? -1 : scelte.front().row();
}

// A negative index means no entry. Otherwise the index counts in the list as it stands after a
// change, so the model must have been told of that change first.
void Form5::seleziona(qsizetype indice) {
    if (indice < 0) {
        List1->clearSelection();
        return;
    }
    const QModelIndex voce = modello_->index(static_cast<int>(indice));
    List1->setCurrentIndex(voce);
    List1->scrollTo(voce);
}

void Form5::Command3d3_Click() {
    // Two indices are in play: selezionata is the row before the removal, the one the model must
    // report, while c.selezione is a position in the shortened list. With nothing selected,
    // cancellaParola receives -1.
    const qsizetype selezionata = voceSelezionata();
    const Cancellazione c = cancellaParola(vars_.stato, selezionata);
    if (c.rimossa) {
        modello_->rigaRimossa(selezionata);
        seleziona(c.selezione);
    }
    if (!c.messaggio.isEmpty())
        platform::messages().show(c.messaggio);
}

void Form5::Command3d5_Click() {
    // The text is kept in vars_, so a later window shows it without reading again; after a failed
    // reading it stays empty and the next press tries once more.
    if (vars_.testoRegole.isEmpty()) {
        // Every line ends with a carriage return alone, as the help box shows it.
        if (const auto regole = shared::leggiRegole(QStringLiteral("\r")))
            vars_.testoRegole = *regole;
        else
            platform::messages().show(shared::messaggioRegoleMancanti());
    }
    // The box breaks its lines at line feeds; the text keeps its returns.
    QString riquadro = vars_.testoRegole;
    riquadro.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    platform::messages().show(riquadro);
    if (Text1->isVisibleTo(this))
        Text1->setFocus();
}

void Form5::Command3d1_Click() {
    const QString errore = salvaVocabolario(app_.s.lingua, vars_.stato.lista);
    if (!errore.isEmpty()) {
        platform::messages().show(errore);
        platform::endProgram(1);
    }
    // The clock stays off while the board is covered; the new game that
    // follows the editor switches it on.
    if (!shared::tavoloCoperto(app_.s))
        app_.orologio(true);
    // hide() sends no close event, so the flag is set here as well as in closeEvent.
    chiusa_ = true;
    hide();
}

void Form5::closeEvent(QCloseEvent* event) {
    // Nothing is saved here; Form_Load of the next window reads the vocabulary from the file
    // again, which discards the edits held in vars_.
    chiusa_ = true;
    event->accept();
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(event);
        int codice = 0;
        // Only Esc and the two Enter keys are translated; other keys leave through default and
        // reach the field as usual.
        switch (tasto->key()) {
        case Qt::Key_Escape:
            codice = kEsc;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            codice = kInvio;
            break;
        default:
            return QDialog::eventFilter(watched, event);
        }
        bool gestito = false;
        platform::guarded([&] { gestito = Text1_KeyPress(codice); });
        return gestito;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace editors
