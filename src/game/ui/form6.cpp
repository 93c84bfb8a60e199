/*
 * Asks the player what to do with a word the dictionaries do not hold and leaves the answer in the
 * shared state, app_.s.sceltaParola. The constructor builds the controls, loads the rules text and
 * stops the game clock. Each show or activation then refreshes the word and the language name from
 * the same state. OK stores the choice, starts the clock again and hides the window, which stays
 * alive.
 */
#include "game/ui/form6.h"

#include "game/ui/applicazione.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/names.h"
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"
#include "shared/word_rules.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <algorithm>

namespace game {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The word's label stays centred over the explanation below it, whatever
// the word's length.
constexpr int kCentroParolaTwips = 360 + 4035 / 2;

QRadioButton* opzione(const QString& testo, int left, int top, int width, int height,
                      QWidget* parent) {
    auto* o = new QRadioButton(testo, parent);
    platform::setTwipsGeometry(o, left, top, width, height);
    o->setFont(platform::designFont(kTahoma, 8.25));
    platform::setBackground(o, platform::kColoreBordoAttivo);
    return o;
}

} // namespace

// Form_Load writes into Text1, so the controls have to exist before it runs.
Form6::Form6(Applicazione& app) : QDialog(nullptr), app_(app) {
    creaControlli();
    Form_Load();
}

void Form6::creaControlli() {
    // Fixed single border, a title bar without control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Il Verbagora - Conferma accettazione parola"));
    platform::setFixedTwipsSize(this, 9405, 4980);
    platform::setBackground(this, platform::kGrigioFinestra);

    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(platform::designFont(kTahoma, 20.25, true));
    platform::setSingleBorder(Label2);
    platform::setColours(Label2, Qt::black, platform::kGiallo);
    centraLabel2();

    Label1 = new QLabel(
        QStringLiteral("Questa parola  non è stata trovata nel dizionario, se non si tratta di un "
                       "nome proprio, di un nome di località, di una sigla ecc. si può inserire "
                       "nel vocabolario personale."),
        this);
    platform::setTwipsGeometry(Label1, 360, 960, 4035, 1275);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(platform::designFont(kTahoma, 9.75, true));
    platform::setSingleBorder(Label1);

    Option1 = opzione(QStringLiteral("Inserire e conteggiare i punti in questa manche"), 300, 2340,
                      4215, 315, this);
    Option2 =
        opzione(QStringLiteral("Inserire e non conteggiare i punti"), 300, 2640, 4155, 315, this);
    Option3 = opzione(QStringLiteral("Non inserire nel dizionario personale"), 300, 2940, 3435, 315,
                      this);
    // The group makes the three answers exclusive, so Command1_Click finds one of them checked. It
    // does not own the buttons; the dialog does.
    auto* gruppo = new QButtonGroup(this);
    gruppo->setExclusive(true);
    gruppo->addButton(Option1);
    gruppo->addButton(Option2);
    gruppo->addButton(Option3);
    // Pressing OK straight away leaves the word out. Form_Activate does not touch the choice, so a
    // dialog shown again still has the last one.
    Option3->setChecked(true);

    Label3 = new QLabel(QStringLiteral("Dizionario in Italiano"), this);
    platform::setTwipsGeometry(Label3, 300, 3480, 2415, 1095);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setFont(platform::designFont(kTahoma, 20.25, true));
    Label3->setAutoFillBackground(false);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    platform::setTwipsGeometry(Command1, 2730, 3510, 1755, 1095);
    Command1->setFont(platform::designFont(kTahoma, 8.25));
    Command1->setIcon(platform::programIcon());
    Command1->setIconSize(QSize(32, 32));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    platform::collega(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Read only rather than disabled, so the rules stay readable and scroll.
    Text1 = new QPlainTextEdit(QStringLiteral("Text1"), this);
    platform::setTwipsGeometry(Text1, 4620, 120, 4635, 4515);
    Text1->setReadOnly(true);
    Text1->setFont(platform::designFont(kTahoma, 8.25));
    // Takes the rules out of the Tab order: Tab moves among the answers and OK, while a click
    // still allows scrolling and copying.
    Text1->setFocusPolicy(Qt::ClickFocus);

    Command1->setFocus();
}

void Form6::centraLabel2() {
    // No layout manages the label, so it must take the size of its new text before its width is
    // read below.
    Label2->adjustSize();
    const int centro = platform::twips(kCentroParolaTwips);
    // The centre is 360 + 2017 = 2377 twips, converted to pixels. With a centre of 158, a label
    // 100 wide starts at 108; one 400 wide would start at -42, so it is held at 0 and its first
    // letters stay visible.
    Label2->move(std::max(0, centro - Label2->width() / 2), platform::twips(180));
}

void Form6::Form_Load() {
    platform::centreOnScreen(this);
    // The game clock stands still while the player decides.
    app_.orologio(false);

    // Without a rules file the box names the missing file and the dialog works as usual.
    if (const auto regole = shared::leggiRegole(QStringLiteral("\r\n")))
        Text1->setPlainText(*regole);
    else
        Text1->setPlainText(QStringLiteral("File REGPAROL.txt non trovato"));
}

// Can run twice for one opening, from showEvent and from the activation event, so whatever is
// added here must bear repeating.
void Form6::Form_Activate() {
    app_.scaricaAvviso();
    Label2->setText(app_.s.parolaInserita.toUpper());
    centraLabel2();
    Label3->setText(QStringLiteral("Dizionario in ") + app_.s.nomeLingua);
}

void Form6::Command1_Click() {
    using shared::SceltaParola;
    if (Option1->isChecked())
        app_.s.sceltaParola = SceltaParola::InserisciEConta;
    if (Option2->isChecked())
        app_.s.sceltaParola = SceltaParola::InserisciSenzaPunti;
    if (Option3->isChecked())
        app_.s.sceltaParola = SceltaParola::NonInserire;
    // The answer and the clock are settled before hide(), because hiding a dialog ends a running
    // exec() and its caller goes on from there. hide() sends no close event, so closeEvent has no
    // part in it.
    app_.orologio(true);
    hide();
}

bool Form6::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        platform::guarded([this] { Form_Activate(); });
    return QDialog::event(event);
}

void Form6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Offscreen and under some window managers activation never comes.
    platform::guarded([this] { Form_Activate(); });
}

// The base handler is not called: it goes through reject(), which is empty here, and would refuse
// the close while the dialog is visible. A close accepted here stores no answer and does not start
// the clock.
void Form6::closeEvent(QCloseEvent* event) {
    // The player answers through OK only; the program may still close it.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace game
