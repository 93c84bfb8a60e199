#pragma once
// Recording stand-ins for the desktop services, and a catch for the end of
// the program, so tests can see what the program shows, plays and opens.

#include "platform/errors.h"
#include "platform/services.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Records every text shown or asked, in order. Questions take the scripted
// answers first, then `defaultAnswer`.
class FakeMessages : public platform::Messages {
public:
    void show(const QString& text) override;
    bool ask(const QString& text) override;

    // Queues the answer of a coming question.
    void answer(bool ok) { answers.push_back(ok); }

    QStringList texts;     // shown and asked, in order
    QStringList questions; // asked only
    std::deque<bool> answers;
    bool defaultAnswer = false;
    // Runs while a box would be open (the real one runs the event loop).
    std::function<void(const QString&)> onMessage;
};

// Records the file names played and "<beep>" for each beep.
class FakeSound : public platform::Sound {
public:
    void play(const QString& fileName) override { events << fileName; }
    void beep() override { events << QStringLiteral("<beep>"); }

    QStringList events;
};

// Records the targets handed to the desktop.
class FakeDesktop : public platform::Desktop {
public:
    void open(const QString& target) override { targets << target; }

    QStringList targets;
};

// While alive, the end of the program throws platform::ProgramEnded.
class CatchProgramEnd {
public:
    CatchProgramEnd();
    ~CatchProgramEnd();
    CatchProgramEnd(const CatchProgramEnd&) = delete;
    CatchProgramEnd& operator=(const CatchProgramEnd&) = delete;
};

// Installs the three fakes for its lifetime, then restores the quiet
// defaults.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeMessages messages;
    FakeSound sound;
    FakeDesktop desktop;
};
