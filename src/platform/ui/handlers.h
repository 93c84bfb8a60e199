#pragma once
// Connecting a control's signal to its handler. The handler always runs under
// the run time's error report, so no exception ever crosses a Qt frame.

#include "platform/errors.h"

#include <QObject>
#include <type_traits>
#include <utility>

namespace platform {

// Connects `signal` of `sender` to `handler` for as long as `context` lives.
// The handler may take the signal's arguments or none. A queued connection
// runs the handler from the event loop after the emitter has returned.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection collega(Sender* sender, Signal signal, const QObject* context,
                                Handler handler, Qt::ConnectionType tipo = Qt::AutoConnection) {
    // A handler without arguments takes none from the signal either: a queued
    // signal's private tag argument arrives as no object at all.
    if constexpr (std::is_invocable_v<const Handler&>) {
        return QObject::connect(
            sender, signal, context, [handler] { guarded([&] { handler(); }); }, tipo);
    } else {
        return QObject::connect(
            sender, signal, context,
            [handler](auto&&... args) {
                guarded([&] { handler(std::forward<decltype(args)>(args)...); });
            },
            tipo);
    }
}

} // namespace platform
