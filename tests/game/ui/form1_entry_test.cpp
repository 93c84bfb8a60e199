// Word entry on the board: presses, the path, face turns, keys.

#include "support/ui/game_fixture.h"

#include <QTest>

namespace {

// Plays on a running game by pressing dice and keys, then checks the word, the path drawn across
// the dice and the recorded sounds. The 25 dice are numbered row by row in five columns, and premi
// presses them in the given order. An accepted press changes the word, the used marks and the last
// die together; a refused one must leave all three alone. Directions and refusals run as
// parameterised tests, one board per case. Some presses go through real Qt events and others
// straight to the handler, so both routes are covered.
class EntryTest : public RunningGameFixture {};

TEST_F(EntryTest, APressWhileNoGameRunsStartsOneAndAddsNoLetter) {
    // A stopped Timer1 is what makes the program treat the game as not running.
    form().Timer1->stop();
    QString caption;
    onNextModal([&](QWidget* w) {
        caption = w->windowTitle();
        EXPECT_EQ(s().msgTesto, QStringLiteral("Si inizia una nuova partita di 120 secondi.\r\n"
                                               "Il dizionario usato è : Italiano\r\n"
                                               "Il livello dell'avversario è : \r\n"
                                               "Cliccare il pulsante <OK> per giocare."));
        // The board is dealt only after the notice closes.
        EXPECT_FALSE(form().Timer1->isActive());
        // The click below is still waiting on the notice; removing it lets the deal and the start
        // of the clock go ahead.
        app->scaricaAvviso();
    });
    // In a running game the right button turns a die and plays a sound. Here it must do neither,
    // as the empty sound list below confirms.
    QTest::mouseClick(form().Picture1[7], Qt::RightButton);
    // The title was copied inside the handler because the window is gone by now.
    EXPECT_EQ(caption, QStringLiteral("Il Verbagora - Inizio partita"));
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_TRUE(form().Timer2->isActive());
    EXPECT_EQ(s().parolaComposta, QString());
    EXPECT_EQ(s().ultimoDado, -1);
    EXPECT_TRUE(services.sound.events.isEmpty());
    for (const QString& nome : s().immaginiDadi)
        EXPECT_TRUE(nome.startsWith(QStringLiteral("velImg"))) << nome.toStdString();
}

TEST_F(EntryTest, TheFirstPressDrawsADotAndShowsTheLetter) {
    QTest::mouseClick(form().Picture1[12], Qt::LeftButton);
    game::Dado* d = form().Picture1[12];
    EXPECT_EQ(services.sound.events, QStringList{QStringLiteral("SND0002.wav")});
    EXPECT_EQ(form().Label1->text(), QStringLiteral("S"));
    EXPECT_EQ(s().ultimoDado, 12);
    // Both ends of the line lie at the centre of the die. A line without length shows as a dot,
    // since there is no earlier die to join it to.
    EXPECT_DOUBLE_EQ(d->line1.x1, d->width() / 2.0);
    EXPECT_DOUBLE_EQ(d->line1.y2, d->height() / 2.0);
    EXPECT_DOUBLE_EQ(d->line1.x1, d->line1.x2);
    // The dot shows on the pressed die; a free die shows its bare picture.
    const QPoint centro(d->width() / 2, d->height() / 2);
    EXPECT_EQ(d->grab().toImage().pixelColor(centro), QColor(0x00, 0x00, 0x80));
    // Die 0 was not pressed. Its centre, where a dot would appear, and a corner must match the
    // picture without any lines.
    game::Dado* libero = form().Picture1[0];
    QImage nudo = libero->picture().toImage();
    const QImage visto = libero->grab().toImage();
    EXPECT_EQ(visto.pixelColor(1, 1), nudo.pixelColor(1, 1));
    EXPECT_EQ(visto.pixelColor(centro), nudo.pixelColor(centro));
}

TEST_F(EntryTest, EnterInAFoundWordListSubmitsNothing) {
    premi({0, 1, 2});
    for (QListWidget* lista : {form().List1, form().List2}) {
        lista->setFocus();
        // The three letters form ORA, a word the game accepts, so an Enter that got through to the
        // form would add it to List1 and fail the count below.
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(form().Label1->text(), QStringLiteral("ORA"));
        EXPECT_EQ(form().List1->count(), 0);
    }
}

struct Step {
    // The die pressed first, then its neighbour.
    int from, to;
    // End points as fractions of the die: of Line1(to), then of Line2(from).
    double x1, y1, x2, y2;
};

class PathTest : public EntryTest, public ::testing::WithParamInterface<Step> {};

TEST_P(PathTest, EachDirectionJoinsTheCentresAtTheSharedEdge) {
    const Step& c = GetParam();
    premi({c.from, c.to});
    // Each die draws only its own half of the join: the new die uses line1, and the one left
    // behind uses line2.
    const game::Dado* n = form().Picture1[static_cast<size_t>(c.to)];
    const game::Dado* p = form().Picture1[static_cast<size_t>(c.from)];
    const double sw = n->width();
    const double sh = n->height();
    EXPECT_EQ(s().ultimoDado, c.to);
    EXPECT_DOUBLE_EQ(n->line1.x1, sw / 2);
    EXPECT_DOUBLE_EQ(n->line1.y1, sh / 2);
    // For the step from 12 to 11, the new die lies on the left, so its line runs to its right edge
    // at (sw, sh / 2), and the old die's line2 runs to its left edge at (0, sh / 2). The two
    // halves meet at the shared edge.
    EXPECT_DOUBLE_EQ(n->line1.x2, c.x1 * sw);
    EXPECT_DOUBLE_EQ(n->line1.y2, c.y1 * sh);
    EXPECT_DOUBLE_EQ(p->line2.x1, sw / 2);
    EXPECT_DOUBLE_EQ(p->line2.y1, sh / 2);
    EXPECT_DOUBLE_EQ(p->line2.x2, c.x2 * sw);
    EXPECT_DOUBLE_EQ(p->line2.y2, c.y2 * sh);
}

// With five columns, a neighbour is 1 away sideways, 5 up or down, and 4 or 6 diagonally. The
// eight cases take each direction once.
INSTANTIATE_TEST_SUITE_P(Directions, PathTest,
                         ::testing::Values(Step{12, 11, 1, 0.5, 0, 0.5}, // left
                                           Step{12, 13, 0, 0.5, 1, 0.5}, // right
                                           Step{12, 7, 0.5, 1, 0.5, 0},  // up
                                           Step{2, 7, 0.5, 0, 0.5, 1},   // down
                                           Step{9, 13, 1, 0, 0, 1},      // down-left
                                           Step{12, 18, 0, 0, 1, 1},     // down-right
                                           Step{12, 6, 1, 1, 0, 0},      // up-left
                                           Step{12, 8, 0, 1, 1, 0}));    // up-right

struct Refusal {
    // The die already in the word, then the one that must be refused.
    int last, pressed;
};

class AdjacencyTest : public EntryTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AdjacencyTest, DiceThatDoNotTouchAreRefused) {
    const Refusal& c = GetParam();
    premi({c.last});
    // The first press made a sound of its own, which must not count towards the refused one.
    services.sound.events.clear();
    premi({c.pressed});
    // The refused press still plays the usual press sound before the beep.
    EXPECT_EQ(services.sound.events,
              (QStringList{QStringLiteral("SND0002.wav"), QStringLiteral("<beep>")}));
    EXPECT_EQ(titoloAvviso(), QStringLiteral("Lettera non adiacente"));
    EXPECT_EQ(s().msgIntestazione, QStringLiteral("OOPS!"));
    EXPECT_EQ(s().msgTesto,
              QStringLiteral("Attenzione : La lettera deve essere adiacente a quella cliccata in "
                             "precedenza! Per scrivere una nuova parola cliccare il pulsante "
                             "<Azzera>"));
    ASSERT_NE(app->avviso(), nullptr);
    // The refused die is neither marked as used nor taken as the new end of the path.
    EXPECT_EQ(s().ultimoDado, c.last);
    EXPECT_FALSE(s().dadoUsato[static_cast<size_t>(c.pressed)]);
    EXPECT_EQ(s().parolaComposta.size(), 1);
}

// Pairs such as 4 and 5, 9 and 5, or 4 and 10 differ by 1, 4 or 6 like real neighbours, but lie at
// opposite ends of their rows. A test on the difference alone would accept them. The pairs 0 and
// 10, 12 and 2, and 0 and 4 are simply too far apart.
INSTANTIATE_TEST_SUITE_P(EdgesAndDistance, AdjacencyTest,
                         ::testing::Values(Refusal{4, 5}, Refusal{9, 5}, Refusal{4, 10},
                                           Refusal{9, 10}, Refusal{0, 10}, Refusal{12, 2},
                                           Refusal{0, 4}, Refusal{14, 15}));

TEST_F(EntryTest, AfterARefusalTheNextPressIsTestedAgainstTheSameDie) {
    // Die 5 is refused after 4, and 9 touches 4 but not 5. Had the refusal moved the end of the
    // path to 5, the S would be refused too and the word would stay at E.
    premi({4, 5, 9});
    EXPECT_EQ(s().parolaComposta, QStringLiteral("ES"));
    EXPECT_EQ(s().ultimoDado, 9);
}

TEST_F(EntryTest, TheMiddleButtonAddsADieLikeTheLeft) {
    // Button 4 is the middle one in the handler's numbering. The first press passes it directly
    // and the second sends a real middle click, which also tests the translation from Qt's button.
    form().Picture1_MouseDown(0, 4);
    QTest::mouseClick(form().Picture1[1], Qt::MiddleButton);
    EXPECT_EQ(s().parolaComposta, QStringLiteral("OR"));
    EXPECT_EQ(s().ultimoDado, 1);
    EXPECT_EQ(services.sound.events,
              (QStringList{QStringLiteral("SND0002.wav"), QStringLiteral("SND0002.wav")}));
}

TEST_F(EntryTest, ADieAlreadyInTheWordOnlyBeeps) {
    premi({0, 1});
    services.sound.events.clear();
    // Covers an earlier die of the word with the left button, then the last die with the middle
    // one.
    form().Picture1_MouseDown(0, 1);
    form().Picture1_MouseDown(1, 4);
    EXPECT_EQ(services.sound.events, (QStringList{"<beep>", "<beep>"}));
    EXPECT_EQ(s().parolaComposta, QStringLiteral("OR"));
    // Unlike a die that does not touch, a used die brings up no notice.
    EXPECT_EQ(app->avviso(), nullptr);
}

TEST_F(EntryTest, TheRightButtonTurnsTheDieAndKeepsTheWord) {
    premi({4});
    // Starting from the last face shows the wrap: 4 turns to 1, and the next turn goes on to 2.
    s().immaginiDadi[4] = QStringLiteral("velImgE4.gif");
    QTest::mouseClick(form().Picture1[4], Qt::RightButton);
    EXPECT_EQ(s().immaginiDadi[4], QStringLiteral("velImgE1.gif"));
    form().Picture1_MouseDown(4, 2);
    EXPECT_EQ(s().immaginiDadi[4], QStringLiteral("velImgE2.gif"));
    EXPECT_EQ(services.sound.events.last(), QStringLiteral("SND0230.wav"));
    EXPECT_EQ(s().parolaComposta, QStringLiteral("E"));
    // The die was already in the word when it was turned, so its used mark and its place at the
    // end of the path must survive.
    EXPECT_TRUE(s().dadoUsato[4]);
    EXPECT_EQ(s().ultimoDado, 4);
}

TEST_F(EntryTest, KeysOnADie) {
    premi({0, 1});
    game::Dado* d = form().Picture1[1];
    // A letter key types nothing into the word; letters come from the dice alone.
    QTest::keyClick(d, Qt::Key_X);
    EXPECT_EQ(s().parolaComposta, QStringLiteral("OR"));
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_EQ(services.sound.events.last(), QStringLiteral("COLLAPSE.WAV"));
    EXPECT_EQ(s().parolaComposta, QString());
    EXPECT_EQ(s().ultimoDado, -1);
    // A cleared line is moved to -2, outside the die, so that none of it shows.
    EXPECT_DOUBLE_EQ(form().Picture1[0]->line1.x1, -2);
    // Enter submits exactly once: a second check would find the word listed.
    premi({0, 1, 2});
    QTest::keyClick(form().Picture1[2], Qt::Key_Return);
    EXPECT_EQ(form().List1->count(), 1);
    EXPECT_EQ(titoloAvviso(), QStringLiteral("Complimenti, parola accettata!"));
}

TEST_F(EntryTest, EnterOnTheWindowSubmitsAndOtherKeysDoNothing) {
    premi({0, 1, 2});
    // Escape clears the word only when a die has the focus; sent to the window it leaves ORA in
    // place for the Enter below.
    QTest::keyClick(&form(), Qt::Key_Escape);
    QTest::keyClick(&form(), Qt::Key_A);
    EXPECT_EQ(s().parolaComposta, QStringLiteral("ORA"));
    QTest::keyClick(&form(), Qt::Key_Return);
    EXPECT_EQ(form().List1->count(), 1);
    EXPECT_EQ(s().punteggio, 180);
}

TEST_F(EntryTest, TheClearButtonClearsTheWordAndThePath) {
    // Three dice are needed for a path with line2 on more than one die: here 10 and 11 each carry
    // the half that leads onwards.
    premi({10, 11, 12});
    QTest::mouseClick(form().Command1, Qt::LeftButton);
    EXPECT_EQ(s().parolaComposta, QString());
    EXPECT_EQ(form().Label1->text(), QString());
    // Goes over the whole board and not just the pressed dice, so a mark or line left anywhere is
    // found.
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(s().dadoUsato[static_cast<size_t>(i)]);
        EXPECT_DOUBLE_EQ(form().Picture1[static_cast<size_t>(i)]->line2.y2, -2);
    }
}

} // namespace
