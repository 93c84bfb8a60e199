// The word check: refusals, the dictionary and the personal vocabulary, the
// acceptance dialog, scoring.

#include "game/ui/form6.h"
#include "platform/ui/pointer.h"
#include "support/file_size_limit.h"
#include "support/ui/game_fixture.h"

#include <optional>
#include <vector>

#include <QRadioButton>
#include <QTest>

namespace {

// Adds what the checks share: putting a word together and sending it, and answering the dialog for
// unknown words. Dice are given by index on the fixture's board, where 0, 1, 2 spell ORA and 10 to
// 13 spell CASA.
class CheckTest : public RunningGameFixture {
protected:
    void submit(std::initializer_list<int> dadi) {
        premi(dadi);
        // Cleared between the dice and the click, so the events hold just what is played from the
        // check on.
        services.sound.events.clear();
        form().Command2_Click();
    }
    // Answers the acceptance dialog with the given option (0 = untouched).
    void risposta(int opzione) {
        // The answer is set up before the word is sent, since the dialog opens inside the click.
        // opzione is captured by value because the function runs after risposta has ended.
        onNextModal([opzione](QWidget* w) {
            auto* d = qobject_cast<game::Form6*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Option3->isChecked());
            // Option3 is already ticked when the dialog opens, so 0 and 3 end in the same choice;
            // just 1 and 2 change it.
            if (opzione == 1)
                d->Option1->setChecked(true);
            if (opzione == 2)
                d->Option2->setChecked(true);
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
    }
};

// dadi are the dice pressed, sound the first one played. keepsWord separates the refusals that
// leave the composed word in place, empty and too short, from the repeated words, which are
// cleared.
struct RefusalCase {
    const char* name;
    std::vector<int> dadi;
    const char* sound;
    const char* title;
    const char* text;
    bool keepsWord;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one CheckTest already has.
class RefusalTest : public CheckTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithItsNoticeAndSound) {
    const RefusalCase& c = GetParam();
    // List1 holds the player's words and List2 the opponent's. They are in small letters while the
    // notices name the word in capitals, so the repeated-word cases also show that case does not
    // count.
    form().List1->addItem(QStringLiteral("mare"));
    form().List2->addItem(QStringLiteral("casa"));
    for (int d : c.dadi)
        form().Picture1_MouseDown(d, 1);
    // Taken between the dice and the click, which is why submit is not used here: a refusal that
    // keeps the word must leave exactly this text.
    const QString before = s().parolaComposta;
    services.sound.events.clear();
    form().Command2_Click();
    ASSERT_FALSE(services.sound.events.isEmpty());
    // Just the first sound is compared; for a repeated word a second one can follow, as the next
    // test shows.
    EXPECT_EQ(services.sound.events[0], QString::fromLatin1(c.sound));
    EXPECT_EQ(titoloAvviso(), QString::fromUtf8(c.title));
    EXPECT_EQ(s().msgTesto, QString::fromUtf8(c.text));
    EXPECT_EQ(s().msgIntestazione, QStringLiteral("OOPS!"));
    EXPECT_NE(app->avviso(), nullptr);
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Arrow);
    EXPECT_EQ(s().parolaComposta, c.keepsWord ? before : QString());
    EXPECT_EQ(s().punteggio, 0);
    // A refusal ends the check completely: the flag is down again and no vocabulary file appears.
    EXPECT_FALSE(form().vars.verificaInCorso);
    EXPECT_FALSE(folder.exists(QStringLiteral("VeldPriv.1")));
}

// The texts are compared to the letter: the player's message ends in a full stop, the opponent's
// does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"empty",
                    {},
                    "DOOLANE.WAV",
                    "Inserisci una parola!",
                    "Formare una parola di senso compiuto cliccando su lettere adiacenti tra di "
                    "loro orizzontalmente, verticalmente e diagonalmente, la stessa lettera non "
                    "può essere usata più di una volta per comporre la parola. Le parole già "
                    "trovate (anche dal PC) non possono ovviamente essere riutilizzate.",
                    true},
        RefusalCase{"short",
                    {0, 1},
                    "SHOOT1.WAV",
                    "Parola troppo corta!",
                    "Attenzione: Devi inserire una parola in Italiano che deve essere composta "
                    "almeno da 3 caratteri.",
                    true},
        RefusalCase{"player",
                    {5, 6, 7, 8},
                    "ROCHAN3.WAV",
                    "Parola già inserita da te!",
                    "Hai già precedentemente inserito la parola: MARE mi dispiace, punteggio non "
                    "assegnato.",
                    false},
        RefusalCase{"opponent",
                    {10, 11, 12, 13},
                    "ROCHAN3.WAV",
                    "Parola già inserita dalla CPU!",
                    "Il computer ha già inserito la parola: CASA mi dispiace, punteggio non "
                    "assegnato",
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckTest, AWordInBothListsGetsThePlayersMessage) {
    form().List1->addItem(QStringLiteral("ora"));
    form().List2->addItem(QStringLiteral("ora"));
    // ORA stands in both lists, so the outcome depends on which is looked at first: it must be the
    // player's.
    submit({0, 1, 2});
    EXPECT_EQ(titoloAvviso(), QStringLiteral("Parola già inserita da te!"));
    EXPECT_EQ(s().msgTesto, QStringLiteral("Hai già precedentemente inserito la parola: ORA mi "
                                           "dispiace, punteggio non assegnato."));
    EXPECT_EQ(services.sound.events,
              (QStringList{QStringLiteral("ROCHAN3.WAV"), QStringLiteral("COLLAPSE.WAV")}));
}

TEST_F(CheckTest, ADictionaryWordScores) {
    form().List1->addItem(QStringLiteral("x1"));
    form().List1->addItem(QStringLiteral("x2"));
    // The first row is selected so that the move to row 2, the word just added, can be seen.
    form().List1->setCurrentRow(0);
    submit({10, 11, 12, 13}); // CASA
    // The scores in these tests fit 20 times the length squared: 3 letters give 180, 4 give 320
    // and 10 give 2000.
    EXPECT_EQ(s().punteggio, 320);
    EXPECT_EQ(form().Label10->text(), QStringLiteral("320"));
    EXPECT_EQ(services.sound.events, QStringList{QStringLiteral("vinci.wav")});
    EXPECT_EQ(s().msgIntestazione, QStringLiteral("BENE!"));
    EXPECT_EQ(s().msgTesto,
              QStringLiteral(
                  "Complimenti la parola è presente nel dizionario, verranno aggiunti:320 punti"));
    EXPECT_EQ(form().List1->count(), 3);
    EXPECT_EQ(form().List1->item(2)->text(), QStringLiteral("casa"));
    EXPECT_EQ(form().List1->currentRow(), 2);
    EXPECT_EQ(s().parolaComposta, QString());
    // The files must be closed after a match, too. Trying all the numbers means it does not matter
    // which ones the check took.
    for (int n = 1; n <= platform::kMaxFileNumber; ++n)
        EXPECT_FALSE(platform::isOpen(n));
}

TEST_F(CheckTest, AWordOfTheVocabularyScoresWithoutTheDialogAndIsNotAppendedAgain) {
    // The word is on the second line and in small letters, so the search has to pass a line that
    // differs and ignore case.
    folder.write(QStringLiteral("VeldPriv.1"), "zzz\r\nsare\r\n");
    submit({12, 11, 7, 8}); // SARE
    EXPECT_EQ(s().punteggio, 320);
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), QByteArray("zzz\r\nsare\r\n"));
}

TEST_F(CheckTest, ALongWordIsCheckedAsItsFirstTenLetters) {
    folder.write(QStringLiteral("VeldPriv.1"), "ORACESERAM\r\n");
    // Eleven dice, but the last C is cut off: the score is 2000 for ten letters, not the 2420 that
    // eleven would give.
    submit({0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10}); // ORACESERAMC
    EXPECT_EQ(s().parolaInserita, QStringLiteral("ORACESERAM"));
    EXPECT_EQ(s().punteggio, 2000);
    EXPECT_EQ(form().List1->item(0)->text(), QStringLiteral("oraceseram"));
}

// A word in no file: the dialog's answer decides what is written, played,
// announced, listed and scored. An untouched dialog leaves the word out.
TEST_F(CheckTest, TheDialogsAnswersDecideWhatIsWrittenAndScored) {
    using shared::SceltaParola;
    // perdi.wav is played for all four answers, and vinci.wav follows when the word is accepted
    // with points. Answer 2 stands between: the word goes into the file but is neither scored nor
    // listed.
    struct Case {
        int opzione; // 0 = untouched
        SceltaParola scelta;
        QByteArray file;
        QStringList suoni;
        bool avviso;
        qint32 punti;
    } cases[] = {
        {0, SceltaParola::NonInserire, "VIA\r\n", {"perdi.wav"}, false, 0},
        {3, SceltaParola::NonInserire, "VIA\r\n", {"perdi.wav"}, false, 0},
        {2, SceltaParola::InserisciSenzaPunti, "VIA\r\nMAR\r\n", {"perdi.wav"}, false, 0},
        {1, SceltaParola::InserisciEConta, "VIA\r\nMAR\r\n", {"perdi.wav", "vinci.wav"}, true, 180},
    };
    // The cases run on one form, so file, list, score and label are set back by hand. Otherwise a
    // MAR accepted in one round would be a repeated word in a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opzione);
        folder.write(QStringLiteral("VeldPriv.1"), "VIA\r\n");
        form().List1->clear();
        s().punteggio = 0;
        form().Label10->setText(QStringLiteral("0"));
        // A notice of an earlier word still shows; the dialog closes it.
        s().msgIntestazione = QStringLiteral("OOPS!");
        // These texts stay in place if the check posts no new notice, which the last branch below
        // relies on.
        s().msgTitolo = QStringLiteral("prima");
        s().msgTesto = QStringLiteral("prima");
        app->mostraAvviso(false);
        risposta(c.opzione);
        submit({5, 6, 7}); // MAR
        EXPECT_EQ(services.sound.events, c.suoni);
        EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), c.file);
        EXPECT_EQ(s().punteggio, c.punti);
        EXPECT_EQ(form().Label10->text(), QString::number(c.punti));
        if (c.avviso) {
            EXPECT_NE(app->avviso(), nullptr);
            EXPECT_EQ(s().msgIntestazione, QStringLiteral("BENE!"));
            EXPECT_EQ(titoloAvviso(), QStringLiteral("Complimenti, parola accettata!"));
            EXPECT_EQ(s().msgTesto, QStringLiteral("Complimenti la parola è presente nel "
                                                   "dizionario, verranno aggiunti:180 punti"));
            // ASSERT leaves the test if the list is empty, before item(0) is used.
            ASSERT_EQ(form().List1->count(), 1);
            EXPECT_EQ(form().List1->item(0)->text(), QStringLiteral("mar"));
            EXPECT_EQ(form().List1->currentRow(), 0);
        } else {
            EXPECT_EQ(app->avviso(), nullptr);
            // The old notice is closed, yet its title is still the one set above, so no other
            // notice took its place.
            EXPECT_EQ(titoloAvviso(), QStringLiteral("prima"));
            EXPECT_EQ(form().List1->count(), 0);
        }
        EXPECT_EQ(s().sceltaParola, c.scelta);
        EXPECT_EQ(s().parolaComposta, QString());
        // Whatever the answer, the dialog must not leave Timer1 stopped.
        EXPECT_TRUE(form().Timer1->isActive());
        EXPECT_FALSE(form().vars.verificaInCorso);
    }
}

TEST_F(CheckTest, TheDialogCreatesAMissingVocabulary) {
    // No vocabulary is written first, so accepting the word has to create the file.
    risposta(1);
    submit({5, 6, 7});
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), QByteArray("MAR\r\n"));
}

TEST_F(CheckTest, ASubmissionDuringTheScanIsIgnored) {
    // The hook runs while the dictionary is scanned. The counter lets just the first call act, so
    // one die and one click come in during the scan.
    int nested = 0;
    platform::setYieldHook([&] {
        if (nested++ == 0) {
            premi({7});
            form().Command2_Click(); // ignored: closes nothing, plays nothing
        }
    });
    submit({0, 1, 2}); // ORA
    // The hook refers to a local of this test, so it must be taken out before that goes away.
    platform::setYieldHook({});
    // SND0002.wav comes from the die pressed in the hook, since submit had cleared the earlier
    // sounds. The score is that of ORA alone, so the extra die does not change the word being
    // checked.
    EXPECT_EQ(services.sound.events,
              (QStringList{QStringLiteral("SND0002.wav"), QStringLiteral("vinci.wav")}));
    EXPECT_EQ(s().punteggio, 180);
}

TEST_F(CheckTest, AGameThatEndsDuringTheScanDropsTheWord) {
    bool done = false;
    platform::setYieldHook([&] {
        if (!done) {
            // Set before the new game starts, so a yield inside that call cannot start another.
            done = true;
            form().menuNuovo_Click(); // a new board while the scan waits
            tavolo(kTavolo);
        }
    });
    submit({0, 1, 2});
    platform::setYieldHook({});
    // ORA would have earned 180, but its game is over, so neither the score nor the list of the
    // new one may change.
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_EQ(form().List1->count(), 0);
    EXPECT_FALSE(form().vars.verificaInCorso);
}

// The hourglass shows while the dictionary is scanned, on the screen and on
// the window; both are back to the arrow before the dialog opens.
TEST_F(CheckTest, TheHourglassShowsDuringTheScanOnly) {
    struct Puntatori {
        platform::Pointer schermo;
        Qt::CursorShape finestra;
        bool operator==(const Puntatori&) const = default;
    };
    // Reads both pointers at the moment of the call, so it serves the scan, the open dialog and
    // the end of the check.
    auto ora = [&] { return Puntatori{platform::screenPointer(), form().cursor().shape()}; };
    const Puntatori clessidra{platform::Pointer::Hourglass, Qt::WaitCursor};
    const Puntatori freccia{platform::Pointer::Arrow, Qt::ArrowCursor};
    std::vector<Puntatori> scansione;
    std::optional<Puntatori> dialogo;
    platform::setYieldHook([&] { scansione.push_back(ora()); });
    onNextModal([&](QWidget* w) {
        // Recorded before the click, while the dialog is still open.
        dialogo = ora();
        QTest::mouseClick(qobject_cast<game::Form6*>(w)->Command1, Qt::LeftButton);
    });
    submit({5, 6, 7}); // MAR: not in the dictionary, so the dialog follows the scan
    platform::setYieldHook({});
    // Without this the loop below would pass even if the hook had not run once.
    ASSERT_FALSE(scansione.empty());
    for (const Puntatori& p : scansione)
        EXPECT_TRUE(p == clessidra);
    // Shows that the dialog did open, and guards the use of the value below.
    ASSERT_TRUE(dialogo.has_value());
    EXPECT_TRUE(*dialogo == freccia);
    EXPECT_TRUE(ora() == freccia);
}

TEST_F(CheckTest, FilesClosedUnderTheScanEndTheCheckQuietly) {
    // Closing the files at a yield takes the dictionary away in the middle of the scan; the check
    // must then give up without points or a message.
    platform::setYieldHook([] { platform::closeAll(); });
    submit({0, 1, 2});
    platform::setYieldHook({});
    EXPECT_EQ(s().punteggio, 0);
    EXPECT_TRUE(services.messages.texts.isEmpty());
    EXPECT_FALSE(form().vars.verificaInCorso);
    // The next check works.
    form().AzzeraParola();
    // The same word scores now, which also shows that the broken check did not list it, or it
    // would be refused as a repeat.
    submit({0, 1, 2});
    EXPECT_EQ(s().punteggio, 180);
}

TEST_F(CheckTest, AMissingDictionaryEndsTheProgramAtTheCheck) {
    folder.remove(QStringLiteral("SLESSICO.1"));
    // The dice are pressed outside EXPECT_THROW, so that just the click can satisfy it.
    premi({0, 1, 2});
    EXPECT_THROW(form().Command2_Click(), platform::ProgramEnded);
    // value(0) gives an empty string if no message came, so the test fails instead of reading past
    // the end.
    EXPECT_EQ(services.messages.texts.value(0),
              QStringLiteral("Errore 0002: Non trovato file di vocabolario SLESSICO.1"));
}

// A full disk: no file of the process may grow past `limite` bytes.
TEST_F(CheckTest, AFailedAppendIsARunTimeErrorAndKeepsTheFile) {
    // The file is 5 bytes long, exactly the limit set below, so the append cannot add a single
    // byte.
    folder.write(QStringLiteral("VeldPriv.1"), "VIA\r\n");
    risposta(1);
    premi({5, 6, 7});
    {
        // Lives in its own block, so that it is gone before the file is read back.
        FileSizeLimit pieno(5);
        EXPECT_THROW(form().Command2_Click(), platform::RuntimeError);
    }
    EXPECT_EQ(folder.read(QStringLiteral("VeldPriv.1")), QByteArray("VIA\r\n"));
    // A word that could not be written is not listed either.
    EXPECT_EQ(form().List1->count(), 0);
}

} // namespace
