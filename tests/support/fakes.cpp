/*
 * Records what the program shows or asks, and installs the recorders and the program-end hook for
 * the life of a guard object. The guards' destructors clear the global settings instead of putting
 * earlier ones back, so guards of one kind must not overlap.
 */
#include "support/fakes.h"

void FakeMessages::show(const QString& text) {
    texts << text;
    if (onMessage) {
        onMessage(text);
    }
}

bool FakeMessages::ask(const QString& text) {
    texts << text;
    questions << text;
    // Runs before the answer is taken, so the callback can still queue it.
    if (onMessage) {
        onMessage(text);
    }
    if (answers.empty()) {
        return defaultAnswer;
    }
    const bool ok = answers.front();
    answers.pop_front();
    return ok;
}

CatchProgramEnd::CatchProgramEnd() {
    platform::setEndProgramHook([](int status) { throw platform::ProgramEnded{status}; });
}

CatchProgramEnd::~CatchProgramEnd() {
    platform::setEndProgramHook({});
}

FakeServices::FakeServices() {
    platform::setMessages(&messages);
    platform::setSound(&sound);
    platform::setDesktop(&desktop);
}

FakeServices::~FakeServices() {
    platform::setMessages(nullptr);
    platform::setSound(nullptr);
    platform::setDesktop(nullptr);
}
