#pragma once
// A window that is loaded on first use and unloaded by destroying its
// widgets; the next load builds it afresh from its design. The window's own
// variables live outside it, so they outlive the unloading.

#include <QPointer>
#include <QTimer>
#include <utility>

namespace platform {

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

} // namespace platform
