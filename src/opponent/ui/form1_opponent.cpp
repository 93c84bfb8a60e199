// The main window's computer opponent: one walk over the board per tick.

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"

namespace game {

namespace {

// The walk's view of the main window's controls.
class FinestraForm1 : public opponent::Finestra {
public:
    explicit FinestraForm1(Form1& form) : form_(form) {}

    bool paroleGiocatoreContiene(const QString& parola) const override {
        return Form1::inLista(form_.List1, parola);
    }
    bool paroleAvversarioContiene(const QString& parola) const override {
        return Form1::inLista(form_.List2, parola);
    }
    void aggiungiParolaAvversario(const QString& parola) override {
        Form1::aggiungiInLista(form_.List2, parola);
    }
    void mostraPunteggioAvversario(const QString& testo) override { form_.Label11->setText(testo); }
    void mostraScartate(const QString& testo) override { form_.Label8->setText(testo); }
    qint32 partita() const override { return form_.vars.partita; }

private:
    Form1& form_;
};

} // namespace

void Form1::Timer2_Timer() {
    FinestraForm1 finestra(*this);
    opponent::tentativo(app_.s, vars.avversario, finestra);
}

} // namespace game
