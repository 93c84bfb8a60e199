// Any bytes as the word-rules file: the reader gives exactly the lines that
// the program's line input reads, each followed by the caller's line end.

#include "fuzz_folder.h"
#include "platform/files.h"
#include "platform/names.h"
#include "shared/word_rules.h"

#include <cstdint>

namespace {

QString rigaPerRiga(const QString& fineRiga) {
    platform::openFile(1, QString::fromLatin1(shared::kNomeRegole), platform::FileMode::Input);
    QString testo;
    while (!platform::atEnd(1))
        testo += platform::lineInput(1) + fineRiga;
    platform::closeFile(1);
    return testo;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usaCartella();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::comeByte(data, size);
    fuzz::scrivi(QString::fromLatin1(shared::kNomeRegole), bytes);
    for (const QString& fineRiga : {QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        const auto regole = shared::leggiRegole(fineRiga);
        if (!regole)
            __builtin_trap();
        if (bytes.size() <= shared::kMaxRegole && *regole != rigaPerRiga(fineRiga))
            __builtin_trap();
    }
    return 0;
}
