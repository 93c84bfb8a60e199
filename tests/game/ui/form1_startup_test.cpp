// Start-up of the main window: caption, options, layout, covered board.

#include "game_fixture.h"

#include <QApplication>

namespace {

using StartupTest = GameFixture;

TEST_F(StartupTest, WithoutSettingsShowsTheCoveredBoardAndTheDefaults) {
    game::Form1& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Dizionario Italiano"));
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(s().immaginiDadi[static_cast<size_t>(i)], QStringLiteral("velDrin.gif"));
    EXPECT_EQ(s().ultimoDado, -1);
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_EQ(s().punteggioCPU, 0);
    EXPECT_EQ(s().durataPartita, 120);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_EQ(f.Timer2->interval(), 200);
    EXPECT_TRUE(f.MenuSuono->isChecked());
    EXPECT_TRUE(f.Menuita->isChecked());
    EXPECT_TRUE(f.menuL2->isChecked());
    for (QAction* a : {f.MenuBim, f.MenuDubo, f.MenuMedio, f.MenuExpert, f.menu30s, f.Menu60s,
                       f.Menu90s, f.Menu300s, f.Menuing, f.Menulat, f.menuL1, f.menuL3})
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    EXPECT_EQ(f.Picture1[0]->line1.spessore, 12);
    EXPECT_EQ(f.Picture1[24]->line2.spessore, 12);
    // The dictionary index of the fixture: ORA, then CANE CASA MARE, ALBERO.
    EXPECT_EQ(s().inizioLunghezza[3], 440);
    EXPECT_EQ(s().numeroParole[3], 1);
    EXPECT_EQ(s().numeroParole[4], 3);
    EXPECT_EQ(s().numeroParole[6], 1);
    EXPECT_EQ(s().numeroParole[5], 0);
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n));
}

TEST_F(StartupTest, LaysTheColumnOutBesideTheBoard) {
    game::Form1& f = start();
    const game::Dado* d0 = f.Picture1[0];
    const int w = d0->width();
    const int h = d0->height();
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->x(), d0->x() + (i % 5) * w) << i;
        EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->y(), d0->y() + (i / 5) * h) << i;
    }
    EXPECT_EQ(f.Label1->x(), f.Picture1[4]->x() + f.Picture1[4]->width() + 47);
    EXPECT_EQ(f.Label12->x(), f.List1->x());
    EXPECT_EQ(f.Shape1[0]->geometry(), QRect(d0->x() - 4, d0->y() - 4, 5 * w + 8, 5 * h + 8));
    EXPECT_EQ(f.Shape1[1]->geometry(), QRect(d0->x() + 18, d0->y() + 18, 5 * w + 8, 5 * h + 8));
    // The whole design fits the window start-up gives.
    EXPECT_LE(f.Picture3->geometry().right(), 640);
    EXPECT_LE(f.Shape1[1]->geometry().bottom() + f.menuBar()->height(), 470);
}

TEST_F(StartupTest, TheNameBoxHasTheFocusAndEnterThereSubmitsNothing) {
    game::Form1& f = start();
    f.show();
    QApplication::setActiveWindow(&f);
    pump(50);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    QTest::keyClicks(f.Text1, QStringLiteral("ab"));
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("RINZOab"));
    EXPECT_TRUE(services.sound.events.isEmpty());
    EXPECT_EQ(app->avviso(), nullptr);
}

struct IniCase {
    const char* name;
    QByteArray ini;
    int spessore;         // spessoreLinea after start-up
    const char* spuntata; // the thickness item ticked
    int lingua;
    const char* caption;
    int intervallo;
};

class StartupIniTest : public GameFixture, public ::testing::WithParamInterface<IniCase> {};

TEST_P(StartupIniTest, AppliesTheSettingsFile) {
    const IniCase& c = GetParam();
    dizionario(2, {"HOME"});
    folder.write(QStringLiteral("VELDRIN.INI"), c.ini);
    game::Form1& f = start();
    EXPECT_EQ(s().spessoreLinea, c.spessore);
    EXPECT_EQ(f.findChild<QAction*>(QString::fromLatin1(c.spuntata))->isChecked(), true);
    EXPECT_EQ(f.Picture1[3]->line1.spessore, c.spessore + 5);
    EXPECT_EQ(s().lingua, c.lingua);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(f.Timer2->interval(), c.intervallo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupIniTest,
    ::testing::Values(IniCase{"thicknessOutsideTheItems", "SpessoreLinea= 3 \r\n", 7, "menuL2", 1,
                              "Il Verbagora - Dizionario Italiano", 200},
                      IniCase{"narrow", "SpessoreLinea= 1 \r\nLivello=100\r\n", 1, "menuL1", 1,
                              "Il Verbagora - Dizionario Italiano", 100},
                      IniCase{"english", "Dizionario= 2 \r\nSpessoreLinea=13\r\nLivello=200\r\n",
                              13, "menuL3", 2, "Il Verbagora - Dizionario English", 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, EnglishTicksOnlyItsItem) {
    dizionario(2, {"HOME"});
    folder.write(QStringLiteral("VELDRIN.INI"), "Dizionario= 2 \r\nSuono=NO\r\n");
    game::Form1& f = start();
    EXPECT_TRUE(f.Menuing->isChecked());
    EXPECT_FALSE(f.Menuita->isChecked());
    EXPECT_FALSE(f.Menulat->isChecked());
    EXPECT_FALSE(f.MenuSuono->isChecked());
    EXPECT_EQ(s().nomeLingua, QStringLiteral("English"));
}

TEST_F(StartupTest, AMissingDictionaryEndsTheProgramWithTheFatalMessage) {
    folder.remove(QStringLiteral("SLESSICO.1"));
    app = std::make_unique<game::App>(folder.path());
    EXPECT_THROW(app->form1(), platform::ProgramEnded);
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.texts[0],
              QStringLiteral("Errore fatale! non trovato file di vocabolario: SLESSICO.1"));
}

TEST_F(StartupTest, TheLinkPointsWithTheHandAtItsFingertip) {
    folder.copyFromStage(QStringLiteral("mano.png"));
    game::Form1& f = start();
    ASSERT_EQ(f.Picture4->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(f.Label12->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.Label12->cursor().hotSpot(), QPoint(14, 7));
    EXPECT_FALSE(f.Picture4->isVisible());
}

TEST_F(StartupTest, AMissingLogoIsARunTimeError) {
    folder.remove(QStringLiteral("verbagora.gif"));
    app = std::make_unique<game::App>(folder.path());
    try {
        app->form1();
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kFileNotFound);
    }
}

TEST_F(StartupTest, ACorruptIndexStartsWithoutACrash) {
    QByteArray bytes = shared::componiDizionario({"ORA", "CASA"});
    bytes.replace(200, 16, "99999999    -5  "); // start past the end, end below it
    bytes.replace(216, 16, QByteArray("abc~~~~~\0\0\0\0\0\0\0\0", 16));
    bytes.truncate(445);
    folder.write(QStringLiteral("SLESSICO.1"), bytes);
    game::Form1& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Dizionario Italiano"));
}

} // namespace
