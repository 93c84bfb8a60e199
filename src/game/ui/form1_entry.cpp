// The main window's word entry: pressing dice, the drawn path, clearing.

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "game/word_entry.h"
#include "platform/services.h"
#include "platform/ui/pictures.h"
#include "shared/board.h"
#include "shared/suona.h"

namespace game {

namespace {

// The first die of a word shows a dot at its centre.
void segnaInizio(Dado* dado) {
    dado->line1.x1 = dado->line1.x2 = dado->width() / 2.0;
    dado->line1.y1 = dado->line1.y2 = dado->height() / 2.0;
    dado->update();
}

// A later die and the one before it each draw their half of the segment
// between them, from the centre to the edge facing the other, in the scale
// of the new die.
void disegnaPasso(Dado* dado, int nuovo, Dado* prima, int precedente) {
    const double sw = dado->width();
    const double sh = dado->height();
    const shared::PassoPercorso passo = shared::passoPercorso(precedente, nuovo, sw, sh);
    dado->line1.x2 = passo.xNuovo;
    dado->line1.y2 = passo.yNuovo;
    prima->line2.x2 = passo.xPrecedente;
    prima->line2.y2 = passo.yPrecedente;
    prima->line2.x1 = sw / 2;
    prima->line2.y1 = sh / 2;
    dado->line1.x1 = sw / 2;
    dado->line1.y1 = sh / 2;
    // The previous die may be in the hidden half of its blink.
    prima->line1.visibile = true;
    prima->update();
    dado->update();
}

} // namespace

void Form1::Picture1_MouseDown(int index, int button) {
    shared::Veldrin1& s = app_.s;
    // A press while no game runs starts one and does nothing else.
    if (!Timer1->isActive()) {
        StartPartita();
        menuNuovo_Click();
        return;
    }
    Dado* dado = Picture1[static_cast<size_t>(index)];
    if (button == 2) {
        dado->setPicture(platform::loadPicture(giraDadoDelTavolo(s, index)));
        shared::Suona(QStringLiteral("SND0230.wav"));
        return;
    }
    const Pressione pressione = premiDado(s, index);
    if (pressione.esito == EsitoPressione::GiaUsato) {
        platform::sound().beep();
        return;
    }
    // The press sound comes before the adjacency test.
    shared::Suona(QStringLiteral("SND0002.wav"));
    if (pressione.esito == EsitoPressione::NonAdiacente) {
        platform::sound().beep();
        app_.avvisa(QStringLiteral("OOPS!"), QStringLiteral("Lettera non adiacente"),
                    QStringLiteral("Attenzione : La lettera deve essere adiacente a quella "
                                   "cliccata in precedenza! Per scrivere una nuova parola "
                                   "cliccare il pulsante <Azzera>"));
        return;
    }
    const int p = pressione.precedente;
    if (p == -1)
        segnaInizio(dado);
    else
        disegnaPasso(dado, index, Picture1[static_cast<size_t>(p)], p);
    Label1->setText(s.parolaComposta);
}

void Form1::Picture1_KeyPress(int, int keyAscii) {
    if (keyAscii == 13)
        Command2_Click();
    if (keyAscii == 27)
        Command1_Click();
}

void Form1::Command1_Click() {
    shared::Suona(QStringLiteral("COLLAPSE.WAV"));
    AzzeraParola();
}

} // namespace game
