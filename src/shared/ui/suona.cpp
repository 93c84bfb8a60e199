#include "shared/ui/suona.h"

#include "game/ui/app.h"
#include "game/ui/form1.h"
#include "platform/names.h"
#include "platform/services.h"

namespace shared {

void Suona(const QString& file) {
    game::Form1* form1 = game::App::instance().form1Ptr();
    if (form1 == nullptr || !form1->MenuSuono->isChecked())
        return;
    // Asynchronous; a new sound cuts off the one playing, a missing file
    // gives the default beep.
    platform::sound().play(file);
}

} // namespace shared
