#include "game/block_scan.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"
#include "shared/veldrin1.h"
#include "support/program_folder.h"

#include <functional>

#include <gtest/gtest.h>

using game::EsitoScansione;

namespace {

const QList<QByteArray> kParole = {"UVA", "ALA", "ORO", "ZETA", "CANE", "MARE", "CASA", "GATTINO"};

// A dictionary of a few words, open for byte access, with a yield hook that
// counts the yields and can act at a chosen one.
class Scansione : public testing::Test {
protected:
    Scansione() {
        contenuto_ = shared::componiDizionario(kParole);
        folder_.write(QStringLiteral("SLESSICO.1"), contenuto_);
        apri();
        platform::setYieldHook([this] {
            ++yields_;
            if (allaYield_)
                allaYield_(yields_);
        });
    }
    ~Scansione() override { platform::setYieldHook({}); }

    void apri() {
        numeroFile_ = platform::freeFile();
        platform::openFile(numeroFile_, QStringLiteral("SLESSICO.1"), platform::FileMode::Binary);
        shared::leggiIndice(numeroFile_, inizio_, numero_);
    }

    EsitoScansione cerca(const QByteArray& parola) {
        return game::scansioneBlocco(numeroFile_, parola, inizio_[int(parola.size())],
                                     numero_[int(parola.size())]);
    }

    ProgramFolder folder_;
    QByteArray contenuto_;
    int numeroFile_ = 0;
    shared::LengthArray inizio_;
    shared::LengthArray numero_;
    int yields_ = 0;
    std::function<void(int)> allaYield_;
};

struct CasoParola {
    QByteArray parola;
    EsitoScansione esito;
    int yields; // one before every record read
};

class ScansioneParole : public Scansione, public testing::WithParamInterface<CasoParola> {};

TEST_P(ScansioneParole, stopsAtTheFirstEqualRecord) {
    EXPECT_EQ(cerca(GetParam().parola), GetParam().esito);
    EXPECT_EQ(yields_, GetParam().yields);
}

INSTANTIATE_TEST_SUITE_P(
    WordCheck, ScansioneParole,
    testing::Values(CasoParola{"ALA", EsitoScansione::Trovata, 1},
                    CasoParola{"ORO", EsitoScansione::Trovata, 2},
                    CasoParola{"UVA", EsitoScansione::Trovata, 3},
                    CasoParola{"CASA", EsitoScansione::Trovata, 2},
                    CasoParola{"ZETA", EsitoScansione::Trovata, 4},
                    CasoParola{"GATTINO", EsitoScansione::Trovata, 1},
                    CasoParola{"AAA", EsitoScansione::NonTrovata, 3},
                    CasoParola{"CASE", EsitoScansione::NonTrovata, 4},
                    CasoParola{"ZZZZ", EsitoScansione::NonTrovata, 4},
                    CasoParola{"ala", EsitoScansione::NonTrovata, 3},    // bytes compared exactly
                    CasoParola{"PIANO", EsitoScansione::NonTrovata, 0}), // a length without words
    [](const testing::TestParamInfo<CasoParola>& info) {
        const QByteArray& p = info.param.parola;
        return (p == p.toUpper() ? p : "lower_" + p).toStdString();
    });

TEST_F(Scansione, emptyWordMatchesNothing) {
    EXPECT_EQ(game::scansioneBlocco(numeroFile_, QByteArray(), inizio_[3], numero_[3]),
              EsitoScansione::NonTrovata);
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, noRecordReadForCountOfZeroOrLess) {
    for (qint32 numero : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ(game::scansioneBlocco(numeroFile_, "ALA", inizio_[3], numero),
                  EsitoScansione::NonTrovata);
    }
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, corruptBlockReadsNothing) {
    struct Caso {
        const char* nome;
        qint32 inizio;
        qint32 numero;
    };
    const qint32 lunghezzaFile = qint32(contenuto_.size());
    const Caso casi[] = {
        {"one record past the end", inizio_[3], qint32((lunghezzaFile - inizio_[3]) / 3 + 1)},
        {"start in the banner", 1, 3},
        {"start in the index", 201, 2},
        {"start past the end", lunghezzaFile + 1, 1},
        {"huge count", inizio_[3], 2147483647},
        {"huge start", 2147483647, 1},
        {"negative start", -440, 1},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(game::scansioneBlocco(numeroFile_, "ALA", caso.inizio, caso.numero),
                  EsitoScansione::NonTrovata)
            << caso.nome;
    }
    // Every record read follows a yield: none means no read at all.
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, truncatedFileRefusesItsLastBlock) {
    platform::closeFile(numeroFile_);
    folder_.write(QStringLiteral("SLESSICO.1"), contenuto_.left(contenuto_.size() - 2));
    apri();
    EXPECT_EQ(cerca("GATTINO"), EsitoScansione::NonTrovata);
    EXPECT_EQ(yields_, 0);
    EXPECT_EQ(cerca("ZETA"), EsitoScansione::Trovata);
}

TEST_F(Scansione, fileClosedDuringAYieldEndsTheScan) {
    struct Caso {
        const char* nome;
        std::function<void()> azione;
    };
    const Caso casi[] = {
        {"every file closed", [] { platform::closeAll(); }},
        {"number taken by a text file",
         [this] {
             platform::closeAll();
             folder_.write(QStringLiteral("VeldPriv.1"), "UVA\r\n");
             platform::openFile(numeroFile_, QStringLiteral("VeldPriv.1"),
                                platform::FileMode::Input);
         }},
    };
    for (const Caso& caso : casi) {
        if (!platform::isOpen(numeroFile_))
            apri();
        yields_ = 0;
        allaYield_ = [&caso](int n) {
            if (n == 2)
                caso.azione();
        };
        EXPECT_EQ(cerca("UVA"), EsitoScansione::Interrotta) << caso.nome;
        EXPECT_EQ(yields_, 2) << caso.nome;
        platform::closeAll();
    }
}

TEST_F(Scansione, fileNotOpenAtTheStartIsInterrupted) {
    platform::closeFile(numeroFile_);
    EXPECT_EQ(cerca("ALA"), EsitoScansione::Interrotta);
    EXPECT_EQ(yields_, 0);
}

TEST_F(Scansione, otherErrorsPropagate) {
    allaYield_ = [](int) { platform::raise(platform::kPathFileAccessError); };
    try {
        cerca("UVA");
        FAIL() << "no error";
    } catch (const platform::RuntimeError& errore) {
        EXPECT_EQ(errore.number(), platform::kPathFileAccessError);
    }
}

} // namespace
