#pragma once
// The application object: owns the shared state and the single instance of
// every window. Windows reach each other through it.

#include "shared/veldrin1.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

namespace game {

class Form1;
class Form6;
class Form8;

// The notice window's animation counters, which live for the run.
struct Form8Vars {
    qint16 letteraAttiva = 0;
    qint16 coloreAttivo = 0;
};

// A window that is loaded on first use and unloaded by destroying its
// widgets; the next load builds it afresh from its design.
template <class W> class WindowSlot {
public:
    bool loaded() const { return !window_.isNull(); }
    W* get() const { return window_.data(); }
    template <class... Args> W* load(Args&&... args) {
        if (!window_)
            window_ = new W(std::forward<Args>(args)...);
        return window_.data();
    }
    void unload() {
        if (window_) {
            W* w = window_.data();
            window_.clear();
            // The widgets go at the next turn of the event loop (the window
            // may be unloading itself from its own handler); its timers stop
            // now, so nothing of it runs after the unload.
            for (QTimer* timer : w->template findChildren<QTimer*>())
                timer->stop();
            w->hide();
            w->deleteLater();
            w->setParent(nullptr);
        }
    }

private:
    QPointer<W> window_;
};

class App {
public:
    // `cartellaProgramma` is the program folder, which start-up makes the
    // current directory.
    explicit App(QString cartellaProgramma);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one instance of the run (set by the constructor).
    static App& instance();

    shared::Veldrin1 s;
    Form8Vars form8Vars;
    const QString cartellaProgramma;

    // The main window, created and loaded on first use.
    Form1& form1();
    Form1* form1Ptr() const { return form1_.get(); }

    // The notice: the caller has set msgIntestazione, msgTitolo and msgTesto.
    // Unloads a notice still showing and shows the new one, modal (returns
    // when the player has closed it) or modeless.
    void mostraAvviso(bool modale);
    // Closes a notice that is still showing; nothing when none is.
    void scaricaAvviso();
    Form8* avviso() const;

    // The word-acceptance dialog: unloads it, shows it modal and returns when
    // the player has answered (the answer is in s.sceltaParola).
    void mostraAccettazione();
    Form6* accettazione() const;

private:
    std::unique_ptr<Form1> form1_;
    WindowSlot<Form8> form8_;
    WindowSlot<Form6> form6_;
};

} // namespace game
