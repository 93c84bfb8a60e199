#include "editors/ui/word_list_model.h"

namespace editors {

namespace {

// A view lays out the whole text of every row it draws, at every paint: a
// hand-edited line of megabytes would hold the window for seconds. No box
// shows more than the start of a word, so the views get that much of it,
// with an ellipsis, and still draw a long word cut at their edge.
constexpr qsizetype kCaratteriMostrati = 256;

QString mostrata(const QString& parola) {
    if (parola.size() <= kCaratteriMostrati)
        return parola;
    return parola.left(kCaratteriMostrati) + QChar(0x2026);
}

} // namespace

ModelloParole::ModelloParole(const ListaParole& lista, QObject* parent)
    : QAbstractListModel(parent), lista_(lista) {}

int ModelloParole::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : righe_;
}

QVariant ModelloParole::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mostrata(lista_.at(index.row()));
    case Qt::EditRole:
        return lista_.at(index.row());
    default:
        return {};
    }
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
