#pragma once
// Views of the dictionary editor's load and rewrite that show nothing: for
// the tests and benchmarks that run the editor's core without its window.

#include "editors/dictionary_editor.h"
#include "editors/dictionary_rewrite.h"

class VistaCaricamentoMuta : public editors::VistaCaricamento {
public:
    void clessidra(bool) override {}
    void barraVuota() override {}
    void barra(qint32, qint32) override {}
    void listaCaricata(int) override {}
};

class VistaRiscritturaMuta : public editors::VistaRiscrittura {
public:
    void comandiAttivi(bool) override {}
    void stato(const QString&) override {}
    void conteggio(int, const QString&) override {}
    void pulisciBarra() override {}
    void barra(qint32, qint32) override {}
};
