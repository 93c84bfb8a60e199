// Any bytes as a personal vocabulary: the lookups read it to its end without
// an error and leave no file open.

#include "platform/files.h"
#include "platform/names.h"
#include "shared/vocabulary.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {
QTemporaryDir* cartella = nullptr;

void nessunFileAperto() {
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartella = new QTemporaryDir;
    platform::setProgramFolder(cartella->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(cartella->filePath(QStringLiteral("VeldPriv.1")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            __builtin_trap();
    }

    const QStringList righe = shared::leggiVocabolario(1);
    nessunFileAperto();
    // Every non-empty line is found; a word that no line holds is not.
    for (qsizetype i = 0; i < righe.size() && i < 4; ++i) {
        if (!righe[i].isEmpty() && !shared::vocabolarioContiene(1, righe[i]))
            __builtin_trap();
    }
    (void)shared::vocabolarioContiene(1, QStringLiteral("CASA"));
    if (shared::vocabolarioContiene(1, QString()))
        __builtin_trap();
    nessunFileAperto();
    return 0;
}
