/*
 * Fills the shared state's word index from the current language's dictionary, or ends the program
 * when that file is absent.
 */
#include "shared/dictionary_index.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/services.h"
#include "shared/dictionary_file.h"

namespace shared {

QString messaggioIndiceMancante(int lingua) {
    return QStringLiteral("Errore fatale! non trovato file di vocabolario: ") +
           nomeDizionario(lingua);
}

QString messaggioDizionarioMancante(int lingua) {
    return QStringLiteral("Errore 0002: Non trovato file di vocabolario ") + nomeDizionario(lingua);
}

void Prendidiz(Veldrin1& s) {
    const QString nome = nomeDizionario(s.lingua);
    if (!platform::fileExists(nome)) {
        platform::messages().show(messaggioIndiceMancante(s.lingua));
        platform::endProgram(1);
    }
    // The number belongs to this scoped object, so it is given back even when leggiIndice raises
    // halfway through.
    const platform::OpenFileNumber file(nome, platform::FileMode::Binary);
    leggiIndice(file.number(), s.inizioLunghezza, s.numeroParole);
}

} // namespace shared
