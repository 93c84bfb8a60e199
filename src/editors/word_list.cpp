#include "editors/word_list.h"

#include <algorithm>

namespace editors {

ListaParole::ListaParole(QStringList parole) : parole_(std::move(parole)) {
    // A dictionary block is sorted already; only a hand-edited file pays
    // for the sort.
    if (!std::is_sorted(parole_.cbegin(), parole_.cend()))
        std::stable_sort(parole_.begin(), parole_.end());
}

const QString& ListaParole::at(qsizetype indice) const {
    static const QString vuota;
    if (indice < 0 || indice >= parole_.size())
        return vuota;
    return parole_.at(indice);
}

qsizetype ListaParole::inserisci(const QString& parola) {
    // Words arrive mostly in order: the end is the usual place.
    if (parole_.isEmpty() || !(parola < parole_.constLast())) {
        parole_.append(parola);
        return parole_.size() - 1;
    }
    const auto posto = std::upper_bound(parole_.cbegin(), parole_.cend(), parola);
    const qsizetype indice = posto - parole_.cbegin();
    parole_.insert(indice, parola);
    return indice;
}

qsizetype ListaParole::trova(const QString& parola) const {
    const auto posto = std::lower_bound(parole_.cbegin(), parole_.cend(), parola);
    if (posto == parole_.cend() || *posto != parola)
        return -1;
    return posto - parole_.cbegin();
}

void ListaParole::rimuovi(qsizetype indice) {
    if (indice >= 0 && indice < parole_.size())
        parole_.removeAt(indice);
}

} // namespace editors
