#include "editors/word_list.h"

#include <gtest/gtest.h>

using editors::ListaParole;

namespace {

TEST(ListaParole, InsertsInOrderOfCharacterCodes) {
    ListaParole lista;
    struct Passo {
        QString parola;
        qsizetype indice;
    };
    // Upper case before lower case and an empty entry first: the order of the
    // codes, not of a dictionary.
    const Passo passi[] = {{"MARE", 0}, {"CASA", 0}, {"ZETA", 2}, {"MARE", 2},
                           {"", 0},     {"casa", 5}, {"ALA", 1},  {"ÀLA", 7}};
    for (const Passo& p : passi)
        EXPECT_EQ(lista.inserisci(p.parola), p.indice) << p.parola.toStdString();
    EXPECT_EQ(lista.parole(),
              QStringList({"", "ALA", "CASA", "MARE", "MARE", "ZETA", "casa", "ÀLA"}));
}

TEST(ListaParole, FindsExactlyAndRemovesByIndex) {
    ListaParole lista(QStringList{"ORO", "ALA", "ORO", "CASA"});
    EXPECT_EQ(lista.parole(), QStringList({"ALA", "CASA", "ORO", "ORO"}));
    EXPECT_EQ(lista.trova("ORO"), 2);
    EXPECT_EQ(lista.trova("oro"), -1);
    EXPECT_EQ(lista.trova("OR"), -1);
    EXPECT_EQ(lista.trova("ZZZ"), -1);
    EXPECT_TRUE(lista.contiene("ALA"));

    EXPECT_EQ(lista.at(4), QString()); // one past the last reads empty
    EXPECT_EQ(lista.at(-1), QString());
    lista.rimuovi(4);
    lista.rimuovi(-1);
    EXPECT_EQ(lista.count(), 4);
    lista.rimuovi(0);
    EXPECT_EQ(lista.parole(), QStringList({"CASA", "ORO", "ORO"}));
}

} // namespace
