// The main window's computer opponent: one walk over the board per tick.

#include "opponent/ui/form1_opponent.h"

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"

namespace opponent {

namespace {

// The walk's view of the main window's controls.
class FinestraForm1 : public Finestra {
public:
    explicit FinestraForm1(game::Form1& form) : form_(form) {}

    bool paroleGiocatoreContiene(const QString& parola) const override {
        return game::Form1::inLista(form_.List1, parola);
    }
    bool paroleAvversarioContiene(const QString& parola) const override {
        return game::Form1::inLista(form_.List2, parola);
    }
    void aggiungiParolaAvversario(const QString& parola) override {
        game::Form1::aggiungiInLista(form_.List2, parola);
    }
    void mostraPunteggioAvversario(const QString& testo) override { form_.Label11->setText(testo); }
    void mostraScartate(const QString& testo) override { form_.Label8->setText(testo); }
    qint32 partita() const override { return form_.vars.partita; }

private:
    game::Form1& form_;
};

} // namespace

void tentativoSuForm1(game::Form1& form, shared::Veldrin1& s, StatoAvversario& stato) {
    FinestraForm1 finestra(form);
    tentativo(s, stato, finestra);
}

} // namespace opponent

namespace game {

// The opponent's state belongs to the application, above the main window.
void Form1::Timer2_Timer() {
    app_.tentativoAvversario();
}

} // namespace game
