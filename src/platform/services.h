#pragma once
// The desktop services the program uses: message boxes, sound and the
// default handler. Windows install the Qt versions; tests install fakes.

#include <QString>

namespace platform {

class Messages {
public:
    virtual ~Messages() = default;
    // An OK box titled with the product name.
    virtual void show(const QString& text) = 0;
    // OK/Cancel; true for OK, closing counts as Cancel.
    virtual bool ask(const QString& text) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a WAV file of the program folder asynchronously, cutting off the
    // one playing; a missing or unplayable file gives the default beep.
    virtual void play(const QString& fileName) = 0;
    virtual void beep() = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Hands a document name of the program folder, a mailto: link or a web
    // address to the desktop's default handler; returns at once.
    virtual void open(const QString& target) = 0;
};

Messages& messages();
Sound& sound();
Desktop& desktop();
// Installs a service (not owned); nullptr restores the quiet default, which
// writes messages to standard error and answers questions with Cancel.
void setMessages(Messages* service);
void setSound(Sound* service);
void setDesktop(Desktop* service);

} // namespace platform
