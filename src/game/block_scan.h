#pragma once
// The player's scan of one length block of the dictionary.

#include <QByteArray>
#include <QtGlobal>

namespace game {

enum class EsitoScansione { Trovata, NonTrovata, Interrotta };

// Reads the `numero` records of parola.size() bytes from the 1-based position
// `inizio` of the dictionary open for byte access as `numeroFile`, yielding
// to the event loop before every record; stops at the first record equal to
// `parola`. Only records that lie wholly inside the word area of the file
// are read: none for a count of 0 or less or a block outside the file, the
// ones before the cut of a truncated file. When the file is taken away
// during a yield (every file closed by another command), the scan ends as
// Interrotta. Other errors propagate.
EsitoScansione scansioneBlocco(int numeroFile, const QByteArray& parola, qint32 inizio,
                               qint32 numero);

} // namespace game
