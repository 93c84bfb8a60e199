#pragma once
// Connecting a control's signal to its handler. The handler always runs under
// the run time's error report, so no exception ever crosses a Qt frame.

#include "platform/errors.h"

#include <QObject>
#include <type_traits>
#include <utility>

namespace platform {

// Connects `signal` of `sender` to `handler` for as long as `context` lives.
// The handler may take the signal's arguments or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection collega(Sender* sender, Signal signal, const QObject* context,
                                Handler handler) {
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}

} // namespace platform
