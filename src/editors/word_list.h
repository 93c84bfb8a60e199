#pragma once
// The sorted word list of the two editors: the words in ascending order of
// their character codes, which for the dictionary's 8-bit records is the byte
// order the lookups rely on. Equal words are kept, as a sorted list box keeps
// them. An insert finds its place by binary search, and loading sorts once.

#include <QString>
#include <QStringList>

namespace editors {

class ListaParole {
public:
    ListaParole() = default;
    // The words in any order, sorted once.
    explicit ListaParole(QStringList parole);

    qsizetype count() const { return parole_.size(); }
    bool isEmpty() const { return parole_.isEmpty(); }
    // The entry at `indice`; an index outside the list reads an empty text,
    // as a list box's entry one past the last does.
    const QString& at(qsizetype indice) const;
    const QStringList& parole() const { return parole_; }

    // Sorts `parola` in after the entries equal to it and returns its index.
    qsizetype inserisci(const QString& parola);
    // The index of the first entry equal to `parola` exactly, or -1.
    qsizetype trova(const QString& parola) const;
    bool contiene(const QString& parola) const { return trova(parola) >= 0; }
    // Removes the entry at `indice`; an index outside the list does nothing.
    void rimuovi(qsizetype indice);
    void svuota() { parole_.clear(); }

private:
    QStringList parole_;
};

} // namespace editors
