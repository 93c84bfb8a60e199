/*
 * Keeps the used marks, the composed letters and the last die in step: a press is tested fully
 * before it changes any of them, and clearing resets all three.
 */
#include "game/word_entry.h"

#include "shared/board.h"

namespace game {

Pressione premiDado(shared::Veldrin1& s, int dado) {
    const auto n = static_cast<size_t>(dado);
    if (s.dadoUsato[n])
        return {EsitoPressione::GiaUsato};
    const int precedente = s.ultimoDado;
    if (precedente != -1 && !shared::adiacenti(precedente, dado))
        return {EsitoPressione::NonAdiacente, precedente};
    s.dadoUsato[n] = true;
    // The letter comes from the face showing now; a later turn changes only the picture name.
    s.parolaComposta += shared::letteraDado(s.immaginiDadi[n]);
    s.ultimoDado = static_cast<qint16>(dado);
    return {EsitoPressione::Aggiunto, precedente};
}

const QString& giraDadoDelTavolo(shared::Veldrin1& s, int dado) {
    QString& nome = s.immaginiDadi[static_cast<size_t>(dado)];
    nome = shared::giraDado(nome);
    return nome;
}

void svuotaParola(shared::Veldrin1& s) {
    s.ultimoDado = -1;
    s.parolaComposta.clear();
    s.dadoUsato.fill(false);
}

} // namespace game
