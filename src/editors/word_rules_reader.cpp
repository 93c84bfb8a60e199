/*
 * Joins the lines of the rules file into one string with the caller's line ending; an empty file
 * gives an empty string, distinct from no value.
 */
#include "editors/word_rules_reader.h"

#include "platform/files.h"
#include "platform/names.h"

namespace editors {

std::optional<QString> leggiRegole(const QString& fineRiga) {
    const QString nome = QStringLiteral("REGPAROL.TXT");
    if (!platform::fileExists(nome))
        return std::nullopt;
    QString testo;
    const int numero = platform::freeFile();
    platform::openFile(numero, nome, platform::FileMode::Input);
    // The file number is released before a read error travels on.
    try {
        while (!platform::atEnd(numero))
            testo += platform::lineInput(numero) + fineRiga;
    } catch (...) {
        platform::closeFile(numero);
        throw;
    }
    platform::closeFile(numero);
    return testo;
}

} // namespace editors
