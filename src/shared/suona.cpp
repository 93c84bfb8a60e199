#include "shared/suona.h"

#include "platform/services.h"

namespace shared {

namespace {

std::function<bool()>& suonoAttivo() {
    static std::function<bool()> attivo;
    return attivo;
}

} // namespace

void setSuonoAttivo(std::function<bool()> attivo) {
    suonoAttivo() = std::move(attivo);
}

void Suona(const QString& file) {
    if (!suonoAttivo() || !suonoAttivo()())
        return;
    // Asynchronous; a new sound cuts off the one playing, a missing file
    // gives the default beep.
    platform::sound().play(file);
}

} // namespace shared
