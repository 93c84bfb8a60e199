// The window stays responsive while the opponent plays with a personal
// vocabulary of 50 MB: its lookups no longer read the file at every attempt.

#include "shared/dictionary_file.h"
#include "shared/vocabulary.h"
#include "support/ui/game_fixture.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace {

class VocabularyResponsiveness : public GameFixture {};

// About 50 MB of upper-case words of 6 to 12 letters, none of which the
// board of the test can form (no vowel but Y).
QByteArray vocabolarioGrande() {
    QByteArray testo;
    testo.reserve(52 << 20);
    quint32 seme = 12345;
    while (testo.size() < (50 << 20)) {
        seme = seme * 1103515245u + 12345u;
        const int lunghezza = 6 + int((seme >> 16) % 7);
        for (int i = 0; i < lunghezza; ++i) {
            seme = seme * 1103515245u + 12345u;
            testo += "BCDFGHJKLMNPQRSTVWXYZ"[(seme >> 16) % 21];
        }
        testo += "\r\n";
    }
    return testo;
}

TEST_F(VocabularyResponsiveness, EventsWaitLessThanAReadingOfTheFileWhileTheOpponentPlays) {
    folder.write(shared::nomeVocabolario(1), vocabolarioGrande());
    QElapsedTimer scritto;
    scritto.start();
    start();
    partita(kTavolo);

    // The words are held once the file is older than the steps of the file
    // system's clock; the first lookup after that reads them.
    if (scritto.elapsed() < 2100)
        QThread::msleep(static_cast<unsigned long>(2100 - scritto.elapsed()));
    // This first lookup reads the whole file: what every lookup would cost
    // if the words were not held.
    QElapsedTimer lettura;
    lettura.start();
    EXPECT_FALSE(shared::vocabolarioContiene(1, QStringLiteral("CASA")));
    const qint64 costoLettura = lettura.elapsed();
    const QString scartatePrima = form().Label8->text();

    form().Timer2->setInterval(100);
    form().Timer2->start();

    // A tick every 10 ms: the longest gap between two is how long an event
    // waited.
    QElapsedTimer orologio;
    orologio.start();
    qint64 ultimo = 0;
    qint64 attesaMassima = 0;
    int battiti = 0;
    QTimer battito;
    battito.setTimerType(Qt::PreciseTimer);
    battito.setInterval(10);
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 adesso = orologio.elapsed();
        attesaMassima = std::max(attesaMassima, adesso - ultimo);
        ultimo = adesso;
        ++battiti;
    });
    battito.start();
    while (orologio.elapsed() < 2000)
        pump(5);
    battito.stop();
    form().Timer2->stop();

    // No event waited half as long as one reading of the file (50 ms at
    // least): the bound follows this machine's own speed, so a loaded
    // machine passes, while lookups that read the file at every attempt
    // make events wait a whole reading and more.
    EXPECT_LT(attesaMassima, std::max<qint64>(50, costoLettura / 2))
        << battiti << " ticks, a reading takes " << costoLettura << " ms";
    // The ticks did come, so the longest wait was measured.
    EXPECT_GT(battiti, 10);
    // The opponent did play: its rejected attempts are counted.
    EXPECT_NE(form().Label8->text(), scartatePrima);
}

} // namespace
