#include "app/ui/app.h"

#include "editors/ui/form5.h"
#include "editors/ui/form9.h"
#include "game/ui/form6.h"
#include "menus/ui/form3.h"
#include "opponent/ui/form1_opponent.h"
#include "results/ui/form2.h"
#include "results/ui/form4.h"
#include "shared/suona.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

namespace app {

namespace {

// From game over until the next board the game-over sequence owns the
// program. The time-up window's "OK" yields once more after hiding the
// window, before the sequence goes on to the record: a press or a key that
// reached the main window then would run there (a press on a die starts
// another game and clears the score of the one just ended, so its record
// would be lost without a word). While this lives, presses and keys reach
// only a modal window: the time-up window, or a box opened over it.
class SoloFinestreModali : public QObject {
public:
    SoloFinestreModali() { qApp->installEventFilter(this); }
    ~SoloFinestreModali() override { qApp->removeEventFilter(this); }
    SoloFinestreModali(const SoloFinestreModali&) = delete;
    SoloFinestreModali& operator=(const SoloFinestreModali&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            if (!QApplication::activeModalWidget())
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

App::App(QString cartella) : game::Applicazione(std::move(cartella)) {
    shared::setSuonoAttivo([this] { return form1_ && form1_->MenuSuono->isChecked(); });
}

App::~App() {
    shared::setSuonoAttivo({});
    form8_.unload();
    form6_.unload();
    form2_.unload();
    form4_.unload();
    form3_.unload();
    form5_.unload();
    form9_.unload();
    form1_.reset();
}

game::Form1& App::form1() {
    if (!form1_) {
        form1_ = std::make_unique<game::Form1>(*this, form1Vars);
        form1_->Form_Load();
    }
    return *form1_;
}

QString App::nomeGiocatore() const {
    return form1_ ? form1_->Text1->text() : QString();
}

QString App::etichettaPunteggioGiocatore() const {
    return form1_ ? form1_->Label10->text() : QString();
}

QString App::etichettaPunteggioAvversario() const {
    return form1_ ? form1_->Label11->text() : QString();
}

std::array<bool, 4> App::livelliSpuntati() const {
    std::array<bool, 4> spunte{};
    if (!form1_)
        return spunte;
    const auto voci = form1_->vociLivello();
    for (size_t i = 0; i < voci.size(); ++i)
        spunte[i] = voci[i]->isChecked();
    return spunte;
}

void App::abilitaPrincipale(bool abilitata) {
    if (form1_)
        form1_->setEnabled(abilitata);
}

void App::puntatoreMano() const {
    if (form1_)
        form1_->puntatoreMano();
}

void App::mostraAvviso(bool modale) {
    form8_.unload();
    game::Form8* finestra = form8_.load(*this, form8Vars);
    if (modale)
        finestra->exec();
    else
        finestra->show();
}

void App::scaricaAvviso() {
    form8_.unload();
}

game::Form8* App::avviso() const {
    return form8_.get();
}

void App::mostraAccettazione() {
    form6_.unload();
    form6_.load(*this)->exec();
}

game::Form6* App::accettazione() const {
    return form6_.get();
}

// The editors close by hiding themselves; closing unloads them, so the
// next opening builds the window afresh and reads its file again.
void App::mostraEditorVocabolario() {
    form5_.unload();
    form5_.load(*this, form5Vars)->exec();
    form5_.unload();
}

void App::mostraEditorDizionario() {
    form9_.unload();
    form9_.load(*this, form9Vars)->exec();
    form9_.unload();
}

void App::orologio(bool acceso) {
    if (!form1_)
        return;
    if (acceso)
        form1_->Timer1->start();
    else
        form1_->Timer1->stop();
}

bool App::orologioAcceso() const {
    return form1_ && form1_->Timer1->isActive();
}

void App::avversario(bool acceso) {
    if (!form1_)
        return;
    if (acceso)
        form1_->Timer2->start();
    else
        form1_->Timer2->stop();
}

void App::tentativoAvversario() {
    if (form1_)
        opponent::tentativoSuForm1(*form1_, s, statoAvversario);
}

void App::mostraTempoScaduto() {
    // Loaded at the first game end of the run, then only hidden and shown.
    results::Form2* finestra = form2_.load(*this, form2Vars);
    finestra->hide();
    const SoloFinestreModali soloFinestreModali;
    finestra->exec();
}

results::Form2* App::tempoScaduto() const {
    return form2_.get();
}

void App::scaricaRecord() {
    // Unloading a loaded window runs its close steps first.
    if (results::Form4* finestra = form4_.get()) {
        finestra->Form_Unload();
        form4_.unload();
    }
}

void App::mostraRecord(bool modale) {
    scaricaRecord();
    results::Form4* finestra = form4_.load(*this, form4Vars);
    if (modale)
        finestra->exec();
    else
        finestra->show();
}

results::Form4* App::record() const {
    return form4_.get();
}

void App::mostraInformazioni() {
    form3_.unload();
    form3_.load(*this)->show();
}

menus::Form3* App::informazioni() const {
    return form3_.get();
}
} // namespace app
