// The option commands: the ticks of their group, the value they set, the
// settings file rewritten at once, and the announced restart of the game
// length and language commands.

#include "menu_fixture.h"
#include "shared/options.h"

#include <vector>

namespace {

using game::Form1;
using OptionCommandTest = MenuFixture;

// One row triggers one item on a fresh fixture and gives the whole state expected afterwards, not
// just the value the item sets. The rows start from 120 seconds, a pace of 200, thickness 7 and
// language 1, so a command that disturbs another group's value fails too.
struct OpzioneCaso {
    const char* nome;
    // A pointer to member, because the table is built before any Form1 exists; the test binds it
    // to the live window with f.*c.voce.
    QAction* Form1::*voce;
    // Compared as a whole list, order included, so it has to come sorted out of conPiu().
    QStringList spuntate; // every ticked item afterwards
    int durata;           // durataPartita
    int intervallo;       // the opponent's pace
    // The setting itself; the lines on the dice are 5 thicker, so 7 here means 12 there.
    int spessore;         // spessoreLinea
    int lingua;
    QByteArray ini; // the settings file afterwards, byte for byte
    bool riavvio;   // the start notice, then a new board
};

// Builds the complete settings file in the order the program writes it. The last two numbers stand
// between spaces ("SpessoreLinea= 7 "), the first ones do not. The tempo written is 30 less than
// the length in seconds: a game of 120 seconds is saved as "90", one of 300 as "270".
QByteArray righe(const char* livello, const char* suono, const char* tempo, const char* spessore,
                 const char* lingua) {
    return QByteArray("Livello=") + livello + "\r\nSuono=" + suono + "\r\nTempo=" + tempo +
           "\r\nGiocatore1=RINZO\r\nSpessoreLinea= " + spessore + " \r\nDizionario= " + lingua +
           " \r\n";
}

// The default base holds the ticks of a fresh start: sound, Italian and the middle thickness, with
// no level or length ticked. A command that moves a tick within one of those groups must pass its
// own base without the old item: conPiu({"Menuing"}, {"MenuSuono", "menuL2"}) leaves Menuita out.
QStringList conPiu(std::initializer_list<const char*> piu,
                   QStringList base = {"MenuSuono", "Menuita", "menuL2"}) {
    for (const char* p : piu)
        base << QString::fromLatin1(p);
    // Sorting makes the result independent of the order of the arguments. Capitals come first:
    // conPiu({"menu30s"}) gives MenuSuono, Menuita, menu30s, menuL2.
    base.sort();
    return base;
}

// The number in a length item's member name is the one saved, not the length played: Menu60s gives
// 90 seconds and writes "60". Only the length and language rows expect a restart.
const OpzioneCaso kOpzioni[] = {
    {"sixtySeconds", &Form1::menu30s, conPiu({"menu30s"}), 60, 200, 7, 1,
     righe("200", "SI", "30", "7", "1"), true},
    {"ninetySeconds", &Form1::Menu60s, conPiu({"Menu60s"}), 90, 200, 7, 1,
     righe("200", "SI", "60", "7", "1"), true},
    {"twoMinutes", &Form1::Menu90s, conPiu({"Menu90s"}), 120, 200, 7, 1,
     righe("200", "SI", "90", "7", "1"), true},
    {"fiveMinutes", &Form1::Menu300s, conPiu({"Menu300s"}), 300, 200, 7, 1,
     righe("200", "SI", "270", "7", "1"), true},
    {"junior", &Form1::MenuBim, conPiu({"MenuBim"}), 120, 1000, 7, 1,
     righe("1000", "SI", "90", "7", "1"), false},
    {"beginner", &Form1::MenuDubo, conPiu({"MenuDubo"}), 120, 500, 7, 1,
     righe("500", "SI", "90", "7", "1"), false},
    {"medium", &Form1::MenuMedio, conPiu({"MenuMedio"}), 120, 300, 7, 1,
     righe("300", "SI", "90", "7", "1"), false},
    {"expert", &Form1::MenuExpert, conPiu({"MenuExpert"}), 120, 100, 7, 1,
     righe("100", "SI", "90", "7", "1"), false},
    {"english", &Form1::Menuing, conPiu({"Menuing"}, {"MenuSuono", "menuL2"}), 120, 200, 7, 2,
     righe("200", "SI", "90", "7", "2"), true},
    {"latin", &Form1::Menulat, conPiu({"Menulat"}, {"MenuSuono", "menuL2"}), 120, 200, 7, 3,
     righe("200", "SI", "90", "7", "3"), true},
    {"narrow", &Form1::menuL1, conPiu({"menuL1"}, {"MenuSuono", "Menuita"}), 120, 200, 1, 1,
     righe("200", "SI", "90", "1", "1"), false},
    {"middle", &Form1::menuL2, conPiu({}), 120, 200, 7, 1, righe("200", "SI", "90", "7", "1"),
     false},
    {"wide", &Form1::menuL3, conPiu({"menuL3"}, {"MenuSuono", "Menuita"}), 120, 200, 13, 1,
     righe("200", "SI", "90", "13", "1"), false},
    {"sound", &Form1::MenuSuono, conPiu({}, {"Menuita", "menuL2"}), 120, 200, 7, 1,
     righe("200", "NO", "90", "7", "1"), false},
};

class OptionTest : public MenuFixture, public ::testing::WithParamInterface<OpzioneCaso> {};

// The command runs in the middle of a game, so that both outcomes show: a restart has something to
// clear, and a command without restart has something to leave alone.
TEST_P(OptionTest, TicksItsGroupSetsItsValueAndSavesAtOnce) {
    const OpzioneCaso& c = GetParam();
    Form1& f = form();
    inGioco();
    // A copy taken after inGioco(), since the field itself changes when a new board is dealt.
    const auto tavoloPrima = s().immaginiDadi;
    QString annuncio;
    // The handler meets the start notice while the command is still at work. In the rows without
    // restart it must stay unused, which the last branch checks.
    onNextModal([&](QWidget* w) {
        annuncio = w->windowTitle();
        // The new board comes after the notice.
        EXPECT_EQ(s().immaginiDadi, tavoloPrima);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_FALSE(f.Timer2->isActive());
        // Unloading the notice lets the command go on to the new board and the running clocks
        // checked below.
        app->scaricaAvviso();
    });

    (f.*c.voce)->trigger();

    EXPECT_EQ(spuntate(), c.spuntate);
    EXPECT_EQ(s().durataPartita, c.durata);
    EXPECT_EQ(f.Timer2->interval(), c.intervallo);
    EXPECT_EQ(s().spessoreLinea, c.spessore);
    // Every die carries two lines and both must follow the setting at once: 1 gives 6, 7 gives 12,
    // 13 gives 18.
    for (const game::Dado* dado : f.Picture1) {
        EXPECT_EQ(dado->line1.spessore, c.spessore + 5);
        EXPECT_EQ(dado->line2.spessore, c.spessore + 5);
    }
    EXPECT_EQ(s().lingua, c.lingua);
    // The title names the dictionary in use. The language code is turned into a table position by
    // indiceLingua(), so it must not index kLingue directly.
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("Il Verbagora - Dizionario ") +
                  shared::kLingue[static_cast<size_t>(shared::indiceLingua(c.lingua))].nome);
    // The whole file is compared, so the lines the command has nothing to do with must be written
    // again unchanged.
    EXPECT_EQ(ini(), c.ini);
    // Both clocks run at the end in either case: started again after the notice, or left running
    // when there was none.
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_TRUE(f.Timer2->isActive());
    if (c.riavvio) {
        EXPECT_EQ(annuncio, QStringLiteral("Il Verbagora - Inizio partita"));
        // The notice speaks of the real length, 60 seconds for menu30s, while the file holds 30.
        // Only its beginning is compared, as further lines follow.
        EXPECT_TRUE(s().msgTesto.startsWith(
            QStringLiteral("Si inizia una nuova partita di %1 secondi.\r\n").arg(c.durata)));
        EXPECT_NE(s().immaginiDadi, tavoloPrima);
        EXPECT_EQ(s().secondiTrascorsi, 0);
        EXPECT_EQ(s().punteggio, 0);
        EXPECT_EQ(f.List1->count(), 0);
        EXPECT_EQ(s().parolaComposta, QString());
    } else {
        // True means that the handler was still waiting, so no modal window appeared. Cancelling
        // it also matters because it refers to this test's local variables.
        EXPECT_TRUE(cancelModalActions()) << "no notice";
        EXPECT_EQ(app->avviso(), nullptr);
        // The game goes on as it stood, the path being composed included.
        EXPECT_EQ(s().immaginiDadi, tavoloPrima);
        EXPECT_EQ(s().secondiTrascorsi, 17);
        EXPECT_EQ(f.Label10->text(), QStringLiteral("180"));
        EXPECT_EQ(f.List1->count(), 1);
        EXPECT_EQ(s().parolaComposta, QStringLiteral("OR"));
        EXPECT_EQ(s().ultimoDado, 1);
    }
}

// The row's name becomes part of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(EveryOption, OptionTest, ::testing::ValuesIn(kOpzioni),
                         [](const auto& info) { return std::string(info.param.nome); });

// Two items of one group chosen in turn: only the second stays ticked, the
// next start notice names it and the settings file holds it.
struct DueSceltePerGruppo {
    const char* nome;
    QAction* Form1::*prima;
    QAction* Form1::*seconda;
    // The whole group, the second choice included: the test expects a tick on that one and on none
    // of the others.
    std::vector<QAction * Form1::*> gruppo;
    QString annuncio; // in the next start notice
    // The line end belongs to the text searched for: without it "Livello=100" would also be found
    // in "Livello=1000", the line the first choice of that group writes.
    QByteArray riga;  // in the settings file
    // GoogleTest finds this through the argument's type and prints the name instead of the raw
    // bytes of the row.
    friend void PrintTo(const DueSceltePerGruppo& c, std::ostream* os) { *os << c.nome; }
};

class OptionGroupTest : public MenuFixture,
                        public ::testing::WithParamInterface<DueSceltePerGruppo> {};

TEST_P(OptionGroupTest, TheSecondChoiceOfAGroupReplacesTheFirst) {
    const DueSceltePerGruppo& c = GetParam();
    Form1& f = form();
    inGioco();
    // The length and language commands restart with their notice.
    const auto chiudiAvvisi = [this] {
        // To be called before each command. Levels and thicknesses show no notice and leave their
        // handler waiting, so the old one is dropped before a new one is set.
        cancelModalActions();
        onNextModal([this](QWidget*) { app->scaricaAvviso(); });
    };
    chiudiAvvisi();
    (f.*c.prima)->trigger();
    chiudiAvvisi();
    (f.*c.seconda)->trigger();
    // Drops a handler the second command did not use, so that the one set below is the one that
    // meets the next notice.
    cancelModalActions();

    for (QAction* Form1::*voce : c.gruppo)
        EXPECT_EQ((f.*voce)->isChecked(), voce == c.seconda)
            << (f.*voce)->objectName().toStdString();
    EXPECT_TRUE(ini().contains(c.riga)) << ini().toStdString();

    // A die pressed while the clock stands still starts a game with its notice.
    f.Timer1->stop();
    QString testo;
    onNextModal([&](QWidget*) {
        // The text is read while the notice is still up, before it is unloaded.
        testo = s().msgTesto;
        app->scaricaAvviso();
    });
    f.Picture1_MouseDown(0, 1);
    EXPECT_TRUE(testo.contains(c.annuncio)) << testo.toStdString();
}

// The first choices avoid the items ticked at the start. For the languages this is needed:
// choosing Menuita while it is ticked does nothing, so the row begins with Menuing.
const DueSceltePerGruppo kGruppi[] = {
    {"levels",
     &Form1::MenuBim,
     &Form1::MenuExpert,
     {&Form1::MenuBim, &Form1::MenuDubo, &Form1::MenuMedio, &Form1::MenuExpert},
     QStringLiteral("Il livello dell'avversario è : Esperto (Genialdo)\r\n"),
     "Livello=100\r\n"},
    {"lengths",
     &Form1::Menu90s,
     &Form1::Menu300s,
     {&Form1::menu30s, &Form1::Menu60s, &Form1::Menu90s, &Form1::Menu300s},
     QStringLiteral("Si inizia una nuova partita di 300 secondi.\r\n"),
     "Tempo=270\r\n"},
    {"languages",
     &Form1::Menuing,
     &Form1::Menulat,
     {&Form1::Menuita, &Form1::Menuing, &Form1::Menulat},
     QStringLiteral("Il dizionario usato è : Latino\r\n"),
     "Dizionario= 3 \r\n"},
    {"thicknesses",
     &Form1::menuL1,
     &Form1::menuL3,
     {&Form1::menuL1, &Form1::menuL2, &Form1::menuL3},
     QString(),
     "SpessoreLinea= 13 \r\n"},
};

INSTANTIATE_TEST_SUITE_P(EveryGroup, OptionGroupTest, ::testing::ValuesIn(kGruppi),
                         [](const auto& info) { return std::string(info.param.nome); });

// The first trigger turns the sound off and saves "NO", the second must bring back both the tick
// and "SI".
TEST_F(OptionCommandTest, TheSoundItemTogglesBackAndForth) {
    form().MenuSuono->trigger();
    form().MenuSuono->trigger();
    EXPECT_TRUE(form().MenuSuono->isChecked());
    EXPECT_EQ(ini(), righe("200", "SI", "90", "7", "1"));
}

TEST_F(OptionCommandTest, ChoosingTheTickedLengthAgainRestartsWithTheNotice) {
    int annunci = 0;
    // Kept under a name because onNextModal() serves a single window: it is registered once for
    // each of the two restarts.
    auto conferma = [&](QWidget*) {
        ++annunci;
        app->scaricaAvviso();
    };
    onNextModal(conferma);
    form().Menu300s->trigger();
    // Puts a game in progress between the two choices, so that the second restart has 17 seconds
    // to bring back to 0.
    inGioco();
    const auto tavoloPrima = s().immaginiDadi;
    onNextModal(conferma);
    form().Menu300s->trigger();
    EXPECT_EQ(annunci, 2);
    EXPECT_NE(s().immaginiDadi, tavoloPrima);
    EXPECT_EQ(s().secondiTrascorsi, 0);
    EXPECT_EQ(spuntate(), conPiu({"Menu300s"}));
}

// Unlike a length, the language already ticked neither restarts nor saves: the settings file, not
// yet there at this point, must not appear.
TEST_F(OptionCommandTest, TheTickedLanguageDoesNothingAtAll) {
    inGioco();
    const auto tavoloPrima = s().immaginiDadi;
    onNextModal([](QWidget*) { ADD_FAILURE() << "a notice"; });
    form().Menuita->trigger();
    EXPECT_TRUE(cancelModalActions());
    EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI")));
    EXPECT_EQ(spuntate(), conPiu({}));
    EXPECT_EQ(s().immaginiDadi, tavoloPrima);
    EXPECT_EQ(s().secondiTrascorsi, 17);
    EXPECT_EQ(s().parolaComposta, QStringLiteral("OR"));
    EXPECT_TRUE(form().Timer1->isActive());
}

// Latin is saved before its dictionary is loaded, English after: a missing
// dictionary ends the program with the settings file as each order left it.
TEST_F(OptionCommandTest, AMissingDictionaryEndsTheProgramAfterOrBeforeTheSave) {
    struct Caso {
        // Called directly and not through the menu item, because Qt does not support exceptions
        // passing through a signal's emission.
        void (Form1::*comando)();
        int lingua;
        QByteArray ini;
    } casi[] = {
        {&Form1::Menulat_Click, 3, righe("200", "SI", "90", "7", "3")},
        {&Form1::Menuing_Click, 2, QByteArray()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        // Removed while the program is already running in Italian, so that the failure comes from
        // the command and not from the start.
        folder.remove(shared::nomeDizionario(c.lingua));
        services.messages.texts.clear();
        EXPECT_THROW((form().*c.comando)(), platform::ProgramEnded);
        EXPECT_EQ(services.messages.texts,
                  QStringList{QStringLiteral("Errore fatale! non trovato file di vocabolario: ") +
                              shared::nomeDizionario(c.lingua)});
        EXPECT_EQ(ini(), c.ini);
        EXPECT_EQ(app->avviso(), nullptr);
        // Without this the next start would find the Latin choice saved by the first case.
        folder.remove(QStringLiteral("VELDRIN.INI"));
        // After ProgramEnded the program object is given up. The dictionary is put back and a new
        // program started, so the next case has a window to work on.
        app.reset();
        dizionario(c.lingua, {"ROSA"});
        avvia();
    }
}

TEST_F(OptionCommandTest, AFailedSaveIsReportedAndTheCommandGoesOn) {
    // A folder with the file's name makes every attempt to write the settings fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("VELDRIN.INI")));
    inGioco();
    const QStringList errore{QStringLiteral(
        "Errore 001: impossibile riscivere il file di inizializzazione VELDRIN.INI")};
    form().menuL3->trigger();
    EXPECT_EQ(services.messages.texts, errore);
    // The new thickness is in force although it was not saved: 13 + 5.
    EXPECT_EQ(form().Picture1[0]->line1.spessore, 18);
    // Emptied so that the second command has to report the failure by itself, once.
    services.messages.texts.clear();
    bool annunciata = false;
    onNextModal([&](QWidget*) {
        annunciata = true;
        app->scaricaAvviso();
    });
    form().menu30s->trigger();
    EXPECT_EQ(services.messages.texts, errore);
    EXPECT_TRUE(annunciata);
    EXPECT_EQ(s().durataPartita, 60);
    EXPECT_TRUE(form().Timer1->isActive());
}

} // namespace
