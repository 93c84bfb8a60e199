// Start-up of the main window: caption, options, layout, covered board.

#include "game/deal.h"
#include "game/deal_draws.h"
#include "game/settings_file.h"
#include "platform/geometry.h"
#include "platform/names.h"
#include "platform/random.h"
#include "platform/text.h"
#include "support/ui/game_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

using StartupTest = GameFixture;

// A picture of the given size; the loader reads it whatever its name says.
QByteArray immagine(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // The buffer writes straight into this array, so it holds the whole PNG once save() returns,
    // with no file on disk involved.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs with no VELDRIN.INI in the folder, so every value checked here comes from the program's own
// defaults.
TEST_F(StartupTest, WithoutSettingsShowsTheCoveredBoardAndTheDefaults) {
    game::Form1& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Dizionario Italiano"));
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(s().immaginiDadi[static_cast<size_t>(i)], QStringLiteral("velDrin.gif"));
    // The dice are numbered 0 to 24, so -1 can't be mistaken for a die.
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
    // These items must stay clear. None of the four game lengths offered here is ticked, because
    // the default of 120 is not among them.
    for (QAction* a : {f.MenuBim, f.MenuDubo, f.MenuMedio, f.MenuExpert, f.menu30s, f.Menu60s,
                       f.Menu90s, f.Menu300s, f.Menuing, f.Menulat, f.menuL1, f.menuL3})
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    // The lines are drawn 5 wider than the thickness setting, so the default of 7 gives 12. The
    // first and the last die stand for the whole board.
    EXPECT_EQ(f.Picture1[0]->line1.spessore, 12);
    EXPECT_EQ(f.Picture1[24]->line2.spessore, 12);
    // The dictionary index of the fixture: ORA, then CANE CASA MARE, ALBERO.
    EXPECT_EQ(s().inizioLunghezza[3], 440);
    // numeroParole is indexed by word length: one word of three letters, three of four and one of
    // six. Length 5 has no words and must read 0.
    EXPECT_EQ(s().numeroParole[3], 1);
    EXPECT_EQ(s().numeroParole[4], 3);
    EXPECT_EQ(s().numeroParole[6], 1);
    EXPECT_EQ(s().numeroParole[5], 0);
    // Start-up reads files through numbered channels. Each of them must be closed again by the
    // time the window is ready.
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n));
}

// The parameter is the size of the covered die. An invalid QSize(), which is -1 by -1, means that
// the staged picture stays in place.
class StartupLayoutTest : public GameFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(StartupLayoutTest, LaysTheColumnOutBesideTheBoard) {
    // The picture has to be in the folder before start(), because the layout is worked out from
    // the size it has when the window loads.
    if (GetParam().isValid())
        folder.write(QStringLiteral("velDrin.gif"), immagine(GetParam()));
    game::Form1& f = start();
    if (GetParam().isValid()) {
        // Die 4 ends the top row. If its size is wrong, all the positions below are wrong too, so
        // the test stops here.
        ASSERT_EQ(f.Picture1[4]->size(), GetParam());
    }
    const game::Dado* d0 = f.Picture1[0];
    // The expected positions are built from the real size of die 0, so the same sums serve the
    // staged picture, whose size the test doesn't state.
    const int w = d0->width();
    const int h = d0->height();
    for (int i = 0; i < 25; ++i) {
        // The remainder gives the column and the quotient the row. Die 7 is in column 2 of row 1,
        // so it stands at 2 * w across and h down from die 0.
        EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->x(), d0->x() + (i % 5) * w) << i;
        EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->y(), d0->y() + (i / 5) * h) << i;
    }
    // The column begins 47 pixels after the right edge of the top row, so larger dice push it to
    // the right.
    EXPECT_EQ(f.Label1->x(), f.Picture1[4]->x() + f.Picture1[4]->width() + 47);
    EXPECT_EQ(f.Label12->x(), f.List1->x());
    // The frame reaches 4 pixels beyond the dice on each side, hence the 8 in both sizes. Dice of
    // 40 x 30 give a frame of 208 x 158.
    EXPECT_EQ(f.Shape1[0]->geometry(), QRect(d0->x() - 4, d0->y() - 4, 5 * w + 8, 5 * h + 8));
    // The shadow has the size of the frame but starts 18 pixels inside die 0, which puts it 22
    // pixels right of and below the frame's corner.
    EXPECT_EQ(f.Shape1[1]->geometry(), QRect(d0->x() + 18, d0->y() + 18, 5 * w + 8, 5 * h + 8));
    // Every control of the column moved by the same amount, none vertically.
    const int d = f.Label1->x() - platform::twips(5340);
    EXPECT_EQ(f.Text1->pos(), QPoint(platform::twips(6120) + d, platform::twips(2130)));
    EXPECT_EQ(f.Picture2->pos(), QPoint(platform::twips(5340) + d, platform::twips(1710)));
    EXPECT_EQ(f.Label11->pos(), QPoint(platform::twips(6750) + d, platform::twips(4320)));
    EXPECT_EQ(f.Label12->y(), platform::twips(4590));
    // The logo stays where the design puts it.
    EXPECT_EQ(f.Picture3->pos(), QPoint(platform::twips(6990), platform::twips(4920)));
    if (!GetParam().isValid()) {
        // The whole design fits the window start-up gives.
        EXPECT_LE(f.Picture3->geometry().right(), 640);
        // The board's coordinates don't include the menu bar, so its height is added before
        // comparing with the window's height.
        EXPECT_LE(f.Shape1[1]->geometry().bottom() + f.menuBar()->height(), 470);
    }
}

// The staged covered die, a smaller and a larger one.
INSTANTIATE_TEST_SUITE_P(CoveredDie, StartupLayoutTest,
                         ::testing::Values(QSize(), QSize(40, 30), QSize(110, 90)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size becomes text such as die40x30 and the invalid size gets a word
                             // of its own.
                             return info.param.isValid() ? QStringLiteral("die%1x%2")
                                                               .arg(info.param.width())
                                                               .arg(info.param.height())
                                                               .toStdString()
                                                         : std::string("staged");
                         });

TEST_F(StartupTest, TheLinkStandsOnTheWindowBackgroundColour) {
    game::Form1& f = start();
    const QPalette p = f.Label12->palette();
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(0x00, 0x00, 0xC0));
    // The background is compared with the application palette, not with a fixed colour, so the
    // check follows the theme in use.
    EXPECT_EQ(p.color(QPalette::Window), QGuiApplication::palette().color(QPalette::Base));
    // Label6 is the contrast. Without it the test would also pass if all labels had the same
    // background as the link.
    EXPECT_NE(p.color(QPalette::Window), f.Label6->palette().color(QPalette::Window));
}

TEST_F(StartupTest, TheNameBoxHasTheFocusAndEnterThereSubmitsNothing) {
    game::Form1& f = start();
    f.show();
    // Only an active window has a focus widget. The pump lets the activation and focus events
    // arrive before any key is sent.
    QApplication::setActiveWindow(&f);
    pump(50);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    QTest::keyClicks(f.Text1, QStringLiteral("ab"));
    QTest::keyClick(f.Text1, Qt::Key_Return);
    // The typed letters follow the default name instead of replacing it, and they stay in lower
    // case because the name is upper-cased only when the box loses the focus.
    EXPECT_EQ(f.Text1->text(), QStringLiteral("RINZOab"));
    // A submitted word would leave a trace as a sound or as a notice, so both have to be absent.
    EXPECT_TRUE(services.sound.events.isEmpty());
    EXPECT_EQ(app->avviso(), nullptr);
}

// One settings file and what start-up must make of it. The last field serves twice: as the
// interval of Timer2 and as the Livello value that the next save writes.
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
    // Only the English row reads this dictionary. It is written for every row so that the body
    // needs no special case.
    dizionario(2, {"HOME"});
    folder.write(QStringLiteral("VELDRIN.INI"), c.ini);
    game::Form1& f = start();
    EXPECT_EQ(s().spessoreLinea, c.spessore);
    // The item is looked up by its object name, so the table's text must match that name exactly.
    EXPECT_EQ(f.findChild<QAction*>(QString::fromLatin1(c.spuntata))->isChecked(), true);
    // The same addition of 5 as with the defaults: thickness 1 draws lines of 6 and thickness 13
    // lines of 18.
    EXPECT_EQ(f.Picture1[3]->line1.spessore, c.spessore + 5);
    EXPECT_EQ(s().lingua, c.lingua);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(f.Timer2->interval(), c.intervallo);
    // The next save stores what start-up made of the file.
    f.salvaIni();
    const QString salvato = QString::fromLatin1(folder.read(QStringLiteral("VELDRIN.INI")));
    // Livello has to be the first line of the file, which is why startsWith is used rather than
    // contains.
    EXPECT_TRUE(salvato.startsWith(QStringLiteral("Livello=%1\r\n").arg(c.intervallo)))
        << salvato.toStdString();
    // The leading line break makes sure the key starts a line. The blanks on both sides of the
    // number are part of the format.
    EXPECT_TRUE(salvato.contains(QStringLiteral("\r\nSpessoreLinea= %1 \r\n").arg(c.spessore)))
        << salvato.toStdString();
}

// Thickness 3 belongs to no menu item, so 7 is used and menuL2 ticked. A stored Livello of 100 is
// kept, while 200 becomes an interval of 500, and 500 is then saved. The rows also show that a
// number is read with or without blanks around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupIniTest,
    ::testing::Values(IniCase{"thicknessOutsideTheItems", "SpessoreLinea= 3 \r\n", 7, "menuL2", 1,
                              "Il Verbagora - Dizionario Italiano", 200},
                      IniCase{"narrow", "SpessoreLinea= 1 \r\nLivello=100\r\n", 1, "menuL1", 1,
                              "Il Verbagora - Dizionario Italiano", 100},
                      IniCase{"english", "Dizionario= 2 \r\nSpessoreLinea=13\r\nLivello=200\r\n",
                              13, "menuL3", 2, "Il Verbagora - Dizionario English", 500}),
    [](const auto& info) { return std::string(info.param.name); });

// The default ticks on Italian and on the sound must be taken away by the file, not merely joined
// by new ones.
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
    // The App is built here by hand so that form1(), which creates the window and reads the
    // dictionary, can run inside EXPECT_THROW.
    app = std::make_unique<app::App>(folder.path());
    EXPECT_THROW(app->form1(), platform::ProgramEnded);
    // The assertion ends the test before texts[0] is read from an empty list.
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.texts[0],
              QStringLiteral("Errore fatale! non trovato file di vocabolario: SLESSICO.1"));
}

// The stored language value decides the caption, the ticked item and the
// dictionary file read; without that file the program ends with the fatal
// message naming it.
struct LinguaCase {
    const char* name;
    qint16 lingua;
    const char* nome;     // in the caption
    const char* spuntata; // the one language item ticked
};

// The bool of the pair tells whether the dictionary for the stored value exists. Six values with
// both answers make twelve tests.
class StartupLinguaTest : public GameFixture,
                          public ::testing::WithParamInterface<std::tuple<LinguaCase, bool>> {};

TEST_P(StartupLinguaTest, TheStoredLanguageChoosesTheDictionary) {
    const auto& [c, conFile] = GetParam();
    // Every dictionary the table names, each with its own number of words,
    // so the index tells which file was read.
    const qint16 numeri[] = {1, 2, 3, 0, -2, 7};
    int parole = 0;
    for (const qint16 n : numeri) {
        // The count goes up before the skip below, so a file left out doesn't change how many
        // words the later ones get.
        ++parole;
        if (n == c.lingua && !conFile)
            continue;
        QList<QByteArray> voci{"CASA"};
        // Adds AAA, BBB and so on, one word for each position reached. The third file holds CASA,
        // AAA, BBB and CCC, so its index counts three words of three letters and one of four.
        for (int k = 0; k < parole; ++k)
            voci << QByteArray(3, char('A' + k));
        dizionario(n, voci);
    }
    // The expected count is the value's position in the list plus one. For -2, at index 4, it is
    // 5.
    const int attese =
        int(std::find(std::begin(numeri), std::end(numeri), c.lingua) - std::begin(numeri)) + 1;
    // Leaving out the write isn't enough: for value 1 the fixture has already put its own
    // SLESSICO.1 in the folder.
    if (!conFile)
        folder.remove(shared::nomeDizionario(c.lingua));
    folder.write(QStringLiteral("VELDRIN.INI"),
                 "Dizionario=" + platform::toAnsi(platform::printedNumber(c.lingua)) + "\r\n");

    app = std::make_unique<app::App>(folder.path());
    // The end of the program is caught and noted, because the window is examined in both cases.
    // Caption, tick and language must therefore be set before the dictionary is opened.
    bool finito = false;
    try {
        app->form1();
    } catch (const platform::ProgramEnded&) {
        finito = true;
    }
    game::Form1& f = form();
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("Il Verbagora - Dizionario ") + QString::fromLatin1(c.nome));
    // Comparing each tick with the expected name proves both that the right item is ticked and
    // that the other two are clear.
    for (QAction* voce : {f.Menuita, f.Menuing, f.Menulat})
        EXPECT_EQ(voce->isChecked(), voce->objectName() == QLatin1String(c.spuntata))
            << voce->objectName().toStdString();
    // The stored number is kept even when the caption falls back to Italian.
    EXPECT_EQ(s().lingua, c.lingua);
    if (conFile) {
        EXPECT_FALSE(finito);
        EXPECT_TRUE(services.messages.texts.isEmpty());
        EXPECT_EQ(s().inizioLunghezza[3], 440);
        EXPECT_EQ(s().numeroParole[3], attese);
        EXPECT_EQ(s().numeroParole[4], 1);
    } else {
        EXPECT_TRUE(finito);
        EXPECT_EQ(services.messages.texts,
                  QStringList{QStringLiteral("Errore fatale! non trovato file di vocabolario: "
                                             "SLESSICO.") +
                              QString::number(c.lingua)});
        // With no file read, the index stays at zero.
        EXPECT_EQ(s().numeroParole[3], 0);
    }
    // Checked on both paths, since a program end halfway through start-up must not leave a file
    // open either.
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n)) << n;
}

// The values 0, -2 and 7 show the Italian caption and tick, yet each reads the file with its own
// number: -2 looks for SLESSICO.-2. Caption and dictionary are chosen separately.
INSTANTIATE_TEST_SUITE_P(
    Values, StartupLinguaTest,
    ::testing::Combine(::testing::Values(LinguaCase{"italian", 1, "Italiano", "Menuita"},
                                         LinguaCase{"english", 2, "English", "Menuing"},
                                         LinguaCase{"latin", 3, "Latino", "Menulat"},
                                         LinguaCase{"zero", 0, "Italiano", "Menuita"},
                                         LinguaCase{"minusTwo", -2, "Italiano", "Menuita"},
                                         LinguaCase{"seven", 7, "Italiano", "Menuita"}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_withFile" : "_withoutFile");
    });

// Every file of the folder with its bytes.
QMap<QString, QByteArray> contenutoCartella(const ProgramFolder& folder) {
    // Two maps are equal only if names and bytes both agree, so one comparison finds a file that
    // was added, removed or changed.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        files.insert(name, folder.read(name));
    return files;
}

// Closing the main window ends the program at once, with status 0, and saves
// nothing: not even a player's name typed and not yet saved.
TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramAndWritesNothing) {
    game::Form1& f = start();
    f.show();
    QApplication::setActiveWindow(&f);
    pump(50);
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    QTest::keyClicks(f.Text1, QStringLiteral("X"));
    // Taken after the typing and just before the close, so any difference found later comes from
    // closing the window.
    const QMap<QString, QByteArray> prima = contenutoCartella(folder);
    // The block runs in a child process. Clearing the hook there lets the end of the program be a
    // real exit. If close() returns instead, the child leaves with status 3, which the check for 0
    // rejects.
    EXPECT_EXIT(
        {
            platform::setEndProgramHook({});
            f.close();
            QApplication::processEvents();
            std::fprintf(stderr, "still running\n");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    // The folder is on disk and shared with the child process, so the parent sees whatever the
    // child wrote.
    EXPECT_EQ(contenutoCartella(folder), prima);
    EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));
}

TEST_F(StartupTest, TheLinkPointsWithTheHandAtItsFingertip) {
    // The hand must be in the folder before start(), which loads it into Picture4 and makes the
    // link's cursor from it.
    folder.copyFromStage(QStringLiteral("mano.png"));
    game::Form1& f = start();
    // The hot spot is counted in pixels of the picture, so (14, 7) is the fingertip only if the
    // picture has its full 32 x 32.
    ASSERT_EQ(f.Picture4->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(f.Label12->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.Label12->cursor().hotSpot(), QPoint(14, 7));
    EXPECT_FALSE(f.Picture4->isVisible());
}

TEST_F(StartupTest, AMissingLogoIsARunTimeError) {
    folder.remove(QStringLiteral("verbagora.gif"));
    app = std::make_unique<app::App>(folder.path());
    // A plain try block is used because the error's number is checked too. FAIL() leaves the test
    // at once if no error comes. Unlike a missing dictionary, a missing logo is raised as a
    // RuntimeError.
    try {
        app->form1();
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kFileNotFound);
    }
}

TEST_F(StartupTest, ACorruptIndexStartsWithoutACrash) {
    QByteArray bytes = shared::componiDizionario({"ORA", "CASA"});
    // The new text is exactly 16 bytes long, like the part it replaces, so everything after it
    // keeps its place.
    bytes.replace(200, 16, "99999999    -5  "); // start past the end, end below it
    // The length is given explicitly because the literal contains zero bytes, at the first of
    // which a plain conversion would stop.
    bytes.replace(216, 16, QByteArray("abc~~~~~\0\0\0\0\0\0\0\0", 16));
    // The words begin around position 440, so the cut leaves just a few bytes of them while the
    // index still announces more.
    bytes.truncate(445);
    folder.write(QStringLiteral("SLESSICO.1"), bytes);
    game::Form1& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Dizionario Italiano"));
}

TEST_F(StartupTest, LeavingTheNameBoxUpperCasesTheNameAndSavesAtOnce) {
    game::Form1& f = start();
    f.show();
    QApplication::setActiveWindow(&f);
    pump(50);
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    // The default name is removed first, otherwise the typed letters would be added to it.
    f.Text1->clear();
    QTest::keyClicks(f.Text1, QStringLiteral("anna"));
    EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));

    // Another window of the desktop takes over: the name box keeps the focus
    // of this window, and nothing is saved.
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    pump(50);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("anna"));
    EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));

    // The window must be active again before Tab is sent, so that this time the focus really moves
    // to another control of the same window.
    QApplication::setActiveWindow(&f);
    pump(50);
    QTest::keyClick(f.Text1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Command2);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("ANNA"));
    // The whole file is compared, which fixes the order of the keys, the line ends and the blanks
    // around the last two numbers.
    EXPECT_EQ(folder.read(QStringLiteral("VELDRIN.INI")),
              QByteArray("Livello=200\r\nSuono=SI\r\nTempo=90\r\nGiocatore1=ANNA\r\n"
                         "SpessoreLinea= 7 \r\nDizionario= 1 \r\n"));
}

TEST_F(StartupTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    game::Form1& f = start();
    // A folder with the name of the settings file makes opening it for writing fail. It is created
    // after start(), so start-up itself doesn't meet it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("VELDRIN.INI")));
    f.Text1->setText(QStringLiteral("luca"));
    // The handler is called directly, so the window needs neither to be shown nor to have the
    // focus.
    f.Text1_LostFocus();
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral(
                  "Errore 001: impossibile riscivere il file di inizializzazione VELDRIN.INI")});
    // The name is upper-cased even though the save failed.
    EXPECT_EQ(f.Text1->text(), QStringLiteral("LUCA"));
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n));
}

// A fixed seed and a clock that stands still, so a deal can be replayed.
class DealTest : public GameFixture {
protected:
    // The expected board and the real deal must both start from this seed, or they can't agree.
    static constexpr quint64 kSeme = 2024;
    void SetUp() override {
        GameFixture::SetUp();
        // The clock is replaced after the fixture's own set-up and put back before its tear-down,
        // so other tests don't inherit it.
        platform::setRandomClock([] { return 36000.0; });
    }
    void TearDown() override {
        platform::setRandomClock({});
        GameFixture::TearDown();
    }

    // The board a deal leaves, worked out from the raw draws.
    static std::array<QString, 25> terzaPassata(int lingua) {
        return tavolaDalleEstrazioni(lingua, kSeme);
    }
};

TEST_F(DealTest, TheThirdPassStandsWithVowelsOnTheEvenDice) {
    struct Caso {
        qint16 lingua;
        qint16 dopo; // lingua after the deal
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 3}, Caso{0, 1}}) {
        SCOPED_TRACE(c.lingua);
        game::Form1& f = start();
        // Worked out before the seed is set below, so that any draws made here can't move the
        // sequence the deal is about to use.
        const std::array<QString, 25> attesi = terzaPassata(c.dopo);
        // The language is changed directly in the state, after start-up. The deal has to cope with
        // 0 by itself, and it turns it into 1.
        s().lingua = c.lingua;
        platform::setRandomSeed(kSeme);
        f.LanciaDadi(true);
        EXPECT_EQ(s().lingua, c.dopo);
        for (int i = 0; i < 25; ++i) {
            const QString& nome = s().immaginiDadi[static_cast<size_t>(i)];
            EXPECT_EQ(nome, attesi[static_cast<size_t>(i)]) << i;
            // Even dice take their letter from the vowels and odd dice from the consonants. Die
            // names begin with the six characters velImg, so position 6 holds the letter.
            const QString& pool = i % 2 == 0 ? game::vocali(c.dopo) : game::consonanti(c.dopo);
            EXPECT_TRUE(pool.contains(nome.at(6))) << i << " " << nome.toStdString();
            // The name alone would not show that the die was repainted, so the picture is compared
            // as well.
            EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->picture().toImage(),
                      platform::loadPicture(nome).toImage())
                << i;
        }
    }
}

TEST_F(DealTest, TheCoveredBoardMakesNoDraw) {
    game::Form1& f = start();
    // The dice are uncovered first; otherwise the names checked at the end would already be right
    // before the call.
    f.LanciaDadi(true);
    platform::setRandomSeed(kSeme);
    f.LanciaDadi(false);
    // If covering the board used a random number, this draw would be the second or a later one and
    // would differ from the first draw after the same seed.
    const double dopo = platform::rnd();
    platform::setRandomSeed(kSeme);
    EXPECT_EQ(dopo, platform::rnd());
    for (const QString& nome : s().immaginiDadi)
        EXPECT_EQ(nome, QStringLiteral("velDrin.gif"));
}

TEST_F(DealTest, EveryDealStartsTheBoardAfresh) {
    // Dealing and covering must both clear the board, so the whole test runs once for each.
    for (const bool dadi : {true, false}) {
        SCOPED_TRACE(dadi);
        game::Form1& f = start();
        // A game half played: words found (the first of them selected), scores,
        // a word being composed with its path, a time bar, a running clock.
        f.List1->addItems({QStringLiteral("casa"), QStringLiteral("mare"), QStringLiteral("ora")});
        f.List1->setCurrentRow(0);
        f.List2->addItems({QStringLiteral("cane"), QStringLiteral("ora")});
        f.List2->setCurrentRow(0);
        s().punteggio = 500;
        s().punteggioCPU = 180;
        f.Label10->setText(QStringLiteral("500"));
        f.Label11->setText(QStringLiteral("180"));
        s().parolaComposta = QStringLiteral("CAS");
        s().ultimoDado = 7;
        s().dadoUsato[7] = true;
        f.Label1->setText(QStringLiteral("CAS"));
        // Kept as a reference so that the same line can be examined after the deal. It is red and
        // hidden: the deal has to change its position and colour but leave it hidden.
        game::Linea& segnata = f.Picture1[7]->line1;
        segnata = {1, 2, 30, 40, Qt::red, 12, false};
        f.Picture2->rettangoloPieno(0, 0, 50, 10, Qt::blue);
        s().secondiTrascorsi = 17;
        f.Label4->setText(QStringLiteral("17s"));
        f.Timer2->start();

        f.LanciaDadi(dadi);

        EXPECT_EQ(f.List1->count(), 0);
        EXPECT_EQ(f.List2->count(), 0);
        EXPECT_EQ(s().punteggio, 0);
        EXPECT_EQ(s().punteggioCPU, 0);
        EXPECT_EQ(f.Label10->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Label11->text(), QStringLiteral("0"));
        EXPECT_EQ(s().ultimoDado, -1);
        EXPECT_TRUE(s().parolaComposta.isEmpty());
        EXPECT_TRUE(f.Label1->text().isEmpty());
        for (bool usato : s().dadoUsato)
            EXPECT_FALSE(usato);
        const QImage barra = f.Picture2->immagine();
        // Pixel (5, 5) lies inside the 50 x 10 bar painted above, and the far corner lies outside
        // it. They match only if the bar has been wiped.
        EXPECT_EQ(barra.pixel(5, 5), barra.pixel(barra.width() - 1, barra.height() - 1));
        // Both lines of every die collapse above and left of it, dark blue;
        // their width and visibility stay.
        for (const game::Dado* dado : f.Picture1) {
            for (const game::Linea* l : {&dado->line1, &dado->line2}) {
                // Half the die's size, negated: a die 72 pixels wide puts both ends at -36,
                // outside its own area.
                EXPECT_DOUBLE_EQ(l->x1, -dado->width() / 2.0);
                EXPECT_DOUBLE_EQ(l->x2, -dado->width() / 2.0);
                EXPECT_DOUBLE_EQ(l->y1, -dado->height() / 2.0);
                EXPECT_DOUBLE_EQ(l->y2, -dado->height() / 2.0);
                EXPECT_EQ(l->colore, QColor(0x00, 0x00, 0x80));
                EXPECT_EQ(l->spessore, 12);
            }
        }
        EXPECT_FALSE(segnata.visibile);
        // Starting and stopping the game is not the deal's.
        EXPECT_EQ(s().secondiTrascorsi, 17);
        EXPECT_EQ(f.Label4->text(), QStringLiteral("17s"));
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.Timer2->isActive());
        // The deal leaves this timer running, so the test stops it before the next round builds a
        // new window.
        f.Timer2->stop();
    }
}

// The deal has no error handling of its own: a die picture that is missing
// stops the program with the run time's report of error 53.
TEST_F(DealTest, AMissingDiePictureGivesTheRunTimesReport) {
    game::Form1& f = start();
    // The covered picture stays in the folder, so the window starts normally and only the deal
    // finds its pictures missing.
    for (const QString& nome :
         QDir(folder.path()).entryList({QStringLiteral("velImg*.gif")}, QDir::Files))
        folder.remove(nome);
    // EXPECT_EXIT can match only what the child writes to stderr, so the message is sent there.
    services.messages.onMessage = [](const QString& testo) {
        std::fprintf(stderr, "[%s]\n", qPrintable(testo));
    };
    // The pattern is anchored at both ends: exactly one message, and no "still running" after it.
    // The expected status is 1, against 0 for a normal close.
    EXPECT_EXIT(
        {
            platform::setEndProgramHook({});
            f.menuNuovo->trigger();
            std::fprintf(stderr, "still running\n");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(1), "^\\[Errore di run-time '53':\n\nFile not found\\]\n$");
}

TEST_F(DealTest, DiceOfUnequalSizesStandEdgeToEdgeRowByRow) {
    // Vowel dice 30 x 40, consonant dice as staged (72 x 72).
    for (QChar v : game::vocali(1))
        for (int faccia = 1; faccia <= 4; ++faccia)
            folder.write(game::nomeDado({v, faccia}), immagine(QSize(30, 40)));
    game::Form1& f = start();
    const QPoint origine = f.Picture1[0]->pos();
    f.LanciaDadi(true);
    EXPECT_EQ(f.Picture1[0]->pos(), origine);
    // Mirrors the rule of the deal: even dice carry vowels and odd ones consonants.
    auto dimensione = [](int i) { return i % 2 == 0 ? QSize(30, 40) : QSize(72, 72); };
    int top = origine.y();
    for (int riga = 0; riga < 5; ++riga) {
        // Rows end with dice 4, 9, 14 and 19, which are 40, 72, 40 and 72 high. The five rows
        // therefore start 0, 40, 112, 152 and 224 pixels below the first die.
        if (riga > 0)
            top += dimensione(5 * riga - 1).height(); // the last die of the row above
        int left = origine.x();
        for (int colonna = 0; colonna < 5; ++colonna) {
            const int i = 5 * riga + colonna;
            EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->size(), dimensione(i)) << i;
            EXPECT_EQ(f.Picture1[static_cast<size_t>(i)]->pos(), QPoint(left, top)) << i;
            left += dimensione(i).width();
        }
    }
    // The frame and the shadow take the size of die 0 five times.
    EXPECT_EQ(f.Shape1[0]->geometry(), QRect(origine - QPoint(4, 4), QSize(158, 208)));
    EXPECT_EQ(f.Shape1[1]->geometry(), QRect(origine + QPoint(18, 18), QSize(158, 208)));
}

TEST_F(DealTest, ClearingTheWordLeavesTheBoardAndTheScores) {
    game::Form1& f = start();
    f.LanciaDadi(true);
    // A copy, so that the names can be compared after the call.
    const auto nomi = s().immaginiDadi;
    f.List1->addItem(QStringLiteral("casa"));
    f.List2->addItem(QStringLiteral("ora"));
    s().punteggio = 320;
    s().punteggioCPU = 180;
    s().parolaComposta = QStringLiteral("CA");
    s().ultimoDado = 1;
    s().dadoUsato[0] = s().dadoUsato[1] = true;
    f.Picture1[1]->line1 = {36, 36, 0, 0, Qt::red, 12, true};

    f.AzzeraParola();

    EXPECT_EQ(s().ultimoDado, -1);
    EXPECT_TRUE(s().parolaComposta.isEmpty());
    for (bool usato : s().dadoUsato)
        EXPECT_FALSE(usato);
    for (const game::Dado* dado : f.Picture1)
        for (const game::Linea* l : {&dado->line1, &dado->line2}) {
            // Here the lines collapse to a fixed -2, whatever the size of the die, unlike after a
            // deal.
            EXPECT_DOUBLE_EQ(l->x1, -2);
            EXPECT_DOUBLE_EQ(l->y1, -2);
            EXPECT_DOUBLE_EQ(l->x2, -2);
            EXPECT_DOUBLE_EQ(l->y2, -2);
        }
    // The colour is not reset: the red line stays red, and die 2 still has the dark blue from the
    // deal.
    EXPECT_EQ(f.Picture1[1]->line1.colore, QColor(Qt::red));
    EXPECT_EQ(f.Picture1[2]->line1.colore, QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(s().immaginiDadi, nomi);
    EXPECT_EQ(s().punteggio, 320);
    EXPECT_EQ(s().punteggioCPU, 180);
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_EQ(f.List2->count(), 1);
}

} // namespace
