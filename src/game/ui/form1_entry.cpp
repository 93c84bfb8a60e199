// The main window's word entry: pressing dice, the drawn path, clearing.

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "platform/services.h"
#include "platform/ui/pictures.h"
#include "shared/board.h"
#include "shared/suona.h"

namespace game {

void Form1::Picture1_MouseDown(int index, int button) {
    shared::Veldrin1& s = app_.s;
    const auto n = static_cast<size_t>(index);
    // A press while no game runs starts one and does nothing else.
    if (!Timer1->isActive()) {
        StartPartita();
        menuNuovo_Click();
        return;
    }
    if (s.dadoUsato[n] && button != 2) {
        platform::sound().beep(); // already in the word
        return;
    }
    Dado* dado = Picture1[n];
    // The right button turns the die to its next face.
    if (button == 2) {
        s.immaginiDadi[n] = shared::giraDado(s.immaginiDadi[n]);
        dado->setPicture(platform::loadPicture(s.immaginiDadi[n]));
        shared::Suona(QStringLiteral("SND0230.wav"));
        return;
    }
    shared::Suona(QStringLiteral("SND0002.wav"));
    s.dadoUsato[n] = true;
    const double sw = dado->width();
    const double sh = dado->height();
    if (s.ultimoDado == -1) {
        // The first die of a word shows a dot at its centre.
        dado->line1.x1 = dado->line1.x2 = sw / 2;
        dado->line1.y1 = dado->line1.y2 = sh / 2;
        dado->update();
    } else {
        const int p = s.ultimoDado;
        if (!shared::adiacenti(p, index)) {
            platform::sound().beep();
            s.dadoUsato[n] = false;
            app_.avvisa(QStringLiteral("OOPS!"), QStringLiteral("Lettera non adiacente"),
                        QStringLiteral("Attenzione : La lettera deve essere adiacente a quella "
                                       "cliccata in precedenza! Per scrivere una nuova parola "
                                       "cliccare il pulsante <Azzera>"));
            return;
        }
        // The segment between the two dice: each die draws its half, from
        // its centre to the edge facing the other.
        const shared::PassoPercorso passo = shared::passoPercorso(p, index, sw, sh);
        Dado* prima = Picture1[static_cast<size_t>(p)];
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
    s.parolaComposta += shared::letteraDado(s.immaginiDadi[n]);
    Label1->setText(s.parolaComposta);
    s.ultimoDado = static_cast<qint16>(index);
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
