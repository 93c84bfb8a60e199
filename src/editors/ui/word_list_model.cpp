#include "editors/ui/word_list_model.h"

namespace editors {

ModelloParole::ModelloParole(const ListaParole& lista, QObject* parent)
    : QAbstractListModel(parent), lista_(lista) {}

int ModelloParole::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : righe_;
}

QVariant ModelloParole::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return lista_.at(index.row());
}

void ModelloParole::ricarica() {
    beginResetModel();
    righe_ = static_cast<int>(lista_.count());
    endResetModel();
}

void ModelloParole::rigaInserita(qsizetype indice) {
    const int riga = static_cast<int>(indice);
    if (riga < 0 || riga > righe_)
        return ricarica();
    beginInsertRows({}, riga, riga);
    ++righe_;
    endInsertRows();
}

void ModelloParole::rigaRimossa(qsizetype indice) {
    const int riga = static_cast<int>(indice);
    if (riga < 0 || riga >= righe_)
        return ricarica();
    beginRemoveRows({}, riga, riga);
    --righe_;
    endRemoveRows();
}

} // namespace editors
