// "&Ricrea dizionario": the dictionary rewritten from the editor's lists,
// its progress shown in the status line, the bar and the count labels.

#include "editors/ui/form9.h"

#include "game/ui/applicazione.h"
#include "platform/errors.h"
#include "platform/services.h"

namespace editors {

// Shows the progress of the dictionary rewrite in the window: riscriviDizionario does the work and
// calls this class, which passes each call on to the form's widgets. Command4_Click creates the
// view on its stack, supplies the question box as a callback and acts on the result once the
// rewrite returns. The view keeps a plain reference to the form, so it must not outlive the
// handler.
class Form9::DisegnoRiscrittura final : public VistaRiscrittura {
public:
    explicit DisegnoRiscrittura(Form9& f) : f_(f) {}
    void comandiAttivi(bool attivi) override {
        for (QWidget* w : {static_cast<QWidget*>(f_.Command1), static_cast<QWidget*>(f_.Command2),
                           static_cast<QWidget*>(f_.Command3), static_cast<QWidget*>(f_.Command4),
                           static_cast<QWidget*>(f_.Command5), static_cast<QWidget*>(f_.Text1)})
            w->setEnabled(attivi);
    }
    void stato(const QString& testo) override { f_.Label3->setText(testo); }
    void conteggio(int k, const QString& testo) override { f_.Label2[k]->setText(testo); }
    void pulisciBarra() override { f_.Picture1->pulisci(); }
    void barra(qint32 j, qint32 n) override {
        const auto larghezza = static_cast<float>(f_.Picture1->larghezzaInterna());
        f_.Picture1->riempi(xBarraRiscrittura(j, n, larghezza));
    }

private:
    Form9& f_;
};

void Form9::Command4_Click() {
    DisegnoRiscrittura vista(*this);
    const auto esito = riscriviDizionario(
        app_.s, vars_, vista, [](const QString& testo) { return platform::messages().ask(testo); });
    // Shown ahead of the exit below, so a missing index is explained before the program ends.
    if (!esito.messaggio.isEmpty())
        platform::messages().show(esito.messaggio);
    if (esito.esito == EsitoRiscrittura::IndiceMancante)
        platform::endProgram(1);
}

} // namespace editors
