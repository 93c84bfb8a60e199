#include "platform/services.h"

#include <cstdio>

namespace platform {

namespace {

void toStandardError(const QString& text) {
    // The named array keeps the bytes alive while fprintf reads its pointer.
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

// The quiet defaults: nothing is shown or played, questions get Cancel.
class QuietMessages : public Messages {
public:
    void show(const QString& text) override { toStandardError(text); }
    bool ask(const QString& text) override {
        toStandardError(text);
        return false;
    }
};

class QuietSound : public Sound {
public:
    void play(const QString&) override {}
    void beep() override {}
};

class QuietDesktop : public Desktop {
public:
    void open(const QString&) override {}
};

QuietMessages quietMessages;
QuietSound quietSound;
QuietDesktop quietDesktop;

// Never null: the accessors dereference these unchecked, relying on the setters' fallback.
Messages* currentMessages = &quietMessages;
Sound* currentSound = &quietSound;
Desktop* currentDesktop = &quietDesktop;

} // namespace

Messages& messages() {
    return *currentMessages;
}
Sound& sound() {
    return *currentSound;
}
Desktop& desktop() {
    return *currentDesktop;
}

// An installed object must outlive its use here; reset with nullptr before destroying it.
void setMessages(Messages* service) {
    currentMessages = service ? service : &quietMessages;
}
void setSound(Sound* service) {
    currentSound = service ? service : &quietSound;
}
void setDesktop(Desktop* service) {
    currentDesktop = service ? service : &quietDesktop;
}

} // namespace platform
