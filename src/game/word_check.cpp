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

QString parolaDaVerificare(const QString& composta) {
    return platform::trim(platform::ucase(composta)).left(kMaxParolaGiocatore);
}

std::optional<EsitoParola> esitoSenzaLessico(const QString& parola, const ElencoTrovate& list1,
                                             const ElencoTrovate& list2) {
    if (parola.isEmpty())
        return EsitoParola::Vuota;
    if (parola.size() < shared::kMinLunghezza)
        return EsitoParola::TroppoCorta;
    const QString minuscola = platform::lcase(parola);
    if (list1(minuscola))
        return EsitoParola::GiaTua;
    if (list2(minuscola))
        return EsitoParola::GiaAvversario;
    return std::nullopt;
}

EsitoParola cercaNelLessico(const shared::Veldrin1& s, const QString& parola,
                            const std::function<bool()>& superata) {
    const QString nome = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        platform::messages().show(shared::messaggioDizionarioMancante(s.lingua));
        platform::endProgram(1);
    }
    const int l = static_cast<int>(parola.size());
    const int numero = platform::freeFile();
    platform::openFile(numero, nome, platform::FileMode::Binary);
    // The word is the one taken at the start, whatever the board does
    // during the scan's yields.
    const EsitoScansione scansione =
        scansioneBlocco(numero, platform::toAnsi(parola), s.inizioLunghezza[l], s.numeroParole[l]);
    if (scansione == EsitoScansione::Interrotta)
        return EsitoParola::Interrotta; // its file is gone already
    if (superata()) {
        platform::closeFile(numero);
        return EsitoParola::Interrotta;
    }
    EsitoParola esito = EsitoParola::NelDizionario;
    if (scansione != EsitoScansione::Trovata) {
        try {
            esito = shared::vocabolarioContiene(s.lingua, parola) ? EsitoParola::NelVocabolario
                                                                  : EsitoParola::Sconosciuta;
        } catch (...) {
            platform::closeFile(numero);
            throw;
        }
    }
    platform::closeFile(numero);
    return esito;
}

} // namespace game
