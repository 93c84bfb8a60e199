#pragma once
// The player's scan of one length block of the dictionary.

#include <QByteArray>
#include <QtGlobal>

namespace game {

enum class EsitoScansione { Trovata, NonTrovata, Interrotta };

// Reads the `numero` records of parola.size() bytes from the 1-based position
// `inizio` of the dictionary open for byte access as `numeroFile`, yielding
// to the event loop before every record; stops at the first record equal to
// `parola`. A count of 0 or less, or a block that does not lie inside the
// file, reads nothing. When the file is taken away during a yield (every
// file closed by another command), the scan ends as Interrotta. Other errors
// propagate.
EsitoScansione scansioneBlocco(int numeroFile, const QByteArray& parola, qint32 inizio,
                               qint32 numero);

} // namespace game
