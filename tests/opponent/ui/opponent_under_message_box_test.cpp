// The opponent while a message box is open inside one of its lookups: a
// menu command's box opened in the lookup's yield, and the lookup's own
// message about a missing dictionary.

#include "platform/services.h"
#include "platform/ui/qt_services.h"
#include "shared/cerca_parola.h"
#include "support/ui/game_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ostream>

namespace {

// What the opponent's attempts leave behind.
struct Traccia {
    QStringList list2;
    qint32 scartate = 0;
    qint32 punti = 0;
    QString label8;
    QString label11;
    QString parolaCPU;
    qint16 dadoCPU = 0;
    quint64 tentativi = 0;

    bool operator==(const Traccia&) const = default;
    friend void PrintTo(const Traccia& t, std::ostream* os) {
        *os << "List2 (" << t.list2.join(QLatin1Char(' ')).toStdString() << "), rejected "
            << t.scartate << ", score " << t.punti << ", Label8 '" << t.label8.toStdString()
            << "', Label11 '" << t.label11.toStdString() << "', walk " << t.parolaCPU.toStdString()
            << " at " << t.dadoCPU << ", attempts " << t.tentativi;
    }
};

class OpponentMessageFixture : public GameFixture {
protected:
    Traccia traccia() {
        Traccia t;
        for (int i = 0; i < form().List2->count(); ++i)
            t.list2 << form().List2->item(i)->text();
        t.scartate = app->statoAvversario.scartate;
        t.punti = s().punteggioCPU;
        t.label8 = form().Label8->text();
        t.label11 = form().Label11->text();
        t.parolaCPU = s().parolaCPU;
        t.dadoCPU = s().dadoCPU;
        t.tentativi = app->statoAvversario.tentativo;
        return t;
    }
};

struct CasoMessaggio {
    const char* nome;
    Qt::Key tasto;
    const char* testo;
    friend void PrintTo(const CasoMessaggio& c, std::ostream* os) { *os << c.nome; }
};

class OpponentUnderAMenuBoxTest : public OpponentMessageFixture,
                                  public ::testing::WithParamInterface<CasoMessaggio> {
protected:
    void SetUp() override {
        OpponentMessageFixture::SetUp();
        // The real message box, with its own event loop; sound and the
        // desktop stay the fakes.
        platform::installQtServices();
        platform::setSound(&services.sound);
        platform::setDesktop(&services.desktop);
    }
};

// The player presses the key of a command whose file is missing while an
// opponent lookup waits in its yield, so the command's message box runs its
// event loop inside that yield. Timer2 goes on ticking under the box, and
// every tick plays a fresh attempt; the attempt that waited underneath,
// once it resumes, adds nothing and leaves the walk's variables to the
// fresh attempts.
TEST_P(OpponentUnderAMenuBoxTest, FreshAttemptsPlayWhileTheBoxIsOpen) {
    const CasoMessaggio& caso = GetParam();
    start();
    partita(kTavolo);
    game::Form1& f = form();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Timer2->setInterval(20);

    QString testo;
    quint64 tentativiNelBox = 0;
    Traccia allaChiusura;
    bool chiuso = false;
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            ADD_FAILURE() << "another window instead of the message box";
            w->close();
            return;
        }
        testo = box->text();
        const quint64 prima = app->statoAvversario.tentativo;
        (void)QTest::qWaitFor([&] { return app->statoAvversario.tentativo - prima >= 3; }, 10000);
        tentativiNelBox = app->statoAvversario.tentativo - prima;
        f.Timer2->stop();
        allaChiusura = traccia();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        chiuso = true;
    });
    bool premuto = false;
    platform::setYieldHook([&] {
        // A lookup's yield: its dictionary is open on the lookup's number.
        if (!premuto && platform::isOpen(shared::kFileCercaParola)) {
            premuto = true;
            QWidget* tastiera = QApplication::focusWidget();
            QTest::keyClick(tastiera ? tastiera : &f, caso.tasto);
            return;
        }
        QCoreApplication::processEvents();
    });
    f.Timer2->start();
    // The whole tick has returned once this sees the box closed.
    const bool finito = QTest::qWaitFor([&] { return chiuso; }, 20000);
    platform::setYieldHook({});
    f.Timer2->stop();

    ASSERT_TRUE(premuto);
    ASSERT_TRUE(finito);
    EXPECT_EQ(testo, QString::fromUtf8(caso.testo));
    EXPECT_GE(tentativiNelBox, 3u);
    EXPECT_EQ(traccia(), allaChiusura);
    EXPECT_FALSE(app->statoAvversario.inCorso);
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OpponentUnderAMenuBoxTest,
    ::testing::Values(
        CasoMessaggio{"wordRulesMissing", Qt::Key_F7,
                      "ERRORE 0001: File contenente le regole sulle parole non trovato: "
                      "REGPAROL.TXT"},
        CasoMessaggio{"helpMissing", Qt::Key_F1,
                      "Non trovato file di documentazione/help VERBAGORA.htm"}),
    [](const auto& info) { return std::string(info.param.nome); });

class OpponentUnderItsOwnMessageTest : public OpponentMessageFixture {};

// The dictionary goes missing during the game: the lookup shows its message,
// and while that message is open the ticks that come play no attempt of
// their own, so the messages never pile up one inside another. The box's
// own event loop is a nested QEventLoop here.
TEST_F(OpponentUnderItsOwnMessageTest, TicksUnderTheLookupsMessageOpenNoOther) {
    start();
    partita(kTavolo);
    game::Form1& f = form();
    folder.remove(shared::nomeDizionario(1));

    // Every tick delivered to the main window; a marker posted after the
    // tick's own call arrives once that call has run.
    int consegnati = 0;
    QObject marcatore;
    QObject::connect(f.Timer2, &QTimer::timeout, &marcatore, [&] {
        QMetaObject::invokeMethod(
            &marcatore, [&] { ++consegnati; }, Qt::QueuedConnection);
    });
    int messaggi = 0;
    int annidati = 0;
    int consegnatiNelMessaggio = 0;
    bool aperto = false;
    Traccia allaChiusura;
    services.messages.onMessage = [&](const QString&) {
        ++messaggi;
        if (aperto) {
            ++annidati;
            return;
        }
        if (messaggi > 1)
            return; // the later ones are closed at once
        aperto = true;
        const int prima = consegnati;
        QEventLoop ciclo;
        QTimer controllo;
        controllo.setInterval(5);
        QElapsedTimer orologio;
        orologio.start();
        QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
            if (consegnati - prima >= 3 || orologio.elapsed() > 10000)
                ciclo.quit();
        });
        controllo.start();
        ciclo.exec();
        consegnatiNelMessaggio = consegnati - prima;
        f.Timer2->stop();
        aperto = false;
    };
    f.Timer2->setInterval(20);
    f.Timer2->start();
    const bool mostrato = QTest::qWaitFor([&] { return messaggi > 0 && !aperto; }, 20000);
    f.Timer2->stop();
    pump();

    ASSERT_TRUE(mostrato);
    EXPECT_GE(consegnatiNelMessaggio, 3);
    EXPECT_EQ(annidati, 0);
    EXPECT_EQ(services.messages.texts.value(0),
              QStringLiteral("Errore 0002: Non trovato file di vocabolario SLESSICO.1"));
    EXPECT_FALSE(app->statoAvversario.inCorso);
}

} // namespace
