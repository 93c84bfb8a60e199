#pragma once
// The OK/Cancel questions the editors ask in the middle of a command. The
// windows answer them with a message box; tests answer from a script.

#include <QString>
#include <functional>

namespace editors {

// True for OK; Cancel and closing the box are false.
using Domanda = std::function<bool(const QString& testo)>;

} // namespace editors
