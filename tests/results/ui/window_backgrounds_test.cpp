// Every window's background as it is drawn: each window shown as the game
// shows it, grabbed, and the colour read where no control covers it.

#include "editors/ui/form5.h"
#include "editors/ui/form9.h"
#include "end_of_game_fixture.h"
#include "game/ui/form6.h"
#include "game/ui/form8.h"
#include "menus/ui/form3.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

class WindowBackgrounds : public EndOfGameFixture {
protected:
    void SetUp() override {
        EndOfGameFixture::SetUp();
        for (const char* icona : {"nuova.png", "aiuto.png"})
            folder.copyFromStage(QString::fromLatin1(icona));
    }

    // Runs `guarda` on the next modal window, once it shows.
    static void nelModale(std::function<void(QWidget*)> guarda, bool& visto) {
        onNextModal([guarda, &visto](QWidget* w) {
            visto = true;
            guarda(w);
        });
    }
};

// The colours drawn at the first and the last point of a grid over the
// window's content that no control covers: two corners of its bare
// background.
std::pair<std::string, std::string> sfondoDisegnato(QWidget* finestra, QWidget* contenuto) {
    EXPECT_TRUE(finestra->isVisible());
    const QImage visto = finestra->grab().toImage();
    QPoint primo(-1, -1), ultimo(-1, -1);
    for (int y = 1; y < contenuto->height(); y += 4) {
        for (int x = 1; x < contenuto->width(); x += 4) {
            if (contenuto->childAt(x, y))
                continue;
            const QPoint p = contenuto->mapTo(finestra, QPoint(x, y));
            if (primo.x() < 0)
                primo = p;
            ultimo = p;
        }
    }
    if (primo.x() < 0) {
        ADD_FAILURE() << "no bare background";
        return {};
    }
    return {visto.pixelColor(primo).name().toStdString(),
            visto.pixelColor(ultimo).name().toStdString()};
}

TEST_F(WindowBackgrounds, EachWindowIsDrawnOnItsDesignColour) {
    using Guarda = std::function<void(QWidget * finestra, QWidget * contenuto)>;
    struct Finestra {
        const char* nome;
        QColor sfondo;
        // Shows the window as the game does, runs `guarda` on it while it
        // shows, and closes it.
        std::function<void(const Guarda&)> mostra;
    };
    const QColor verdeScuro(0x00, 0x40, 0x00), grigio(0xC0, 0xC0, 0xC0),
        // The system colours the program takes for the active border and for
        // a window with no colour of its own.
        bordoAttivo(0xB4, 0xB4, 0xB4), sistema = QApplication::palette().color(QPalette::Window);
    const Finestra finestre[] = {
        {"Form1, the main window", verdeScuro,
         [this](const Guarda& guarda) {
             form().show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
             guarda(&form(), form().client);
             form().hide();
         }},
        {"Form2, the time-up window", grigio,
         [this](const Guarda& guarda) {
             punti(300, 100);
             tempoScaduto([&](results::Form2& f) { guarda(&f, &f); });
         }},
        {"Form3, the about box", grigio,
         [this](const Guarda& guarda) {
             app->mostraInformazioni();
             menus::Form3* f = app->informazioni();
             ASSERT_NE(f, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
             guarda(f, f);
             f->Command3d1_Click();
         }},
        {"Form4, the high-score window", grigio,
         [this](const Guarda& guarda) {
             app->mostraRecord(false);
             results::Form4* f = app->record();
             ASSERT_NE(f, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
             guarda(f, f);
             f->Command1_Click();
         }},
        {"Form5, the personal-vocabulary editor", grigio,
         [this](const Guarda& guarda) {
             bool visto = false;
             nelModale(
                 [&](QWidget* w) {
                     guarda(w, w);
                     w->close();
                 },
                 visto);
             app->mostraEditorVocabolario();
             EXPECT_TRUE(visto);
         }},
        {"Form6, the word-acceptance dialog", grigio,
         [this](const Guarda& guarda) {
             s().parolaInserita = QStringLiteral("zorba");
             bool visto = false;
             nelModale(
                 [&](QWidget* w) {
                     guarda(w, w);
                     static_cast<game::Form6*>(w)->Command1_Click();
                 },
                 visto);
             app->mostraAccettazione();
             EXPECT_TRUE(visto);
         }},
        {"Form8, the notice", sistema,
         [this](const Guarda& guarda) {
             s().msgIntestazione = QStringLiteral("INFO!");
             s().msgTitolo = QStringLiteral("Informazioni dizionario");
             s().msgTesto = QStringLiteral("Regole");
             app->mostraAvviso(false);
             game::Form8* f = app->avviso();
             ASSERT_NE(f, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
             guarda(f, f);
             app->scaricaAvviso();
         }},
        {"Form9, the main dictionary editor", bordoAttivo,
         [this](const Guarda& guarda) {
             bool visto = false;
             nelModale(
                 [&](QWidget* w) {
                     // Its lists load inside its own event loop, which may
                     // be where this runs: it looks once they are loaded.
                     auto* f = static_cast<editors::Form9*>(w);
                     auto* attesa = new QTimer(f);
                     attesa->setInterval(5);
                     QObject::connect(attesa, &QTimer::timeout, f, [f, attesa, &guarda] {
                         if (!f->Command1->isEnabled())
                             return;
                         attesa->stop();
                         guarda(f, f);
                         f->Command2_Click();
                     });
                     attesa->start();
                 },
                 visto);
             app->mostraEditorDizionario();
             EXPECT_TRUE(visto);
         }},
    };
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        bool guardata = false;
        f.mostra([&](QWidget* finestra, QWidget* contenuto) {
            guardata = true;
            const auto [primo, ultimo] = sfondoDisegnato(finestra, contenuto);
            EXPECT_EQ(primo, f.sfondo.name().toStdString());
            EXPECT_EQ(ultimo, f.sfondo.name().toStdString());
        });
        EXPECT_TRUE(guardata);
        pump();
    }
}

} // namespace
