#pragma once
// The program folder of a fuzz target: a temporary folder made once for the
// whole run, and each input written there under the name of the file that
// the reader under test opens.

#include "platform/files.h"
#include "platform/names.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QTemporaryDir& cartella() {
    // libFuzzer ends a finished run with exit(), which destroys the folder
    // with its files; only a crash, which ends the process at once, leaves
    // it behind beside the crashing input.
    static QTemporaryDir dir;
    return dir;
}

inline void usaCartella() {
    platform::setProgramFolder(cartella().path());
}

inline QByteArray comeByte(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void scrivi(const QString& nome, const QByteArray& bytes) {
    QFile file(cartella().filePath(nome));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        __builtin_trap();
}

// Every reader closes what it opened, whatever the input.
inline void nessunFileAperto() {
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            __builtin_trap();
    }
}

} // namespace fuzz
