/*
 * Reads and composes the dictionary file: a text header, an index with a start and an end for each
 * word length, then blocks of fixed-length words. Positions count from 1, and an end is the
 * position just after the block, so the word count is the difference divided by the length.
 * componiDizionario sorts the words into blocks and passes them to ImpaginatoreDizionario in
 * rising length; leggiIndice and recordNelFile serve the readers.
 */
#include "shared/dictionary_file.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace shared {

QString nomeDizionario(int lingua) {
    return QStringLiteral("SLESSICO.") + QString::number(lingua);
}

QString nomeVocabolario(int lingua) {
    return QStringLiteral("VeldPriv.") + QString::number(lingua);
}

QString testataDizionario() {
    QString testata = QStringLiteral(
        "Il Verbagora - dizionario principale. Indice per lunghezza delle parole (da 3 a 15 "
        "lettere) dal byte 201, parole a lunghezza fissa dal byte 440.");
    // The last argument also cuts a longer text, so the index after it cannot shift.
    return testata.leftJustified(kTestataLunghezza, QLatin1Char(' '), true);
}

namespace {

// The number an index field holds, not yet rounded. A slot never written is
// all zero bytes; read them as blanks.
double valoreCampo(const QByteArray& campo) {
    QByteArray testo = campo;
    testo.replace('\0', ' ');
    return platform::val(platform::fromAnsi(testo));
}

// Rounded with halves to the even neighbour; 0 outside 32 bits.
qint32 intero(double valore) {
    constexpr double kMinimo = static_cast<double>(std::numeric_limits<qint32>::min()) - 0.5;
    constexpr double kMassimo = static_cast<double>(std::numeric_limits<qint32>::max()) + 0.5;
    if (!std::isfinite(valore) || valore < kMinimo || valore > kMassimo)
        return 0;
    try {
        // The limits let 2147483647.5 through, which rounds to the even 2147483648 and no longer
        // fits; the catch turns that overflow into 0.
        return platform::clng(valore);
    } catch (const platform::RuntimeError&) {
        return 0;
    }
}

} // namespace

qint32 campoIndice(const QByteArray& campo) {
    return intero(valoreCampo(campo));
}

QByteArray campoPosizione(qint32 posizione) {
    if (posizione < 1 || posizione > kPosizioneMassima)
        return {};
    const QByteArray cifre = ' ' + QByteArray::number(posizione);
    return cifre.rightJustified(kCampoLunghezza, ' ');
}

QByteArray slotIndice(qint32 inizio, qint32 fine) {
    // An empty block is stored as zero bytes, which read back as start 0 and count 0.
    if (inizio == fine)
        return QByteArray(kSlotLunghezza, '\0');
    const QByteArray a = campoPosizione(inizio);
    const QByteArray b = campoPosizione(fine);
    if (a.isEmpty() || b.isEmpty())
        return {};
    return a + b;
}

void leggiIndice(int numeroFile, LengthArray& inizio, LengthArray& numero) {
    for (int l = kMinLunghezza; l <= kMaxLunghezza; ++l) {
        const qint64 slot = posizioneSlot(l);
        const qint32 start = campoIndice(platform::getBytes(numeroFile, slot, kCampoLunghezza));
        const double fine =
            valoreCampo(platform::getBytes(numeroFile, slot + kCampoLunghezza, kCampoLunghezza));
        inizio[l] = start;
        // The end is rounded only as part of the difference, so a hand-edited
        // fractional end counts as (end - start) rounded, then divided.
        numero[l] = intero(fine - start) / l;
    }
}

qint32 recordNelFile(qint32 inizio, qint32 numero, int lunghezza, qint64 lunghezzaFile) {
    if (numero <= 0 || lunghezza <= 0 || inizio < kInizioParole || inizio > lunghezzaFile)
        return 0;
    // The + 1 includes the start byte itself. In a file of 472 bytes, a block of length 5 from 440
    // has 33 bytes left, hence 6 whole records even if the index says 10.
    const qint64 interi = (lunghezzaFile - inizio + 1) / lunghezza;
    return static_cast<qint32>(std::min<qint64>(numero, interi));
}

ImpaginatoreDizionario::ImpaginatoreDizionario()
    : contenuto_(platform::toAnsi(testataDizionario())) {
    contenuto_.append(QByteArray(static_cast<qsizetype>(kFineIndice) - kTestataLunghezza, '\0'));
}

// Blocks must come in rising length, with their words already sorted. A refused block leaves the
// contents and the write position unchanged.
bool ImpaginatoreDizionario::aggiungiBlocco(int lunghezza, const QList<QByteArray>& parole) {
    if (lunghezza < kMinLunghezza || lunghezza > kMaxLunghezza || lunghezza <= ultimaLunghezza_)
        return false;
    const qint64 voci =
        std::count_if(parole.begin(), parole.end(),
                      [lunghezza](const QByteArray& p) { return p.size() == lunghezza; });
    // Added up in 64 bits so the limit is tested before the narrowing casts below. Four words of
    // length 3 from 440 end at 452.
    const qint64 fine = scrittura_ + voci * lunghezza;
    if (fine > kPosizioneMassima)
        return false;
    ultimaLunghezza_ = lunghezza;
    if (voci == 0)
        return true; // its slot keeps its zero bytes

    // The gap before the first word is filled only once there is a word, so a dictionary without
    // words ends with its index.
    const qint64 zeri = kInizioParole - 1;
    if (contenuto_.size() < zeri)
        contenuto_.resize(zeri, '\0');
    contenuto_.reserve(static_cast<qsizetype>(fine - 1));
    for (const QByteArray& parola : parole) {
        if (parola.size() == lunghezza)
            contenuto_.append(parola);
    }
    const QByteArray slot = slotIndice(static_cast<qint32>(scrittura_), static_cast<qint32>(fine));
    // The slot is overwritten in place; the - 1 turns a file position into an array offset.
    contenuto_.replace(static_cast<qsizetype>(posizioneSlot(lunghezza) - 1), kSlotLunghezza, slot);
    scrittura_ = fine;
    return true;
}

QByteArray componiDizionario(const QList<QByteArray>& parole) {
    std::array<QList<QByteArray>, kMaxLunghezza - kMinLunghezza + 1> blocchi;
    for (const QByteArray& parola : parole) {
        // Words of other lengths are dropped without an error.
        if (parola.size() >= kMinLunghezza && parola.size() <= kMaxLunghezza)
            blocchi[static_cast<size_t>(parola.size() - kMinLunghezza)].append(parola);
    }
    // Byte order, as the lookups' comparisons expect it.
    const auto perByte = [](const QByteArray& a, const QByteArray& b) {
        // Reads a.size() bytes from both words, which is valid only because a block holds words of
        // one length. Bytes compare unsigned, so accented letters follow the plain ones.
        return std::memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) < 0;
    };
    ImpaginatoreDizionario impaginatore;
    for (int l = kMinLunghezza; l <= kMaxLunghezza; ++l) {
        QList<QByteArray>& blocco = blocchi[static_cast<size_t>(l - kMinLunghezza)];
        std::sort(blocco.begin(), blocco.end(), perByte);
        // Removes neighbouring duplicates only, so it relies on the sort before it.
        blocco.erase(std::unique(blocco.begin(), blocco.end()), blocco.end());
        if (!impaginatore.aggiungiBlocco(l, blocco))
            return {};
    }
    return impaginatore.contenuto();
}

} // namespace shared
