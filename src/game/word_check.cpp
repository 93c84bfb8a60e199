/*
 * Sorts a submitted word into one outcome, with the cheap checks before the file reads. The
 * composed text is first normalised, then tested for length and against both found-word lists, and
 * a word that passes goes on to the dictionary and the personal vocabulary. Refusals come from one
 * table, which rifiuto turns into a notice. The shared state is only read here.
 */
#include "game/word_check.h"

#include "game/block_scan.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shared/dictionary_file.h"
#include "shared/dictionary_index.h"
#include "shared/vocabulary.h"

namespace game {

namespace {

// What a refusal's text carries between its two parts.
enum class Inserto { Nessuno, Lingua, Parola };

// One row per refusal; the message is testo, then what inserto selects, then coda.
struct VoceRifiuto {
    EsitoParola esito;
    const char* suono;
    const char* titolo;
    const char* testo;
    Inserto inserto;
    const char* coda;
    bool cancellaParola;
};

// The refusals, in UTF-8.
constexpr VoceRifiuto kRifiuti[] = {
    {EsitoParola::Vuota, "DOOLANE.WAV", "Inserisci una parola!",
     "Formare una parola di senso compiuto cliccando su lettere adiacenti tra di loro "
     "orizzontalmente, verticalmente e diagonalmente, la stessa lettera non può essere usata più "
     "di una volta per comporre la parola. Le parole già trovate (anche dal PC) non possono "
     "ovviamente essere riutilizzate.",
     Inserto::Nessuno, "", false},
    {EsitoParola::TroppoCorta, "SHOOT1.WAV", "Parola troppo corta!",
     "Attenzione: Devi inserire una parola in ", Inserto::Lingua,
     " che deve essere composta almeno da 3 caratteri.", false},
    {EsitoParola::GiaTua, "ROCHAN3.WAV", "Parola già inserita da te!",
     "Hai già precedentemente inserito la parola: ", Inserto::Parola,
     " mi dispiace, punteggio non assegnato.", true},
    {EsitoParola::GiaAvversario, "ROCHAN3.WAV", "Parola già inserita dalla CPU!",
     "Il computer ha già inserito la parola: ", Inserto::Parola,
     " mi dispiace, punteggio non assegnato", true},
};

} // namespace

QString parolaDaVerificare(const QString& composta) {
    // Blanks go before the cut, so they do not use up the ten places: "  abbandonando" becomes
    // "ABBANDONAN".
    return platform::trim(platform::ucase(composta)).left(kMaxParolaGiocatore);
}

std::optional<EsitoParola> esitoSenzaLessico(const QString& parola, const ElencoTrovate& list1,
                                             const ElencoTrovate& list2) {
    // Tested ahead of the length, which an empty word would fail as well and so get the wrong
    // notice.
    if (parola.isEmpty())
        return EsitoParola::Vuota;
    if (parola.size() < shared::kMinLunghezza)
        return EsitoParola::TroppoCorta;
    // The lists hold lower case while the submitted word is upper case; unconverted, it would
    // match nothing.
    const QString minuscola = platform::lcase(parola);
    // A word in both lists counts as the player's own.
    if (list1(minuscola))
        return EsitoParola::GiaTua;
    if (list2(minuscola))
        return EsitoParola::GiaAvversario;
    return std::nullopt;
}

std::optional<Rifiuto> rifiuto(EsitoParola esito, const QString& parola,
                               const QString& nomeLingua) {
    for (const VoceRifiuto& voce : kRifiuti) {
        if (voce.esito != esito)
            continue;
        // For GiaTua and "CASA" the parts join as "...inserito la parola: CASA mi dispiace,
        // punteggio non assegnato."
        QString testo = QString::fromUtf8(voce.testo);
        if (voce.inserto == Inserto::Lingua)
            testo += nomeLingua;
        if (voce.inserto == Inserto::Parola)
            testo += parola;
        testo += QString::fromUtf8(voce.coda);
        return Rifiuto{QString::fromUtf8(voce.suono), QStringLiteral("OOPS!"),
                       QString::fromUtf8(voce.titolo), testo, voce.cancellaParola};
    }
    return std::nullopt;
}

EsitoParola cercaNelLessico(const shared::Veldrin1& s, const QString& parola,
                            const std::function<bool()>& superata) {
    const QString nome = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        platform::messages().show(shared::messaggioDizionarioMancante(s.lingua));
        platform::endProgram(1);
    }
    // The length picks the block: "CASA" uses entry 4 of both tables. The word must therefore have
    // passed parolaDaVerificare and esitoSenzaLessico, which bound its length.
    const int l = static_cast<int>(parola.size());
    // Closed on every path, unless a close of every file during the scan's
    // yields took it already.
    const platform::OpenFileNumber file(nome, platform::FileMode::Binary);
    // The word is the one taken at the start, whatever the board does
    // during the scan's yields.
    const EsitoScansione scansione = scansioneBlocco(file.number(), platform::toAnsi(parola),
                                                     s.inizioLunghezza[l], s.numeroParole[l]);
    // Comes before the test for a match, so a word found after its game ended still gives
    // Interrotta.
    if (scansione == EsitoScansione::Interrotta || superata())
        return EsitoParola::Interrotta;
    if (scansione == EsitoScansione::Trovata)
        return EsitoParola::NelDizionario;
    // Reached only on a miss, so a word held by both counts as NelDizionario.
    return shared::vocabolarioContiene(s.lingua, parola) ? EsitoParola::NelVocabolario
                                                         : EsitoParola::Sconosciuta;
}

} // namespace game
