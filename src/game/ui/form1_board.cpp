// The main window's board: the deal and the clearing of the composed word.

#include "game/deal.h"
#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "game/word_entry.h"
#include "platform/ui/design.h"
#include "platform/ui/pictures.h"

namespace game {

// Clears the composed word where it lives: the shared state, the caption and the dice's path
// lines. The time bar is wiped too, but the next clock tick redraws it from its left edge.
void Form1::AzzeraParola() {
    svuotaParola(app_.s);
    Label1->setText(QString());
    for (Dado* dado : Picture1) {
        dado->line1.collassa(-2);
        dado->line2.collassa(-2);
        dado->update();
    }
    Picture2->cancella();
}

void Form1::LanciaDadi(bool dadi) {
    shared::Veldrin1& s = app_.s;
    if (s.lingua == 0)
        s.lingua = 1;
    AzzeraParola();
    List1->clear();
    List2->clear();
    s.punteggio = 0;
    s.punteggioCPU = 0;
    Label10->setText(QStringLiteral("0"));
    Label11->setText(QStringLiteral("0"));
    Picture2->cancella();
    // The word check remembers this number when its scan starts; a changed number tells it that
    // the word's game has ended.
    ++vars.partita;

    // The count runs on across the passes, so a second pass starts at 25.
    int tiro = 0;
    for (int passata = 0; passata < passateDelLancio(dadi); ++passata) {
        double top = Picture1[0]->y();
        double left = Picture1[0]->x();
        for (int i = 0; i < 25; ++i) {
            Dado* dado = Picture1[static_cast<size_t>(i)];
            QString& nome = s.immaginiDadi[static_cast<size_t>(i)];
            nome = dadoDelLancio(dadi, s.lingua, tiro++);
            dado->setPicture(platform::loadPicture(nome));
            if (i > 0) {
                const Dado* prima = Picture1[static_cast<size_t>(i - 1)];
                // Each die is placed from the one before it: die 4 goes to the right of die 3, and
                // die 5 opens the second row back at die 0's x.
                if (i % 5 != 0) {
                    left += prima->width();
                } else {
                    top += prima->height();
                    left = Picture1[0]->x();
                }
                dado->move(static_cast<int>(left), static_cast<int>(top));
            }
            // Both ends of a line meet outside the die: a die 40 wide gives -20.
            const double mezzaL = -dado->width() / 2.0;
            const double mezzaA = -dado->height() / 2.0;
            for (Linea* linea : {&dado->line1, &dado->line2}) {
                linea->x1 = linea->x2 = mezzaL;
                linea->y1 = linea->y2 = mezzaA;
                linea->colore = platform::kBluMarino;
            }
            dado->update();
        }
    }

    const Dado* primo = Picture1[0];
    const int w = primo->width();
    const int h = primo->height();
    Shape1[0]->setGeometry(primo->x() - 4, primo->y() - 4, 5 * w + 8, 5 * h + 8);
    Shape1[1]->setGeometry(primo->x() + 18, primo->y() + 18, 5 * w + 8, 5 * h + 8);
}

} // namespace game
