// The main dictionary editor's window: the load with its bar, labels and
// pointer, the stop request, the input's key filter, insert and delete with
// their counts, and the rewrite from the window.

#include "editor_window_fixture.h"
#include "editors/editor_fixture.h"
#include "editors/ui/form9.h"
#include "platform/ui/pointer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <iostream>

namespace {

using editors::Form9;

// Adds to the window fixture the steps these tests share: one helper builds and loads a Form9
// without a modal loop, one reads a label's text colour, and two choose a list entry by mouse or
// by keys. List k holds the words of k + 3 letters, so Combo1[0] is for three letters and
// Combo1[7] for ten. Two routes lead into the window: carica() for direct calls to its handlers,
// and mostraEditorDizionario() for tests that need the real modal window, with their steps handed
// to nelDizionario beforehand.
class Form9Test : public EditorWindowFixture {
protected:
    // Form_Activate is called by hand because the window is not shown here. The load has finished
    // when this returns, so a test that wants to watch the load must build the form itself and set
    // the yield hook first.
    std::unique_ptr<Form9> carica() {
        auto f = std::make_unique<Form9>(*app, app->form9Vars);
        f->Form_Activate();
        return f;
    }
    // WindowText is the palette role a label draws its text with, so this sees a colour change
    // without rendering the widget.
    static QColor colore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
    // The user opens the drop-down of list k with a click on its arrow and
    // clicks entry `riga`.
    static void dallaTendina(Form9& f, int k, int riga) {
        // An ASSERT in a helper returns from the helper alone; the calling test goes on after a
        // failure here.
        QComboBox* c = f.Combo1[k];
        // Four pixels in from the right edge, at half height, the click lands on the arrow and not
        // in the editable field, where it would just place the cursor.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 4, c->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([c] { return c->view()->isVisible(); }, 5000));
        // The position is in the viewport's coordinates and is taken once the list is visible,
        // when the view has laid out its rows.
        const QPoint voce = c->view()->visualRect(c->model()->index(riga, 0)).center();
        // The list ignores a release that comes too soon after it opened.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The click is repeated at each poll until the list closes, so the wait ends as
                // soon as one click has been accepted.
                QTest::mouseClick(c->view()->viewport(), Qt::LeftButton, {}, voce);
                return !c->view()->isVisible();
            },
            5000));
        // A closed list does not prove a choice, so the field must now show the word of the
        // requested row.
        ASSERT_EQ(c->currentText(), c->itemText(riga));
    }
    // The user picks entry `riga` of list k with the arrow keys.
    static void scegli(Form9& f, int k, int riga) {
        // Works from a list with no entry chosen: the first Down moves from -1 to entry 0, so
        // entry riga takes riga + 1 presses. For riga = 1 that is two presses. If an entry were
        // already chosen, the result would be off by that start.
        QComboBox* c = f.Combo1[k];
        c->setFocus();
        for (int i = 0; i <= riga; ++i)
            QTest::keyClick(c, Qt::Key_Down);
    }
};

// The 401 words are of the last length, so the yields at all eight lengths come first and the one
// at word 400 is the ninth. One word more than 400 is enough to cause that yield and still leave a
// step for the bar to finish.
TEST_F(Form9Test, ALengthOf401WordsYieldsAt400AndEndsWithAFullBar) {
    nuovoDizionario(paroleDistinte(401, 10) << "ORA");
    s().nomeLingua = QStringLiteral("Italiano");
    // A snapshot taken inside each yield; the pointer and the bar change as the load goes on and
    // could not be checked afterwards.
    struct Vista {
        platform::Pointer puntatore;
        bool gialla;
        double destra;
    };
    std::vector<Vista> viste;
    // The form is built here and not through carica(), because the hook needs its bar and has to
    // be in place before the load starts.
    std::unique_ptr<Form9> f = std::make_unique<Form9>(*app, app->form9Vars);
    const double larghezza = f->Picture1->larghezzaInterna();
    // With a width of zero every bar position below would be zero too and the comparisons would
    // prove nothing.
    ASSERT_GT(larghezza, 0);
    platform::setYieldHook([&] {
        viste.push_back(
            {platform::screenPointer(), f->Picture1->isGialla(), f->Picture1->destra()});
        EXPECT_FALSE(f->Command1->isEnabled());
    });
    f->Form_Activate();
    // The hook holds references to this test's locals, so it is taken out before they go away.
    platform::setYieldHook({});

    // Asserted, not just expected, because the lines below index up to viste[8].
    ASSERT_EQ(viste.size(), 9u); // one at each length, one at word 400
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(viste[i].puntatore, platform::Pointer::Hourglass);
        EXPECT_TRUE(viste[i].gialla);
        EXPECT_EQ(viste[i].destra, 0);
    }
    // By word 400 the hourglass has already given way to the arrow, while the load is still
    // running.
    EXPECT_EQ(viste[8].puntatore, platform::Pointer::Arrow);
    // At word 400 the edge stands at 200/401 of the width, just under half; the bar reaches the
    // full width once the load is over.
    EXPECT_DOUBLE_EQ(viste[8].destra, larghezza / 401 * 200);
    EXPECT_DOUBLE_EQ(f->Picture1->destra(), larghezza);
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Arrow);

    EXPECT_EQ(f->Label6->text(),
              QStringLiteral("Il Verbagora - Dizionario principale in Italiano"));
    EXPECT_EQ(f->Label1[7]->text(), QStringLiteral("10 Caratt."));
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("(1) parole"));
    EXPECT_EQ(f->Label2[1]->text(), QStringLiteral("(0) parole"));
    EXPECT_EQ(f->Label2[7]->text(), QStringLiteral("(401) parole"));
    // 401 words of ten letters plus ORA.
    EXPECT_EQ(f->Label4->text(), QStringLiteral("402"));
    EXPECT_EQ(f->Combo1[7]->count(), 401);
    EXPECT_EQ(f->Combo1[7]->currentText(), QStringLiteral("AAAAAAAAAA"));
    // An empty list shows an empty field, in contrast to list 7, which shows its first word.
    EXPECT_EQ(f->Combo1[1]->currentText(), QString());
    EXPECT_EQ(f->voceSelezionata(7), -1) << "the text field shows the first word unchosen";
    EXPECT_TRUE(f->Label3->text().isEmpty());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_TRUE(nessunFileAperto());
}

// The two words have 11 and 26 letters, beyond the ten the lists go up to, so all the lists stay
// empty. The total is then an empty text and not "0".
TEST_F(Form9Test, ADictionaryWithoutShortWordsLeavesTheTotalEmpty) {
    nuovoDizionario({"LUNGHISSIMA", "PRECIPITEVOLISSIMEVOLMENTE"});
    auto f = carica();
    EXPECT_EQ(f->Label4->text(), QString());
    EXPECT_TRUE(f->Picture1->isGialla()) << "no word of 10 letters, no blue bar";
    EXPECT_EQ(f->Picture1->destra(), 0);
}

TEST_F(Form9Test, UscitaDuringTheLoadClosesTheWindowAndStopsTheLoad) {
    // The thousand words of five letters leave plenty of load to interrupt, and the ten of seven
    // letters serve as a marker that must not be reached.
    nuovoDizionario(paroleDistinte(1000, 5) + paroleDistinte(10, 7));
    int yields = 0;
    // Yields 1 and 2 at lengths 3 and 4, 3 at length 5, 4 at its word 400.
    platform::setYieldHook([&] {
        // The count goes up before the comparison, so the yield made by the exit itself arrives as
        // number 5 and does not click a second time.
        if (++yields == 4)
            app->editorDizionario()->Command2_Click();
    });
    app->mostraEditorDizionario();
    platform::setYieldHook({});
    // A load that went on would yield again at the later lengths, so the count shows that it
    // stopped and not just that the window closed.
    EXPECT_EQ(yields, 5) << "the exit's own yield, then the load stops";
    EXPECT_EQ(app->editorDizionario(), nullptr);
    EXPECT_TRUE(nessunFileAperto());
    // The stop request lives in form9Vars, which outlasts the window; left set, it would still be
    // there for the next load.
    EXPECT_FALSE(app->form9Vars.interrompiLettura);
    // List 4 is for seven letters. The file has ten such words, so an empty list means the load
    // broke off before that length.
    EXPECT_TRUE(app->form9Vars.liste[4].isEmpty());
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Arrow);
}

// While the load waits in its yields, the three commands that change the
// lists or the file are disabled: a click on each, or its access key, does
// nothing, and every question would be answered OK. The window is opened
// the menu way, so the load runs in the window's own event loop.
TEST_F(Form9Test, TheEditingCommandsStayDeadDuringTheLoad) {
    nuovoDizionario(paroleDistinte(3, 3) + paroleDistinte(450, 5) + paroleDistinte(2, 7));
    const QByteArray prima = folder.read(shared::nomeDizionario(1));
    // If a disabled command did run, its question would be accepted and the change would go
    // through, which makes the failure visible in the messages, the counts or the file.
    services.messages.defaultAnswer = true;
    int yields = 0;
    bool dentro = false;
    platform::setYieldHook([&] {
        // Delivers pending events, so that the window gets what the clicks and keys of earlier
        // yields may have queued.
        QCoreApplication::processEvents();
        // The window is looked up at each yield because it is created by mostraEditorDizionario,
        // after this hook was set.
        Form9* f = app->editorDizionario();
        // A command that ran anyway yields in its turn: no clicks in there.
        if (!f || dentro)
            return;
        dentro = true;
        ++yields;
        // Access keys work in the active window only, so it is activated once, at the first yield,
        // before any Alt key is sent.
        if (yields == 1) {
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        // Each command is paired with the letter of its access key: Alt+A, Alt+C and Alt+R.
        const std::pair<QPushButton*, Qt::Key> comandi[] = {
            {f->Command1, Qt::Key_A}, {f->Command5, Qt::Key_C}, {f->Command4, Qt::Key_R}};
        for (const auto& [comando, tasto] : comandi) {
            SCOPED_TRACE(comando->text().toStdString());
            EXPECT_FALSE(comando->isEnabled()) << "at yield " << yields;
            QTest::mouseClick(comando, Qt::LeftButton);
            QTest::keyClick(f, tasto, Qt::AltModifier);
        }
        dentro = false;
    });
    nelDizionario([&](Form9* f) {
        // The hook is dropped before the exit button is clicked below, so that closing the window
        // cannot set off another round of clicks.
        platform::setYieldHook({});
        EXPECT_EQ(yields, 9) << "one at each length, one at word 400 of five letters";
        EXPECT_TRUE(services.messages.texts.isEmpty())
            << services.messages.texts.join(" | ").toStdString();
        EXPECT_FALSE(f->Text1->isVisible());
        EXPECT_EQ(f->Combo1[0]->count(), 3);
        EXPECT_EQ(f->Combo1[2]->count(), 450);
        EXPECT_EQ(f->Combo1[4]->count(), 2);
        // 3 + 450 + 2 words: the attempts made during the load added and removed nothing.
        EXPECT_EQ(f->Label4->text(), editors::formatoTotale(455));
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    });
    // This call returns when the window closes, so the steps above must be registered before it
    // and must end with the exit button.
    app->mostraEditorDizionario();
    EXPECT_EQ(folder.read(shared::nomeDizionario(1)), prima);
    EXPECT_FALSE(folder.exists(QStringLiteral("SLESSICO.new")));
}

TEST_F(Form9Test, TheInputTakesThe21LettersUpperCasedTypedOrPasted) {
    auto f = carica();
    // The window is really shown here, because isVisible() is true only when the parents are
    // visible too.
    f->show();
    f->Command1_Click();
    ASSERT_TRUE(f->Text1->isVisible());
    ASSERT_TRUE(f->Command3->isVisible());
    QTest::keyClicks(f->Text1, QStringLiteral("aJkb1 xYz"));
    // J, K, X and Y are not among the 21 letters, and the digit and the space are dropped as well;
    // what remains of the nine keys is a, b and z, put in upper case.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("ABZ"));
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("AB"));

    QApplication::clipboard()->setText(QStringLiteral("w9 cà-ro"));
    QTest::keyClick(f->Text1, Qt::Key_V, Qt::ControlModifier);
    // A paste is filtered character by character and not refused as a whole: w, 9, the space, the
    // accented a and the hyphen go, and CRO is added to AB.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("ABCRO"));
    QTest::keyClicks(f->Text1, QStringLiteral("ssellino"));
    // Five letters were there and five more fit, so SSELL goes in and the final INO is ignored.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("ABCROSSELL")) << "ten letters at most";

    // Enter runs the insert and never reaches the box.
    f->Text1->setText(QStringLiteral("ab"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_EQ(services.messages.texts,
              QStringList{"Nel dizionario sono ammesse solamente parole formate da 3 a 10 "
                          "caratteri."});
    EXPECT_FALSE(f->Text1->isVisible());
    EXPECT_FALSE(f->Command3->isVisible());
}

TEST_F(Form9Test, InsertAndDeleteChangeTheCountsInDarkRed) {
    // The edited list and its neighbour both have words, and the total is above a thousand, so the
    // expected text comes from formatoTotale and not from a literal.
    nuovoDizionario(paroleDistinte(120, 5) + paroleDistinte(1200, 6));
    auto f = carica();
    const QColor rossoScuro(0x80, 0x00, 0x00);
    ASSERT_EQ(f->Label2[2]->text(), QStringLiteral("(120) parole"));
    ASSERT_EQ(f->Label4->text(), editors::formatoTotale(1320));
    // The colour before the edit must differ, or the dark red found later would say nothing about
    // the insert.
    EXPECT_NE(colore(f->Label2[2]), rossoScuro);

    f->Command1_Click();
    f->Text1->setText(QStringLiteral("zorba"));
    f->Command3_Click();
    EXPECT_EQ(services.messages.texts,
              QStringList{"La parola 'ZORBA' è stata momentaneamente aggiunta al dizionario, "
                          "cliccare sul bottone 'Crea dizionario' per la ricostruzione "
                          "definitiva sul disco."});
    // The count's wording tells who wrote it: the load writes "parole", an edit or a rewrite
    // writes "Parole".
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("(121) Parole"));
    EXPECT_EQ(colore(f->Label2[2]), rossoScuro);
    EXPECT_EQ(f->Label4->text(), editors::formatoTotale(1321));
    EXPECT_EQ(colore(f->Label4), rossoScuro);
    EXPECT_EQ(colore(f->Label2[3]), colore(f->Label2[0])) << "only the edited list's count";
    EXPECT_EQ(f->Combo1[2]->count(), 121);
    // The new word goes to the end: with 120 words before it, its index is 120. The field goes on
    // showing the first word.
    EXPECT_EQ(f->Combo1[2]->itemText(120), QStringLiteral("ZORBA"));
    EXPECT_EQ(f->Combo1[2]->currentText(), QStringLiteral("AAAAA"));
    // The window is not shown in this part, so isVisibleTo asks whether the box would appear if
    // its parent were visible.
    EXPECT_FALSE(f->Text1->isVisibleTo(f.get()));

    services.messages.texts.clear();
    f->Command1_Click();
    f->Text1->setText(QStringLiteral("Zorba"));
    f->Command3_Click();
    EXPECT_EQ(services.messages.texts, QStringList{"La parola 'ZORBA' esiste già nel dizionario."});
    // After a duplicate the input stays open and emptied for another try, whereas a successful
    // insert closes it.
    EXPECT_TRUE(f->Text1->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(f->Combo1[2]->count(), 121);

    // Delete acts on the list last used, and asks first.
    services.messages.texts.clear();
    f->show();
    // Delete needs both the list last used and a chosen entry in it; the key presses set the two
    // together, and the asserts confirm it before the question is tried.
    scegli(*f, 2, 1);
    ASSERT_EQ(app->form9Vars.comboAttiva, 2);
    ASSERT_EQ(f->voceSelezionata(2), 1);
    // The refusal is tried first, so the same entry is still chosen for the accepted deletion that
    // follows.
    services.messages.answer(false);
    f->Command5_Click();
    EXPECT_EQ(services.messages.texts, QStringList{"Si desidera veramente eliminare la parola: " +
                                                   f->Combo1[2]->itemText(1)});
    EXPECT_EQ(f->Combo1[2]->count(), 121);

    services.messages.texts.clear();
    // The word is read before the deletion, since afterwards index 1 belongs to another entry.
    const QString parola = f->Combo1[2]->itemText(1);
    services.messages.answer(true);
    f->Command5_Click();
    EXPECT_EQ(services.messages.texts,
              (QStringList{"Si desidera veramente eliminare la parola: " + parola,
                           "Parola eliminata, cliccare su 'Ricostruzione dizionario' per la "
                           "ricostruzione effettiva del dizionario"}));
    EXPECT_EQ(f->Combo1[2]->count(), 120);
    EXPECT_EQ(f->Combo1[2]->findText(parola), -1);
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("(120) Parole"));
    EXPECT_EQ(f->Label4->text(), editors::formatoTotale(1320));
    // The choice goes away with the word, so a second click on the button cannot take the word
    // that moved into its place; it asks for a choice instead.
    EXPECT_EQ(f->voceSelezionata(2), -1);

    services.messages.texts.clear();
    f->Command5_Click();
    EXPECT_EQ(services.messages.texts,
              QStringList{"Selezionare prima una parola da eliminare dal dizionario."});
}

TEST_F(Form9Test, InsertTakesTheShortestAndTheLongestWords) {
    nuovoDizionario(paroleDistinte(3, 3) + paroleDistinte(2, 10));
    auto f = carica();
    // The two ends of the range map to the first and last list: 3 letters to list 0, from 3 words
    // to 4, and 10 letters to list 7, from 2 words to 3.
    for (const auto& [testo, k, conteggio] :
         {std::tuple{"ala", 0, "(4) Parole"}, std::tuple{"abbaiatore", 7, "(3) Parole"}}) {
        SCOPED_TRACE(testo);
        services.messages.texts.clear();
        const QString parola = QString::fromLatin1(testo).toUpper();
        f->Command1_Click();
        f->Text1->setText(QString::fromLatin1(testo));
        f->Command3_Click();
        EXPECT_EQ(services.messages.texts,
                  QStringList{"La parola '" + parola +
                              "' è stata momentaneamente aggiunta al dizionario, cliccare sul "
                              "bottone 'Crea dizionario' per la ricostruzione definitiva sul "
                              "disco."});
        EXPECT_NE(f->Combo1[k]->findText(parola), -1);
        EXPECT_EQ(f->Label2[k]->text(), QString::fromLatin1(conteggio));
    }
}

TEST_F(Form9Test, EveryEventOfAListMakesItTheListLastUsed) {
    nuovoDizionario({"ORA", "CASA", "MARE", "ALBERO"});
    auto f = carica();
    f->show();
    // The events go to the line edit inside the combo box, where a user's typing and clicks
    // arrive. Lists 5 and 6 are empty here, so a list becomes the last used even with nothing in
    // it.
    QTest::keyClick(f->Combo1[5]->lineEdit(), Qt::Key_A);
    EXPECT_EQ(app->form9Vars.comboAttiva, 5);
    QTest::mouseDClick(f->Combo1[6]->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app->form9Vars.comboAttiva, 6);
    // Typing in a list's field unchooses its entry.
    scegli(*f, 1, 0);
    EXPECT_EQ(f->voceSelezionata(1), 0);
    QTest::keyClick(f->Combo1[1]->lineEdit(), Qt::Key_X);
    EXPECT_EQ(f->voceSelezionata(1), -1);
    f->Command5_Click();
    EXPECT_EQ(services.messages.texts,
              QStringList{"Selezionare prima una parola da eliminare dal dizionario."});
    // CASA and MARE are both still there: list 1 was the last used, but without a chosen entry
    // nothing is deleted.
    EXPECT_EQ(f->Combo1[1]->count(), 2);
}

// "&Cancella parola" deletes only a word the player chose from a list: the
// text field showing a word, typing one or the focus leaving a field (where
// Qt's combo box picks the entry matching its text) chooses nothing. Every
// question is answered OK at once, as a reflexive click would.
TEST_F(Form9Test, DeleteOffersOnlyAWordChosenFromTheList) {
    // List 3 gets three words, ABBAIA, ACCESO and ALBERO, so a typed or chosen word can differ
    // from the first one, which the field shows by itself.
    nuovoDizionario({"AFA", "ALA", "ABBAIA", "ACCESO", "ALBERO", "CASA"});
    services.messages.defaultAnswer = true;
    const QString nessuna =
        QStringLiteral("Selezionare prima una parola da eliminare dal dizionario.");
    // Clicks the text field of list k.
    const auto campo = [](Form9* f, int k) {
        QTest::mouseClick(f->Combo1[k]->lineEdit(), Qt::LeftButton);
    };
    struct Caso {
        const char* nome;
        std::function<void(Form9*)> prima;
        QStringList messaggi;
        int lista; // the list that loses a word, -1 for none
        QString eliminata;
    };
    // Ctrl+A in the typed cases selects the old text, so the new word replaces it and the field
    // matches a list entry exactly. The last case goes furthest: the typed text equals the chosen
    // word, and the choice is still lost.
    const Caso casi[] = {
        {"right after the load", [](Form9*) {}, {nessuna}, -1, {}},
        {"a click into a list's field", [&](Form9* f) { campo(f, 3); }, {nessuna}, -1, {}},
        {"a word of the list typed into its field",
         [&](Form9* f) {
             campo(f, 3);
             QTest::keyClick(f->Combo1[3]->lineEdit(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f->Combo1[3]->lineEdit(), QStringLiteral("ALBERO"));
         },
         {nessuna},
         -1,
         {}},
        {"a word of the list typed into its field, then Enter",
         [&](Form9* f) {
             campo(f, 3);
             QTest::keyClick(f->Combo1[3]->lineEdit(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f->Combo1[3]->lineEdit(), QStringLiteral("ALBERO"));
             QTest::keyClick(f->Combo1[3]->lineEdit(), Qt::Key_Return);
         },
         {nessuna},
         -1,
         {}},
        {"a click into the new-word box",
         [](Form9* f) {
             QTest::mouseClick(f->Command1, Qt::LeftButton);
             QTest::mouseClick(f->Text1, Qt::LeftButton);
             QTest::keyClicks(f->Text1, QStringLiteral("AFA"));
         },
         {nessuna},
         -1,
         {}},
        {"an entry chosen from the drop-down",
         [](Form9* f) { dallaTendina(*f, 3, 1); },
         {"Si desidera veramente eliminare la parola: ACCESO",
          "Parola eliminata, cliccare su 'Ricostruzione dizionario' per la ricostruzione "
          "effettiva del dizionario"},
         3,
         QStringLiteral("ACCESO")},
        {"an entry chosen, then its word typed over it",
         [](Form9* f) {
             dallaTendina(*f, 3, 1);
             QTest::keyClick(f->Combo1[3]->lineEdit(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f->Combo1[3]->lineEdit(), QStringLiteral("ACCESO"));
         },
         {nessuna},
         -1,
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        services.messages.texts.clear();
        // Each case opens the window anew and loads from the unchanged file, so ACCESO, deleted in
        // one case, can be chosen again in the last.
        nelDizionario([&](Form9* f) {
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            c.prima(f);
            QTest::mouseClick(f->Command5, Qt::LeftButton);
            EXPECT_EQ(services.messages.texts, c.messaggi);
            for (int k = 0; k < editors::kListe; ++k) {
                // The index still holds the counts of the file, because a deletion changes the
                // list alone until a rewrite. It is therefore the baseline: 3 words of six
                // letters, 2 expected once ACCESO is gone.
                const int attese = s().numeroParole[k + 3] - (k == c.lista ? 1 : 0);
                EXPECT_EQ(f->Combo1[k]->count(), attese) << k;
            }
            if (c.lista >= 0) {
                EXPECT_EQ(f->Combo1[c.lista]->findText(c.eliminata), -1);
            }
            QTest::mouseClick(f->Command2, Qt::LeftButton);
        });
        app->mostraEditorDizionario();
    }
}

// Enter presses the button that has the focus, as Space does; the focus
// reaches each button with the Tab key in the shown, active window.
TEST_F(Form9Test, EnterPressesTheFocusedButton) {
    nuovoDizionario({"ORA", "CASA", "MARE"});
    struct Caso {
        const char* nome;
        // A pointer to member lets the table name a button before any window exists; it is applied
        // below to the form built for each case.
        QPushButton* Form9::*pulsante;
        bool inserimento; // the button shows with the input
        std::function<void(Form9&)> verifica;
    };
    const Caso casi[] = {
        {"Aggiungi parola", &Form9::Command1, false,
         [](Form9& f) {
             EXPECT_TRUE(f.Text1->isVisible());
             EXPECT_EQ(f.focusWidget(), f.Text1);
         }},
        {"Inserisci", &Form9::Command3, true,
         [](Form9& f) { EXPECT_NE(f.Combo1[2]->findText(QStringLiteral("ZORBA")), -1); }},
        {"Cancella parola", &Form9::Command5, false,
         [this](Form9&) {
             EXPECT_EQ(services.messages.texts,
                       QStringList{"Selezionare prima una parola da eliminare dal dizionario."});
         }},
        {"Ricrea dizionario", &Form9::Command4, false,
         [this](Form9&) {
             // Message 0 is the question and message 1 the reply to a refusal. value() gives an
             // empty string when there is no second message, so a missing one fails the check
             // without an index out of range.
             EXPECT_EQ(services.messages.texts.value(1), QStringLiteral("Operazione annulata."));
         }},
        {"Uscita", &Form9::Command2, false, [](Form9& f) { EXPECT_FALSE(f.isVisible()); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        services.messages.texts.clear();
        auto f = carica();
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        // Command3 is hidden until the input is opened and could not take the focus, so this case
        // opens it and types a word first.
        if (c.inserimento) {
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            QTest::keyClicks(f->Text1, QStringLiteral("zorba"));
        }
        QPushButton* pulsante = (*f).*c.pulsante;
        // Each Tab goes to whichever widget has the focus now, and the limit of 20 ends the search
        // if the button is not in the tab chain.
        for (int i = 0; i < 20 && QApplication::focusWidget() != pulsante; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), pulsante);
        QTest::keyClick(pulsante, Qt::Key_Return);
        c.verifica(*f);
    }
}

TEST_F(Form9Test, TheRewriteWritesTheListsAndReloadsTheIndex) {
    // The two extra words test the limits of the rewrite: ORA has to survive in another block, and
    // LUNGHISSIMA, with 11 letters, belongs to no list.
    nuovoDizionario(paroleDistinte(450, 5) << "ORA"
                                           << "LUNGHISSIMA");
    auto f = carica();
    f->Command1_Click();
    f->Text1->setText(QStringLiteral("zorba"));
    f->Command3_Click();
    const QColor rossoScuro(0x80, 0x00, 0x00);
    ASSERT_EQ(colore(f->Label2[2]), rossoScuro);

    int yields = 0;
    platform::setYieldHook([&] {
        ++yields;
        // The casts give the list a single element type, since the buttons and the text box are of
        // different classes.
        for (QWidget* w : {static_cast<QWidget*>(f->Command1), static_cast<QWidget*>(f->Command2),
                           static_cast<QWidget*>(f->Command3), static_cast<QWidget*>(f->Command4),
                           static_cast<QWidget*>(f->Command5), static_cast<QWidget*>(f->Text1)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // The lists stay usable during the rewrite, unlike the buttons and the input.
        EXPECT_TRUE(f->Combo1[2]->isEnabled());
    });
    services.messages.texts.clear();
    services.messages.answer(true);
    f->Command4_Click();
    platform::setYieldHook({});

    // 17 yields: one, and two more for each of the eight lists.
    EXPECT_EQ(yields, 1 + 2 * 8);
    EXPECT_EQ(services.messages.texts,
              QStringList{"Attenzione non interrompere assolutamente la fase di creazione del "
                          "dizionario! Si desidera veramente ricreare il dizionario "
                          "principale?"});
    EXPECT_EQ(f->Label3->text(), QStringLiteral("Dizionario riscritto correttamente"));
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("(1) Parole"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("(451) Parole"));
    // The rewrite sets the text of all three counts checked here, even for a list that was not
    // edited or is empty.
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("(0) Parole"));
    EXPECT_EQ(colore(f->Label2[2]), rossoScuro) << "the rewrite leaves the colours";
    EXPECT_FALSE(f->Picture1->isGialla());
    EXPECT_EQ(f->Picture1->destra(), 0);
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    // The temporary file must not be left behind once the rewrite has succeeded.
    EXPECT_FALSE(folder.exists(QStringLiteral("SLESSICO.new")));

    // The program's own reader finds the new word at the end of its block.
    EXPECT_EQ(s().numeroParole[5], 451);
    EXPECT_EQ(s().numeroParole[11], 0) << "longer words are not carried over";
    const QByteArray file = folder.read(shared::nomeDizionario(1));
    // Starts are counted from 1, hence the - 1. Words of one length follow each other without
    // separators, so ZORBA, after 450 words of 5 letters, begins 2250 bytes into its block.
    EXPECT_EQ(file.mid(s().inizioLunghezza[5] - 1 + 450 * 5, 5), "ZORBA");
    EXPECT_EQ(file.mid(s().inizioLunghezza[3] - 1, 3), "ORA");
}

TEST_F(Form9Test, CancellingTheRewriteTouchesNothing) {
    nuovoDizionario({"ORA", "CASA"});
    const QByteArray prima = folder.read(shared::nomeDizionario(1));
    auto f = carica();
    services.messages.answer(false);
    f->Command4_Click();
    EXPECT_EQ(services.messages.texts.back(), QStringLiteral("Operazione annulata."));
    EXPECT_EQ(folder.read(shared::nomeDizionario(1)), prima);
    // The lower-case "parole" shows that the label is still the one written by the load.
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("(1) parole"));
    EXPECT_TRUE(f->Label3->text().isEmpty());
    EXPECT_TRUE(f->Command1->isEnabled());
}

TEST_F(Form9Test, LeavingWithoutARewriteKeepsTheFileAndANewGameFollows) {
    const QByteArray prima = folder.read(shared::nomeDizionario(1));
    // These steps are only registered here; they run once comeDalMenu has opened the window.
    nelDizionario([this](Form9* f) {
        EXPECT_EQ(QApplication::activeModalWidget(), f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Verbagora  - Dizionario principale"));
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive());
        f->Command1_Click();
        f->Text1->setText(QStringLiteral("zorba"));
        f->Command3_Click();
        // close() returns false when the window refuses its close event, so the exit has to go
        // through Command2.
        EXPECT_FALSE(f->close()) << "only the exit button closes it";
        f->Command2_Click();
        EXPECT_FALSE(form().Timer1->isActive()) << "the editor never starts the clock";
    });
    comeDalMenu(&app::App::mostraEditorDizionario);
    EXPECT_EQ(app->editorDizionario(), nullptr);
    EXPECT_EQ(folder.read(shared::nomeDizionario(1)), prima);
    // The clock runs again only after the editor has returned, and the file still lacks the
    // inserted word.
    EXPECT_TRUE(form().Timer1->isActive());
    // Both timers are stopped so that they do not fire after the test has made its checks.
    form().Timer1->stop();
    form().Timer2->stop();
}

// The delivered Italian dictionary: every word of 3 to 10 letters in its
// list, and the time the window takes to load them.
TEST_F(Form9Test, LoadsTheDeliveredItalianDictionary) {
    ASSERT_TRUE(folder.copyFromStage(shared::nomeDizionario(1)));
    // The dictionary file has just been replaced, so the index is read again before the window
    // uses it; the counts expected below come from it.
    shared::Prendidiz(s());
    std::unique_ptr<Form9> f = std::make_unique<Form9>(*app, app->form9Vars);
    // The window is shown before the clock starts, so the measured time is that of a load into
    // visible widgets.
    f->show();
    QElapsedTimer tempo;
    tempo.start();
    f->Form_Activate();
    const qint64 ms = tempo.elapsed();
    // The time is printed and recorded for the reader, with no limit checked, so a slow machine
    // does not fail the test.
    std::cout << "[ load     ] the Italian dictionary in " << ms << " ms\n";
    RecordProperty("load_ms", static_cast<int>(ms));
    qint32 totale = 0;
    for (int k = 0; k < editors::kListe; ++k) {
        EXPECT_EQ(f->Combo1[k]->count(), s().numeroParole[k + 3]) << k;
        totale += s().numeroParole[k + 3];
    }
    // Without a lower bound, an index full of zeros would agree with empty lists and the test
    // would pass.
    EXPECT_GT(totale, 50000);
    EXPECT_EQ(f->Label4->text(), editors::formatoTotale(totale));
    // Opens and closes the drop-down of a list filled with real data; there is no check after it,
    // so this part just has to run through.
    f->Combo1[5]->showPopup();
    pump(20);
    f->Combo1[5]->hidePopup();
}

} // namespace
