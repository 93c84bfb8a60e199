/*
 * Polls for the application's active modal widget with a repeating 5 ms timer, since timers keep
 * firing inside the event loop that a blocking modal runs. Each request owns one timer, and a
 * shared list of weak pointers lets cancelModalActions find those still running.
 */
#include "support/ui/modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

// A timer that has fired deletes itself and its entry turns null, so stale entries stay harmlessly
// until the next cancel clears the list.
std::vector<QPointer<QTimer>>& waiting() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

} // namespace

void onNextModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    waiting().push_back(timer);
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, action]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (before) {
            if (modal == before) {
                return;
            }
            before = nullptr; // the old one is gone: the next one counts
        }
        if (!modal || !modal->isVisible()) {
            return;
        }
        // Stopped before the action runs: an action that spins its own event loop would otherwise
        // be started again by the next tick.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

bool cancelModalActions() {
    bool any = false;
    for (const QPointer<QTimer>& timer : waiting()) {
        if (timer && timer->isActive()) {
            any = true;
            timer->stop();
            timer->deleteLater();
        }
    }
    waiting().clear();
    return any;
}

void pump(int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents alone can leave deleteLater objects alive when no event loop is running, so
    // they are flushed explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ms <= 0) {
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents,
                                        static_cast<int>(ms - elapsed.elapsed()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
