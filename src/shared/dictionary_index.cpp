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
    const int numero = platform::freeFile();
    platform::openFile(numero, nome, platform::FileMode::Binary);
    try {
        leggiIndice(numero, s.inizioLunghezza, s.numeroParole);
    } catch (...) {
        platform::closeFile(numero);
        throw;
    }
    platform::closeFile(numero);
}

} // namespace shared
