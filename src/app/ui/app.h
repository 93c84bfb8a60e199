#pragma once
// The application object: owns the shared state, the variables of every
// window and the single instance of every window. Windows reach each other
// only through its verbs.

#include "editors/ui/form5.h"
#include "editors/ui/form9.h"
#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "game/ui/form8.h"
#include "opponent/walk.h"
#include "platform/ui/window_slot.h"
#include "results/high_scores.h"
#include "results/run_statistics.h"

#include <memory>

namespace game {
class Form6;
}
namespace results {
class Form2;
class Form4;
} // namespace results
namespace menus {
class Form3;
}

namespace app {

class App : public game::Applicazione {
public:
    // `cartellaProgramma` is the program folder, which start-up makes the
    // current directory. Installs the sound item's tick as the switch of
    // every sound.
    explicit App(QString cartellaProgramma);
    ~App() override;

    // The windows' own variables, which outlive their unloading.
    game::Form1Vars form1Vars;
    game::Form8Vars form8Vars;
    results::StatoForm2 form2Vars;
    results::TabellaRecord form4Vars;
    editors::Form5Vars form5Vars;
    editors::StatoDizionario form9Vars;
    // The opponent's direction, rejected candidates and running attempt.
    opponent::StatoAvversario statoAvversario;

    // The main window, created and loaded on first use; principale() is
    // null until then.
    game::Form1& form1();
    game::Form1* principale() const { return form1_.get(); }

    QString nomeGiocatore() const override;
    QString etichettaPunteggioGiocatore() const override;
    QString etichettaPunteggioAvversario() const override;
    std::array<bool, 4> livelliSpuntati() const override;
    void abilitaPrincipale(bool abilitata) override;
    void puntatoreMano() const override;

    void mostraAvviso(bool modale) override;
    void scaricaAvviso() override;
    game::Form8* avviso() const override;

    void mostraAccettazione() override;
    game::Form6* accettazione() const;

    void orologio(bool acceso) override;
    bool orologioAcceso() const override;
    void avversario(bool acceso) override;
    void tentativoAvversario() override;

    void mostraTempoScaduto() override;
    results::Form2* tempoScaduto() const;
    void scaricaRecord() override;
    void mostraRecord(bool modale) override;
    results::Form4* record() const;
    void mostraEditorVocabolario() override;
    void mostraEditorDizionario() override;
    void mostraInformazioni() override;
    menus::Form3* informazioni() const;
    // The editor windows while they show; null otherwise.
    editors::Form5* editorVocabolario() const { return form5_.get(); }
    editors::Form9* editorDizionario() const { return form9_.get(); }

private:
    std::unique_ptr<game::Form1> form1_;
    platform::WindowSlot<game::Form8> form8_;
    platform::WindowSlot<game::Form6> form6_;
    platform::WindowSlot<results::Form2> form2_;
    platform::WindowSlot<results::Form4> form4_;
    platform::WindowSlot<menus::Form3> form3_;
    platform::WindowSlot<editors::Form5> form5_;
    platform::WindowSlot<editors::Form9> form9_;
};

} // namespace app
