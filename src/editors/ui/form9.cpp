/*
 * Drives the window that shows the main dictionary as eight lists and lets words be added and
 * deleted in memory. showEvent queues Form_Activate, which loads the lists through
 * caricaDizionario, while DisegnoCaricamento passes the progress to the bar, the models and the
 * labels. The words, counts and total live in vars_; the handlers change them first and then bring
 * models and labels into line. comboAttiva names the list that Command5_Click deletes from, and
 * scelta_ tells a chosen entry from text merely shown or typed. The editing buttons stay disabled
 * until a load has completed.
 */
#include "editors/ui/form9.h"

#include "editors/ui/word_list_model.h"
#include "game/ui/applicazione.h"
#include "platform/geometry.h"
#include "platform/services.h"
#include "platform/ui/design.h"
#include "platform/ui/enter_key.h"
#include "platform/ui/handlers.h"
#include "platform/ui/pointer.h"
#include "platform/yield.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QTimer>
#include <QValidator>

namespace editors {

namespace {

using platform::kBlu;
using platform::kBluMarino;
using platform::kBluScuro;
using platform::kGiallo;
// The colour of a count that an edit has changed.
using platform::kGranata;

QFont msSansSerif(double punti, bool grassetto) {
    return platform::designFont(QStringLiteral("MS Sans Serif"), punti, grassetto);
}

// The input takes only what the key filter lets through, upper-cased,
// whether typed, pasted or dropped.
class FiltroParola : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text instead of refusing it: characters for which filtroTasto gives 0 are
    // dropped, the others replaced by its result. The cursor moves back by the number dropped
    // before it: at 3, with one of the first three characters dropped, it ends at 2. An empty text
    // is Acceptable too; the length is left to inserisciParola.
    State validate(QString& testo, int& posizione) const override {
        QString filtrato;
        filtrato.reserve(testo.size());
        int nuovaPosizione = 0;
        for (int i = 0; i < testo.size(); ++i) {
            const int c = filtroTasto(testo.at(i).unicode());
            if (c != 0) {
                filtrato.append(QChar(static_cast<char16_t>(c)));
                if (i < posizione)
                    ++nuovaPosizione;
            }
        }
        testo = filtrato;
        posizione = nuovaPosizione;
        return Acceptable;
    }
};

} // namespace

BarraAvanzamento::BarraAvanzamento(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

double BarraAvanzamento::larghezzaInterna() const {
    return contentsRect().width() * double(platform::kTwipsPerPixel);
}

void BarraAvanzamento::gialla() {
    gialla_ = true;
    destra_ = 0;
    update();
}

void BarraAvanzamento::riempi(double destra) {
    destra_ = destra;
    update();
}

void BarraAvanzamento::pulisci() {
    gialla_ = false;
    destra_ = 0;
    update();
}

// The inner block ends this painter before QFrame::paintEvent opens its own, since Qt allows one
// active painter on a widget at a time. The bar goes over the background, the frame comes last.
void BarraAvanzamento::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        const QRect interno = contentsRect();
        p.fillRect(interno, gialla_ ? kGiallo : QColor(Qt::white));
        if (destra_ > 0)
            p.fillRect(QRectF(interno.left(), interno.top(),
                              destra_ / double(platform::kTwipsPerPixel), interno.height()),
                       kBluMarino);
    }
    QFrame::paintEvent(event);
}

// Receives the steps of caricaDizionario and draws them on the window. It keeps only a reference
// to the form and lives no longer than the load in Form_Activate.
class Form9::DisegnoCaricamento final : public VistaCaricamento {
public:
    explicit DisegnoCaricamento(Form9& f) : f_(f) {}
    void clessidra(bool accesa) override {
        platform::setScreenPointer(accesa ? platform::Pointer::Hourglass
                                          : platform::Pointer::Arrow);
    }
    void barraVuota() override { f_.Picture1->gialla(); }
    void barra(qint32 j, qint32 n) override {
        f_.Picture1->riempi(xBarraCaricamento(j, n, f_.Picture1->larghezzaInterna()));
    }
    // The model reloads first, because that can change the box's current entry and text.
    // testoLista then shows the first word without choosing it, so Command5_Click does not take it
    // for a selection.
    void listaCaricata(int k) override {
        f_.modelli_[k]->ricarica();
        f_.testoLista(k, f_.vars_.liste[k].at(0));
        f_.Label2[k]->setText(f_.vars_.conteggi[k]);
        f_.Label4->setText(formatoTotale(f_.vars_.totaleParole));
    }

private:
    Form9& f_;
};

Form9::Form9(game::Applicazione& app, StatoDizionario& vars)
    : QDialog(nullptr), app_(app), vars_(vars) {
    creaControlli();
    Form_Load();
}

void Form9::creaControlli() {
    // Sizable, with a title bar but no control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Verbagora  - Dizionario principale"));
    resize(platform::twips(7770), platform::twips(4395));
    platform::setBackground(this, platform::kColoreBordoAttivo);
    setFont(msSansSerif(8.25, true));

    Label6 = platform::makeLabel(this, QString(), Qt::black, QColor(), 390, 90, 6555, 345,
                                 msSansSerif(13.5, true));
    Picture3 = new QLabel(this);
    platform::setTwipsGeometry(Picture3, 360, 660, 480, 480);
    Picture3->setPixmap(platform::programIcon().pixmap(32, 32));
    Label3 = platform::makeLabel(this, QStringLiteral("In corso la lettura del dizionario ..."),
                                 kBluScuro, QColor(), 960, 540, 3135, 255, font(), false);
    Picture1 = new BarraAvanzamento(this);
    platform::setTwipsGeometry(Picture1, 960, 780, 2295, 375);
    Label5 = platform::makeLabel(this, QStringLiteral("Paole presenti"), kBluScuro, QColor(), 5160,
                                 540, 1815, 255, font());
    Label4 = platform::makeLabel(this, QString(), kGiallo, kBlu, 5160, 780, 1815, 375,
                                 platform::tahoma(14.25, true));
    creaListe();
    creaComandi();
}

void Form9::creaListe() {
    // Each row lies 360 twips below the one before: the box of list 0 is at 1260, that of list 7
    // at 1260 + 360 x 7 = 3780.
    for (int i = 0; i < kListe; ++i) {
        // The heading keeps its right edge beside the list but reaches to
        // the window's left edge: "10 Caratt." is wider than its design.
        Label1[i] = platform::makeLabel(this, QString(), Qt::black, QColor(), 0, 1380 + 360 * i,
                                        360 + 465, 195, font(), false);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label2[i] = platform::makeLabel(this, QString(), Qt::black, QColor(), 3360, 1380 + 360 * i,
                                        1650, 255, font(), false);

        QComboBox* c = new QComboBox(this);
        platform::setTwipsGeometry(c, 960, 1260 + 360 * i, 2295, 315);
        c->setFont(platform::tahoma(8.25));
        c->setEditable(true);
        // The text field is only a field: it neither completes nor adds.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        // Nor does it choose: when the focus leaves the field, or Enter is
        // pressed in it, Qt would make the entry matching the text current
        // and report it as activated. Only the list and its keys choose.
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        // Sizing to the contents would measure every word of the list.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(10);
        if (auto* vista = qobject_cast<QListView*>(c->view()))
            vista->setUniformItemSizes(true);
        modelli_[i] = new ModelloParole(vars_.liste[i], this);
        c->setModel(modelli_[i]);
        Combo1[i] = c;
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        // This also fires when testoLista sets a new text, so a text set by the program makes its
        // list the active one as well.
        platform::collega(c, &QComboBox::editTextChanged, this, [this, i] { Combo1_Change(i); });
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, which is
        // why scelta_ is set here.
        platform::collega(c, &QComboBox::activated, this, [this, i] {
            scelta_[i] = true;
            Combo1_Click(i);
        });
        // Typing in the field unchooses its entry, even when it spells a word of the list.
        platform::collega(c->lineEdit(), &QLineEdit::textEdited, this,
                          [this, i] { scelta_[i] = false; });
    }
}

void Form9::creaComandi() {
    const QColor finestra = QGuiApplication::palette().color(QPalette::Base);
    const auto pulsante = [&](const QString& testo, int top) {
        auto* b = new QPushButton(testo, this);
        platform::setTwipsGeometry(b, 5160, top, 1815, 375);
        b->setFont(platform::tahoma(8.25));
        b->setAutoDefault(false);
        QPalette colori = b->palette();
        colori.setColor(QPalette::Button, finestra);
        b->setPalette(colori);
        return b;
    };
    Command3 = pulsante(QStringLiteral("&Inserisci"), 1260);
    Text1 = new QLineEdit(this);
    platform::setTwipsGeometry(Text1, 5160, 1740, 1815, 375);
    Text1->setFont(platform::tahoma(8.25, true));
    Text1->setMaxLength(10);
    Text1->setValidator(new FiltroParola(Text1));
    Text1->installEventFilter(this);
    Command1 = pulsante(QStringLiteral("&Aggiungi parola"), 2220);
    Command5 = pulsante(QStringLiteral("&Cancella parola"), 2700);
    Command4 = pulsante(QStringLiteral("&Ricrea dizionario"), 3180);
    Command2 = pulsante(QStringLiteral("&Uscita"), 3660);
    // Editing and the rewrite wait for the end of the load.
    Command1->setEnabled(false);
    Command5->setEnabled(false);
    Command4->setEnabled(false);

    platform::collega(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    platform::collega(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    platform::collega(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    platform::collega(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    platform::collega(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // Enter presses the focused button as Space does; in the input it stays
    // the key filter's.
    platform::enterPressesFocusedButton(this);
}

void Form9::Form_Load() {
    mostraInserimento(false);
    platform::centreOnScreen(this);
    // A window loaded afresh has empty lists.
    for (int i = 0; i < kListe; ++i) {
        vars_.liste[i].svuota();
        vars_.conteggi[i].clear();
        modelli_[i]->ricarica();
        Label1[i]->setText(intestazioneLista(i));
        Label2[i]->clear();
        testoLista(i, QString());
    }
}

void Form9::Form_Activate() {
    // The lists load once per showing, not at every return to the window.
    if (attivata_)
        return;
    // Set before the load starts: the load yields, and an activation arriving meanwhile must not
    // start a second one on the same lists.
    attivata_ = true;
    app_.scaricaAvviso();
    Label6->setText(titoloDizionario(app_.s.nomeLingua));
    DisegnoCaricamento vista(*this);
    // Any result but Completo leaves the editing buttons disabled: a rewrite from lists only
    // partly read would lose the remaining words.
    if (caricaDizionario(app_.s, vars_, vista) != EsitoCaricamento::Completo)
        return;
    Command1->setEnabled(true);
    Command4->setEnabled(true);
    Command5->setEnabled(true);
    Label3->clear();
}

// The order is needed: setCurrentIndex(-1) empties the text field of an editable box, so the text
// has to be set after it. With scelta_ cleared, voceSelezionata returns -1 for this list until the
// player chooses again.
void Form9::testoLista(int k, const QString& testo) {
    QComboBox* c = Combo1[k];
    c->setCurrentIndex(-1);
    c->setEditText(testo);
    scelta_[k] = false;
}

// An entry counts only if the player chose it and the field still shows its exact text. With entry
// 4 chosen the result is 4; after one typed letter it is -1, even if the same word is then typed
// back. A k that names no list gives -1 as well.
qsizetype Form9::voceSelezionata(int k) const {
    if (k < 0 || k >= kListe)
        return -1;
    const QComboBox* c = Combo1[k];
    const int i = c->currentIndex();
    return scelta_[k] && i >= 0 && c->currentText() == c->itemText(i) ? i : -1;
}

void Form9::mostraInserimento(bool mostra) {
    Command3->setVisible(mostra);
    Text1->setVisible(mostra);
}

void Form9::Command1_Click() {
    mostraInserimento(true);
    Text1->clear();
    Text1->setFocus();
}

// On Aggiunta the word is already in vars_ and the rest only shows it. A wrong length closes the
// entry, while a word already present clears the field and leaves it open for another. The arrow
// pointer comes back before a message box opens.
void Form9::Command3_Click() {
    platform::setScreenPointer(platform::Pointer::Hourglass);
    const Inserimento r = inserisciParola(vars_, Text1->text());
    platform::setScreenPointer(platform::Pointer::Arrow);
    switch (r.esito) {
    case EsitoInserimento::LunghezzaErrata:
        platform::messages().show(r.messaggio);
        mostraInserimento(false);
        break;
    case EsitoInserimento::GiaPresente:
        platform::messages().show(r.messaggio);
        Text1->clear();
        break;
    case EsitoInserimento::Aggiunta: {
        // A word entering an empty list must not take over its text field.
        QComboBox* c = Combo1[r.lista];
        // Qt makes the first row put into an empty box current and copies its word into the field.
        // The earlier state is kept so that testoLista can put the old text back; in a list that
        // already has words, a box without a current entry stays at -1 and nothing is restored.
        const bool nessuna = c->currentIndex() < 0;
        const QString testo = c->currentText();
        modelli_[r.lista]->rigaInserita(r.indice);
        if (nessuna && c->currentIndex() >= 0)
            testoLista(r.lista, testo);
        platform::messages().show(r.messaggio);
        modificato(r.lista);
        mostraInserimento(false);
        break;
    }
    }
}

void Form9::Command5_Click() {
    // The list is fixed before the question box opens, because events on the boxes can change
    // comboAttiva meanwhile. selezionata is the row as counted before the removal, which is what
    // rigaRimossa reports.
    const int k = vars_.comboAttiva;
    const qsizetype selezionata = voceSelezionata(k);
    const Eliminazione r = eliminaParola(
        vars_, selezionata, [](const QString& testo) { return platform::messages().ask(testo); });
    if (r.esito == EsitoEliminazione::Eliminata) {
        modelli_[k]->rigaRimossa(selezionata);
        testoLista(k, QString());
        modificato(k);
    }
    if (!r.messaggio.isEmpty())
        platform::messages().show(r.messaggio);
}

// Expects vars_ to hold the new count and total already; the colour marks both labels as edited.
void Form9::modificato(int k) {
    Label2[k]->setText(vars_.conteggi[k]);
    platform::setColours(Label2[k], kGranata, QColor(), false);
    Label4->setText(formatoTotale(vars_.totaleParole));
    platform::setColours(Label4, kGranata, kBlu);
}

// Can run inside a yield of the load, with caricaDizionario still waiting further up the call
// stack. The hourglass that load may have set is undone first, and the window is only hidden, so
// the load still has its form to return to.
void Form9::Command2_Click() {
    platform::setScreenPointer(platform::Pointer::Arrow);
    platform::yield();
    // A load waiting in a yield stops when it comes back.
    vars_.interrompiLettura = true;
    hide();
}

void Form9::Combo1_Change(int index) {
    vars_.comboAttiva = static_cast<qint16>(index);
}
void Form9::Combo1_Click(int index) {
    vars_.comboAttiva = static_cast<qint16>(index);
}
void Form9::Combo1_DblClick(int index) {
    vars_.comboAttiva = static_cast<qint16>(index);
}
void Form9::Combo1_KeyDown(int index) {
    vars_.comboAttiva = static_cast<qint16>(index);
}
void Form9::Combo1_KeyPress(int index) {
    vars_.comboAttiva = static_cast<qint16>(index);
}
// Clicking Command5 can take the focus from the box; recording the list here keeps it the one to
// delete from.
void Form9::Combo1_LostFocus(int index) {
    vars_.comboAttiva = static_cast<qint16>(index);
}

void Form9::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The load runs in the window's own event loop, once it is up.
    QTimer::singleShot(0, this, [this] { platform::guarded([this] { Form_Activate(); }); });
}

void Form9::closeEvent(QCloseEvent* event) {
    // Only "&Uscita" closes the editor; the program unloads it by hiding it.
    event->ignore();
}

// Enter in Text1 is consumed whether or not a word is added. Events of the boxes are only noted
// and always go on to QDialog::eventFilter, so typing and the list keys keep working.
bool Form9::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(event)->key();
        // Enter runs the insert and never reaches the box.
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            platform::guarded([this] { Command3_Click(); });
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    for (int i = 0; i < kListe; ++i) {
        // The filter can already run while creaListe is still filling Combo1, when later entries
        // are null.
        if (!Combo1[i] || (watched != Combo1[i] && watched != Combo1[i]->lineEdit()))
            continue;
        switch (event->type()) {
        case QEvent::KeyPress:
            platform::guarded([this, i] {
                Combo1_KeyDown(i);
                Combo1_KeyPress(i);
            });
            break;
        case QEvent::MouseButtonDblClick:
            platform::guarded([this, i] { Combo1_DblClick(i); });
            break;
        case QEvent::FocusOut:
            platform::guarded([this, i] { Combo1_LostFocus(i); });
            break;
        default:
            break;
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace editors
