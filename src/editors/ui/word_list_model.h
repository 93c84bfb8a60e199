#pragma once
// A sorted word list as the rows of a list box or a combo box. The editors'
// core changes the list itself and reports where; the model then tells the
// views about that one row, or about a whole new list, so a dictionary
// block of many thousand words is never laid out again word by word.

#include "editors/word_list.h"

#include <QAbstractListModel>

namespace editors {

class ModelloParole : public QAbstractListModel {
    Q_OBJECT
public:
    // Shows no rows until the first ricarica().
    explicit ModelloParole(const ListaParole& lista, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The word as edited (Qt::EditRole); as shown (Qt::DisplayRole), a word
    // longer than any box can show is cut to its first few hundred letters.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The list was replaced (or emptied) as a whole.
    void ricarica();
    // A word entered the list at `indice`.
    void rigaInserita(qsizetype indice);
    // The word at `indice` left the list.
    void rigaRimossa(qsizetype indice);

private:
    const ListaParole& lista_;
    // The rows the views know of: the list has changed already when the
    // model hears of it, and the views must see the old count until told.
    int righe_ = 0;
};

} // namespace editors
