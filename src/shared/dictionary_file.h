#pragma once
// The main dictionary "SLESSICO.<lingua>" and the name of the personal
// vocabulary "VeldPriv.<lingua>".
//
// Dictionary layout (1-based byte positions):
//   1..199   banner, printable ASCII, no line end
//   200      0
//   201..408 index: 13 slots of 16 bytes, lengths 3..15; each slot holds the
//            start (the first byte of the block) and the end (the byte after
//            its last word) as right-aligned decimal text in 8 bytes, or 16
//            zero bytes for a length without words
//   409..439 0
//   440..    blocks of fixed-length upper-case records, lengths in increasing
//            order, each block sorted by byte value, no separators

#include "shared/veldrin1.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace shared {

constexpr int kTestataLunghezza = 199;
constexpr qint64 kInizioIndice = 201;
constexpr int kSlotLunghezza = 16;
constexpr int kCampoLunghezza = 8;
constexpr qint64 kFineIndice = kInizioIndice + kSlotLunghezza * 13 - 1; // 408
constexpr qint32 kInizioParole = 440;
// An index field holds a leading blank and at most 7 digits.
constexpr qint32 kPosizioneMassima = 9'999'999;

QString nomeDizionario(int lingua);
QString nomeVocabolario(int lingua);

// The 199-character banner at the head of every dictionary.
QString testataDizionario();

// The 1-based position of the index slot of a word length (its start field;
// the end field follows 8 bytes later).
constexpr qint64 posizioneSlot(int lunghezza) {
    return kInizioIndice + kSlotLunghezza * (lunghezza - kMinLunghezza);
}

// The number an index field holds: blanks and zero bytes are ignored, other
// text gives its leading numeric part, rounded with halves to the even
// neighbour. Never raises: a value outside 32 bits reads 0.
qint32 campoIndice(const QByteArray& campo);

// A position as an index field: one leading blank and the digits,
// right-aligned in 8 bytes. Empty for a position outside 1..9,999,999.
QByteArray campoPosizione(qint32 posizione);

// The 16 bytes of an index slot. A length without words (end == start) gives
// 16 zero bytes; a position that does not fit in a field gives an empty array.
QByteArray slotIndice(qint32 inizio, qint32 fine);

// Reads the index of the dictionary open for byte access as `numeroFile`:
// inizio = the start field, numero = (end - start) rounded to a whole number,
// then divided by L and truncated toward zero; a difference outside 32 bits
// gives 0. A truncated file reads as zeros past its end. Raises what the file table
// raises (52 when the number is not open).
void leggiIndice(int numeroFile, LengthArray& inizio, LengthArray& numero);

// How many records of a block of `numero` records of `lunghezza` bytes from
// `inizio` lie wholly inside the word area of a file of `lunghezzaFile` bytes:
// all of them for an intact block, the leading ones for a block that a
// truncated file cuts short, 0 for a block that starts outside the word area
// or past the end. Readers read only these records, so a corrupt index never
// sends a read outside the file and a cut record never matches.
qint32 recordNelFile(qint32 inizio, qint32 numero, int lunghezza, qint64 lunghezzaFile);

// Builds a dictionary file in memory, one length at a time, in the order the
// dictionary editor writes it. Until the first word it holds the banner, the
// zero byte and 13 empty slots (408 bytes).
class ImpaginatoreDizionario {
public:
    ImpaginatoreDizionario();

    // Appends the block of length `lunghezza`, its words in the given order;
    // entries of another length are left out. Lengths must come in
    // increasing order. False (and nothing changed) for a length out of
    // order or when a position would not fit in an index field.
    bool aggiungiBlocco(int lunghezza, const QList<QByteArray>& parole);

    const QByteArray& contenuto() const { return contenuto_; }
    // The position of the next byte a word would take.
    qint64 posizioneScrittura() const { return scrittura_; }

private:
    QByteArray contenuto_;
    qint64 scrittura_ = kInizioParole;
    int ultimaLunghezza_ = kMinLunghezza - 1;
};

// The whole dictionary file for a word list: words of 3 to 15 bytes, each
// length sorted by byte value without duplicates; other lengths are left out.
// Empty when the file would be too large for its index.
QByteArray componiDizionario(const QList<QByteArray>& parole);

} // namespace shared
