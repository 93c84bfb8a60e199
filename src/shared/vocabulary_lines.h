#pragma once
// The lines of a personal vocabulary held in memory for lookups that take
// the same time whatever the file's size. A line is matched as the
// line-by-line reading matches it: upper-cased, not trimmed, and an empty
// line matches nothing.

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <vector>

namespace shared {

class RigheVocabolario {
public:
    // The lines of a whole file's bytes, split as platform::lineInput splits
    // them (at LF, a CR before it dropped, the last line may lack its end).
    void carica(QByteArray contenuto);
    // One line more, its bytes without a line end (a LF inside refuses it:
    // false, nothing added).
    bool aggiungi(QByteArrayView riga);
    bool contiene(const QString& parola) const;
    void svuota();

    // Bytes held, for the limit on what stays in memory.
    qsizetype dimensione() const { return testo_.size(); }

private:
    // A line's place in testo_ (plus one; 0 is a free slot) and its hash,
    // which both places the slot and spares looking at the text of lines
    // that only share the slot.
    struct Posto {
        quint32 posizione = 0;
        quint32 hash = 0;
    };

    void inserisci(quint32 posizione, quint32 hash);
    qsizetype trova(const char* parola, qsizetype lunghezza, quint32 hash) const;
    void ingrandisci(size_t capienza);

    // Every line upper-cased and ended by LF, one after another.
    QByteArray testo_;
    // Open addressing over the lines, each held once.
    std::vector<Posto> posti_;
    size_t occupati_ = 0;
    // Lines whose upper case leaves the 8-bit set (a Latin-1 y with
    // diaeresis or micro sign), kept as text.
    QSet<QString> altre_;
};

// The same match for a file read piece by piece, holding no line: for a
// file too large to keep in memory.
class CercaRiga {
public:
    explicit CercaRiga(const QString& parola) : parola_(parola) {}
    // Takes the next piece of the file; false once the line is found.
    bool prendi(QByteArrayView pezzo);
    // Whether a line matched, the end of the file reached.
    bool trovata();

private:
    void fineRiga();

    QString parola_;
    bool trovata_ = false;
    qsizetype lunghezza_ = 0; // bytes of the current line so far
    bool uguale_ = true;      // its first bytes match the word so far
    char ultimo_ = 0;
};

} // namespace shared
