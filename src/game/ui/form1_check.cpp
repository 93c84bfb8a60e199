// The main window's word check: the submitted word's outcome mapped to its
// sound, notice and dialog, and the scoring.

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "game/word_check.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/pointer.h"
#include "shared/dictionary_file.h"
#include "shared/score.h"
#include "shared/suona.h"
#include "shared/vocabulary.h"

namespace game {

void Form1::Command2_Click() {
    shared::Veldrin1& s = app_.s;
    // A second submission while a check waits in a yield is ignored.
    if (vars.verificaInCorso)
        return;
    // An opponent lookup waiting in a yield loses its file and answers BUSY.
    platform::closeAll();
    vars.verificaInCorso = true;
    struct Fine {
        bool& flag;
        ~Fine() { flag = false; }
    } fine{vars.verificaInCorso};

    auto frecciaSchermo = [] { platform::setScreenPointer(platform::Pointer::Arrow); };

    s.parolaInserita = parolaDaVerificare(Label1->text());
    platform::setScreenPointer(platform::Pointer::Hourglass);
    const QString& parola = s.parolaInserita;
    const qint32 l = static_cast<qint32>(parola.size());
    const auto inList1 = [this](const QString& w) { return inLista(List1, w); };
    const auto inList2 = [this](const QString& w) { return inLista(List2, w); };

    if (const std::optional<EsitoParola> esito = esitoSenzaLessico(parola, inList1, inList2)) {
        frecciaSchermo();
        if (const std::optional<Rifiuto> r = rifiuto(*esito, parola, s.nomeLingua)) {
            shared::Suona(r->suono);
            app_.avvisa(r->intestazione, r->titolo, r->testo);
            if (r->cancellaParola)
                Command1_Click();
        }
        return;
    }

    // The scan shows the hourglass on this window too, until it ends.
    platform::setWindowPointer(this, platform::Pointer::Hourglass);
    const qint32 partitaDellaParola = vars.partita;
    const EsitoParola esito =
        cercaNelLessico(s, parola, [&] { return vars.partita != partitaDellaParola; });
    platform::setWindowPointer(this, platform::Pointer::Arrow);
    frecciaSchermo();
    // Every file was closed under the scan (an editor opened), or the game
    // the word was submitted in has ended: the word is dropped.
    if (esito == EsitoParola::Interrotta)
        return;

    if (esito == EsitoParola::Sconosciuta) {
        shared::Suona(QStringLiteral("perdi.wav"));
        app_.mostraAccettazione();
        if (s.sceltaParola == shared::SceltaParola::NonInserire) {
            AzzeraParola();
            return;
        }
        platform::closeAll();
        shared::aggiungiVocabolario(s.lingua, parola);
        // Inserted without points, or the game ended while the dialog was
        // open: the word goes into the vocabulary but scores nothing.
        if (s.sceltaParola == shared::SceltaParola::InserisciSenzaPunti ||
            vars.partita != partitaDellaParola) {
            AzzeraParola();
            return;
        }
    }

    const qint32 punti = shared::punteggioParola(l);
    s.punteggio += punti;
    shared::Suona(QStringLiteral("vinci.wav"));
    app_.avvisa(
        QStringLiteral("BENE!"), QStringLiteral("Complimenti, parola accettata!"),
        QStringLiteral("Complimenti la parola è presente nel dizionario, verranno aggiunti:") +
            QString::number(punti) + QStringLiteral(" punti"));
    Label10->setText(QString::number(s.punteggio));
    aggiungiInLista(List1, platform::lcase(parola));
    AzzeraParola();
}

void Form1::aggiungiInLista(QListWidget* lista, const QString& parola) {
    lista->addItem(parola);
    lista->setCurrentRow(lista->count() - 1);
}

bool Form1::inLista(const QListWidget* lista, const QString& parola) {
    // Indexes 0 up to the count: the one past the end reads empty.
    for (int i = 0; i <= lista->count(); ++i) {
        const QString voce = i < lista->count() ? lista->item(i)->text() : QString();
        if (voce == parola)
            return true;
    }
    return false;
}

} // namespace game
