#include "shared/vocabulary.h"

#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "shared/dictionary_file.h"

namespace shared {

namespace {

// Runs `leggi` on the vocabulary open as text, closing it even when a read
// raises. Returns false when there is no vocabulary file.
template <class F> bool conVocabolario(int lingua, F&& leggi) {
    const QString nome = nomeVocabolario(lingua);
    if (!platform::fileExists(nome))
        return false;
    const int numero = platform::freeFile();
    platform::openFile(numero, nome, platform::FileMode::Input);
    try {
        leggi(numero);
    } catch (...) {
        platform::closeFile(numero);
        throw;
    }
    platform::closeFile(numero);
    return true;
}

} // namespace

bool vocabolarioContiene(int lingua, const QString& parola) {
    bool trovata = false;
    conVocabolario(lingua, [&](int numero) {
        while (!trovata && !platform::atEnd(numero)) {
            const QString riga = platform::lineInput(numero);
            trovata = !riga.isEmpty() && platform::ucase(riga) == parola;
        }
    });
    return trovata;
}

QStringList leggiVocabolario(int lingua) {
    QStringList righe;
    conVocabolario(lingua, [&](int numero) {
        while (!platform::atEnd(numero))
            righe.append(platform::ucase(platform::lineInput(numero)));
    });
    return righe;
}

} // namespace shared
