#pragma once
// A program folder with dictionaries written by the program's writer, the
// shared state that describes them, and a log of the yields.

#include "editors/dictionary_rewrite.h"
#include "platform/files.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"
#include "shared/veldrin1.h"
#include "support/file_size_limit.h"
#include "support/program_folder.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages as text, not as a list of characters.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}

// Distinct upper-case words of one length, in sorted order: a counter in
// base 26.
inline QList<QByteArray> paroleDistinte(int quante, int lunghezza, char prima = 'A') {
    QList<QByteArray> parole;
    parole.reserve(quante);
    for (int i = 0; i < quante; ++i) {
        QByteArray p(lunghezza, 'A');
        p[0] = prima;
        int resto = i;
        for (int c = lunghezza - 1; c > 0 && resto > 0; --c, resto /= 26)
            p[c] = static_cast<char>('A' + resto % 26);
        parole.append(p);
    }
    return parole;
}

inline QStringList comeTesto(const QList<QByteArray>& parole) {
    QStringList testo;
    testo.reserve(parole.size());
    for (const QByteArray& p : parole)
        testo.append(QString::fromLatin1(p));
    return testo;
}

// No file of the table is open.
inline bool nessunFileAperto() {
    for (int n = 1; n <= platform::kMaxFileNumber; ++n) {
        if (platform::isOpen(n))
            return false;
    }
    return true;
}

// Writes beyond a few bytes fail, even for root.
using LimiteFile = FileSizeLimit;

class EditorFixture : public testing::Test {
protected:
    EditorFixture() {
        s.lingua = 1;
        platform::setYieldHook([this] {
            ++yields;
            log << QStringLiteral("yield");
            if (allaYield)
                allaYield(yields);
        });
    }
    ~EditorFixture() override { platform::setYieldHook({}); }

    // Writes the dictionary of `lingua`; the index of the current language
    // is loaded into s.
    void scriviDizionario(const QList<QByteArray>& parole, int lingua = 1) {
        folder.write(shared::nomeDizionario(lingua), shared::componiDizionario(parole));
        if (lingua == s.lingua) {
            ASSERT_EQ(editors::ricaricaIndice(s), QString());
        }
    }

    ProgramFolder folder;
    shared::Veldrin1 s;
    int yields = 0;
    QStringList log;
    std::function<void(int)> allaYield;
};
