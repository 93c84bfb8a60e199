/*
 * Builds the main window on first use, and the notice and acceptance dialogs afresh at each
 * showing.
 */
#include "game/ui/app.h"

#include "game/ui/form1.h"
#include "game/ui/form6.h"
#include "game/ui/form8.h"

namespace game {

namespace {
App* current = nullptr;
}

App::App(QString cartella) : cartellaProgramma(std::move(cartella)) { current = this; }

App::~App() {
    form8_.unload();
    form6_.unload();
    form1_.reset();
    if (current == this)
        current = nullptr;
}

// Needs a living App, since the destructor clears current.
App& App::instance() { return *current; }

Form1& App::form1() {
    if (!form1_) {
        form1_ = std::make_unique<Form1>(*this);
        // form1_ is already set, so form1() called during loading returns this window.
        form1_->Form_Load();
    }
    return *form1_;
}

void App::mostraAvviso(bool modale) {
    // Empties the slot first, since load would otherwise return the old notice.
    form8_.unload();
    Form8* avviso = form8_.load(*this);
    if (modale)
        avviso->exec();
    else
        avviso->show();
}

void App::scaricaAvviso() { form8_.unload(); }

Form8* App::avviso() const { return form8_.get(); }

void App::mostraAccettazione() {
    form6_.unload();
    form6_.load(*this)->exec();
}

Form6* App::accettazione() const { return form6_.get(); }

} // namespace game
