/*
 * Loads, edits and saves the personal word list. Edits touch only the list in memory;
 * salvaVocabolario writes it back whole, and a new load discards what was not saved.
 * confermaParola yields to the event loop while it scans the dictionary, so a load, a deletion or
 * a save can run in the middle of it; the load counter and the running flag in the shared state
 * let it notice a load or a second check. Messages travel back in the results, and only the length
 * question is asked from here, through a callback.
 */
#include "editors/vocabulary_editor.h"

#include "game/block_scan.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "shared/dictionary_file.h"
#include "shared/vocabulary.h"
#include "shared/word_import.h"

namespace editors {

namespace {

constexpr int kMinParola = 3;
constexpr int kMaxParola = 10; // the entry box's maximum length

Conferma esito(EsitoConferma tipo, const QString& messaggio = {},
               DopoConferma dopo = DopoConferma::LasciaInserimento) {
    Conferma c;
    c.esito = tipo;
    c.messaggio = messaggio;
    c.dopo = dopo;
    return c;
}

// Marks a check as running for as long as it lasts, even when a read raises.
class ConfermaInCorso {
public:
    explicit ConfermaInCorso(StatoVocabolario& stato) : stato_(stato), apertura_(stato.apertura) {
        stato_.confermaInCorso = true;
    }
    ~ConfermaInCorso() {
        // A load in between has started afresh and owns the flag now.
        if (stato_.apertura == apertura_)
            stato_.confermaInCorso = false;
    }
    // A copy's destructor would clear the flag while the check still runs.
    ConfermaInCorso(const ConfermaInCorso&) = delete;
    ConfermaInCorso& operator=(const ConfermaInCorso&) = delete;

    bool finestraRiaperta() const { return stato_.apertura != apertura_; }

private:
    StatoVocabolario& stato_;
    qint32 apertura_;
};

} // namespace

void caricaVocabolario(int lingua, StatoVocabolario& stato) {
    // Tells a check still waiting in a yield that its list is gone. Its guard will then leave the
    // flag alone, so the flag is reset here.
    ++stato.apertura;
    stato.confermaInCorso = false;
    stato.lista.svuota();
    platform::closeAll();
    const QString nome = shared::nomeVocabolario(lingua);
    // Opening for byte access creates a missing file. Anything else under
    // the name is left as it is: a link or a special file reads as missing,
    // so the list starts empty and the save later refuses to write there.
    if (!platform::nameInUse(nome))
        platform::OpenFileNumber(nome, platform::FileMode::Binary).close();
    stato.lista = ListaParole(shared::leggiVocabolario(lingua));
}

Conferma confermaParola(const shared::Veldrin1& s, StatoVocabolario& stato, const QString& testo,
                        const Domanda& chiedi, const std::function<void(bool)>& clessidra) {
    // Enter pressed again while the dictionary is being scanned.
    if (stato.confermaInCorso)
        return esito(EsitoConferma::Interrotta, {}, DopoConferma::Nulla);

    // The dictionary and list searches below compare exactly, so the case is settled first.
    const QString parola = platform::ucase(testo);
    const QString alfabeto = shared::alfabetoLingua(s.lingua);
    // Runs before the length test: a text wrong in both ways gets the character message and no
    // question. An empty text passes through and is caught next.
    for (const QChar c : parola) {
        if (!alfabeto.contains(c))
            return esito(EsitoConferma::CaratteriNonValidi,
                         QStringLiteral("Sono stati utilizzati uno o più caratteri non contemplati "
                                        "dall'alfabeto italiano oppure caratteri numerici!"));
    }
    if (parola.isEmpty())
        return esito(EsitoConferma::Vuota);
    if (parola.size() < kMinParola || parola.size() > kMaxParola) {
        // The word is refused whatever the answer, which only decides where the window goes next.
        const bool continua = chiedi(
            QStringLiteral("La parola deve essere composta da 3 a 10 caratteri, vuoi continuare?"));
        return esito(EsitoConferma::LunghezzaErrata, {},
                     continua ? DopoConferma::RestaInserimento : DopoConferma::LasciaInserimento);
    }

    ConfermaInCorso inCorso(stato);
    // Calling an empty std::function would throw, hence the test.
    const auto puntatore = [&](bool accesa) {
        if (clessidra)
            clessidra(accesa);
    };
    puntatore(true);
    const QString nome = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        Conferma c =
            esito(EsitoConferma::DizionarioMancante,
                  QStringLiteral("Errore 0002: Non trovato file di vocabolario SLESSICO.") +
                      QString::number(s.lingua));
        c.fineProgramma = true;
        return c;
    }
    const int lunghezza = static_cast<int>(parola.size());
    // The word length is itself the index into both tables, and the check above keeps it within 3
    // to 10: CASA uses entry 4.
    const qint32 inizio = s.inizioLunghezza[lunghezza];
    const qint32 numero = s.numeroParole[lunghezza];
    game::EsitoScansione trovata = game::EsitoScansione::NonTrovata;
    {
        // A scan whose file was taken away no longer owns that number: the
        // guard then leaves it to whoever holds it now.
        const platform::OpenFileNumber file(nome, platform::FileMode::Binary);
        // Records are compared as bytes, so the word is converted first. With a start of 101 and 4
        // letters, the third record is read at 101 + 4 * 2 = 109.
        trovata = game::scansioneBlocco(file.number(), platform::toAnsi(parola), inizio, numero);
    }

    // The load counter is tested too, because a scan can reach a normal result although the list
    // was reloaded during one of its yields.
    if (trovata == game::EsitoScansione::Interrotta || inCorso.finestraRiaperta())
        return esito(EsitoConferma::Interrotta, {}, DopoConferma::Nulla);
    puntatore(false);
    if (trovata == game::EsitoScansione::Trovata)
        return esito(EsitoConferma::NelDizionario,
                     QStringLiteral("Parola già inserita nel vocabolario generale!"));
    // Searched after the scan, since a deletion during the yields may have changed the list.
    // Nothing yields between this test and the insert, so the answer still holds there.
    if (stato.lista.contiene(parola))
        return esito(EsitoConferma::NelVocabolario,
                     QStringLiteral("Parola già inserita nel vocabolario personale!"));
    Conferma c = esito(EsitoConferma::Aggiunta);
    c.indice = stato.lista.inserisci(parola);
    return c;
}

Cancellazione cancellaParola(StatoVocabolario& stato, qsizetype selezionata) {
    Cancellazione c;
    ListaParole& lista = stato.lista;
    // On an empty list every index fails this test, so the message depends on whether there was
    // anything to select.
    if (selezionata < 0 || selezionata >= lista.count()) {
        c.messaggio =
            lista.isEmpty()
                ? QStringLiteral("Non ci sono parole da cancellare dal vocabolario privato!")
                : QStringLiteral("Occorre prima selezionare la parola da cancellare!");
        return c;
    }
    lista.rimuovi(selezionata);
    c.rimossa = true;
    // Removing entry 3 selects 2, removing entry 0 selects the new 0; once the list is empty, the
    // selection stays -1.
    if (!lista.isEmpty())
        c.selezione = selezionata > 0 ? selezionata - 1 : 0;
    return c;
}

QString salvaVocabolario(int lingua, const ListaParole& lista) {
    // This also closes the file of a scan waiting in a yield.
    platform::closeAll();
    QByteArray contenuto;
    for (const QString& parola : lista.parole()) {
        contenuto.append(platform::toAnsi(parola));
        contenuto.append("\r\n");
    }
    try {
        platform::rewriteFile(shared::nomeVocabolario(lingua), contenuto);
    } catch (const platform::RuntimeError&) {
        return QStringLiteral("Errore non e' possibile scrivere sul disco nella posizione: ") +
               platform::programFolder() + QStringLiteral(" - Il programma verra' terminato.");
    }
    return {};
}

} // namespace editors
