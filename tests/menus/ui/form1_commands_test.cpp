// The menu commands other than the options: the word rules, the windows the
// menu opens, help and links, the exit; and every item by its shortcut key.

#include "menu_fixture.h"
#include "menus/links.h"

#include <QApplication>
#include <QMenu>

namespace {

using game::Form1;
using CommandTest = MenuFixture;

const QString kErroreRegole =
    QStringLiteral("ERRORE 0001: File contenente le regole sulle parole non trovato: REGPAROL.TXT");

TEST_F(CommandTest, TheWordRulesAreReadOnceAndShownInAModelessNotice) {
    inGioco();
    // 8-bit text; lines end at CR LF or LF, the last without one.
    folder.write(QStringLiteral("REGPAROL.TXT"), "Parole ammesse:\r\n\xE8 ammessa\nfine");
    form().MenuAmmesse->trigger();
    const QString regole = QStringLiteral("Parole ammesse:\r\nè ammessa\r\nfine\r\n");
    EXPECT_EQ(form().vars.testoRegole, regole);
    EXPECT_EQ(s().msgIntestazione, QStringLiteral("INFO!"));
    EXPECT_EQ(s().msgTitolo, QStringLiteral("Informazioni dizionario"));
    EXPECT_EQ(s().msgTesto, regole);
    ASSERT_NE(app->avviso(), nullptr);
    EXPECT_TRUE(app->avviso()->isVisible());
    EXPECT_FALSE(app->avviso()->isModal());
    EXPECT_TRUE(services.messages.texts.isEmpty());
    // The game goes on behind the notice.
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_TRUE(form().Timer2->isActive());
    EXPECT_EQ(s().secondiTrascorsi, 17);

    // A change to the file is not seen until the next run.
    folder.write(QStringLiteral("REGPAROL.TXT"), "altre regole\r\n");
    form().MenuAmmesse->trigger();
    EXPECT_EQ(s().msgTesto, regole);
    folder.remove(QStringLiteral("REGPAROL.TXT"));
    form().MenuAmmesse->trigger();
    EXPECT_EQ(s().msgTesto, regole);
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

// A missing file is reported and an empty one is not; either way the notice
// opens with no text, and the next command looks for the file again.
TEST_F(CommandTest, AMissingOrEmptyRulesFileIsReadAgainNextTime) {
    struct Caso {
        const char* nome;
        bool presente;
        QStringList messaggi;
    } casi[] = {{"missing", false, {kErroreRegole}}, {"empty", true, {}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        form().vars.testoRegole.clear();
        services.messages.texts.clear();
        if (c.presente)
            folder.write(QStringLiteral("REGPAROL.TXT"), QByteArray());
        else
            folder.remove(QStringLiteral("REGPAROL.TXT"));
        form().MenuAmmesse_Click();
        EXPECT_EQ(services.messages.texts, c.messaggi);
        ASSERT_NE(app->avviso(), nullptr);
        EXPECT_EQ(s().msgTitolo, QStringLiteral("Informazioni dizionario"));
        EXPECT_EQ(s().msgTesto, QString());

        folder.write(QStringLiteral("REGPAROL.TXT"), "ora si\r\n");
        form().MenuAmmesse_Click();
        EXPECT_EQ(s().msgTesto, QStringLiteral("ora si\r\n"));
        EXPECT_EQ(services.messages.texts, c.messaggi);
    }
}

TEST_F(CommandTest, TheHighScoreCommandShowsTheTableWithoutAScore) {
    inGioco();
    s().punteggio = 1500;
    form().MenuHI->trigger();
    EXPECT_EQ(eventi(), QStringList{QStringLiteral("mostraRecord(0) timers")});
}

// The editors open on a covered board with everything stopped; closing one
// starts a new game without a notice, also when none was running.
TEST_F(CommandTest, TheEditorsStopTheGameAndANewOneFollows) {
    const std::pair<QAction * Form1::*, const char*> editori[] = {
        {&Form1::menuVocabola, "editorVocabolario"},
        {&Form1::MenuVocabPri, "editorDizionario"},
    };
    for (const bool partita : {true, false}) {
        for (const auto& [voce, editore] : editori) {
            SCOPED_TRACE(std::string(editore) + (partita ? " in a game" : " idle"));
            if (partita) {
                inGioco();
            } else {
                form().Timer1->stop();
                form().Timer2->stop();
            }
            eventi().clear();
            onNextModal([](QWidget*) { ADD_FAILURE() << "a notice"; });
            (form().*voce)->trigger();
            EXPECT_TRUE(cancelModalActions());
            EXPECT_EQ(eventi(), QStringList{QString::fromLatin1(editore) + " coperto"});
            EXPECT_TRUE(form().Timer1->isActive());
            EXPECT_TRUE(form().Timer2->isActive());
            EXPECT_NE(s().immaginiDadi[0], shared::kDadoCoperto);
            EXPECT_EQ(s().secondiTrascorsi, 0);
        }
    }
}

TEST_F(CommandTest, ExitBelowAThousandPointsEndsAtOnce) {
    for (const qint32 punti : {0, 999}) {
        SCOPED_TRACE(punti);
        inGioco();
        s().punteggio = punti;
        try {
            form().MenuFine_Click();
            ADD_FAILURE() << "the program goes on";
        } catch (const platform::ProgramEnded& fine) {
            EXPECT_EQ(fine.status, 0);
        }
        EXPECT_TRUE(eventi().isEmpty());
        EXPECT_FALSE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive());
        EXPECT_FALSE(folder.exists(QStringLiteral("VELDRIN.INI"))) << "nothing is saved";
    }
}

// A thousand points qualify at the exit: the high-score window is unloaded,
// then shown modal with both flags set for its load to read.
TEST_F(CommandTest, ExitWithAThousandPointsShowsTheRecordFirst) {
    inGioco();
    s().punteggio = 1000;
    EXPECT_THROW(form().MenuFine_Click(), platform::ProgramEnded);
    EXPECT_EQ(eventi(), (QStringList{QStringLiteral("scaricaRecord nuovoRecord"),
                                     QStringLiteral("mostraRecord(1) nuovoRecord fineGioco")}));
}

TEST_F(CommandTest, HelpHandsThePageToTheDesktopOrSaysItIsMissing) {
    form().menuHelp->trigger();
    EXPECT_EQ(services.messages.texts,
              QStringList{QStringLiteral("Non trovato file di documentazione/help VERBAGORA.htm")});
    EXPECT_TRUE(services.desktop.targets.isEmpty());
    services.messages.texts.clear();
    folder.write(QStringLiteral("verbagora.htm"), "<html></html>");
    form().menuHelp->trigger();
    EXPECT_TRUE(services.messages.texts.isEmpty());
    EXPECT_EQ(services.desktop.targets, QStringList{QStringLiteral("VERBAGORA.htm")});
}

TEST_F(CommandTest, TheLinksHandTheirAddressesToTheDesktop) {
    inGioco();
    form().menuMail->trigger();
    form().MenuPHP->trigger();
    EXPECT_EQ(services.desktop.targets,
              (QStringList{QStringLiteral("mailto:") + QLatin1String(menus::kPostaAutore),
                           QStringLiteral("https://") + QLatin1String(menus::kSitoAutore)}));
    EXPECT_TRUE(services.messages.texts.isEmpty());
    EXPECT_EQ(s().secondiTrascorsi, 17);
}

TEST_F(CommandTest, TheAboutCommandShowsANewBoxEachTime) {
    form().MenuInfo->trigger();
    QPointer<menus::Form3> prima = informazioni();
    ASSERT_NE(prima, nullptr);
    EXPECT_TRUE(prima->isVisible());
    EXPECT_FALSE(prima->isModal());
    form().MenuInfo->trigger();
    pump();
    EXPECT_EQ(prima, nullptr) << "the first box is unloaded";
    ASSERT_NE(informazioni(), nullptr);
    EXPECT_TRUE(informazioni()->isVisible());
}

// Each item by its shortcut key, with the main window active.
TEST_F(CommandTest, EveryItemAnswersItsShortcutKey) {
    folder.write(QStringLiteral("VERBAGORA.htm"), "<html></html>");
    Form1& f = form();
    f.show();
    QApplication::setActiveWindow(&f);
    pump(50);
    inGioco();
    f.Command2->setFocus();
    const struct Caso {
        const char* nome;
        QKeyCombination tasto;
        std::function<bool()> fatto;
    } casi[] = {
        {"F1 help", Qt::Key_F1,
         [&] { return services.desktop.targets == QStringList{"VERBAGORA.htm"}; }},
        {"Ctrl+F8 mail", Qt::CTRL | Qt::Key_F8,
         [&] { return services.desktop.targets == QStringList{menus::linkPosta()}; }},
        {"Ctrl+F9 home page", Qt::CTRL | Qt::Key_F9,
         [&] { return services.desktop.targets == QStringList{menus::linkSito()}; }},
        {"F7 word rules", Qt::Key_F7,
         [&] { return app->avviso() && s().msgTitolo == "Informazioni dizionario"; }},
        {"Ctrl+S sound", Qt::CTRL | Qt::Key_S,
         [&] { return !f.MenuSuono->isChecked() && ini().contains("Suono=NO"); }},
        {"F5 high scores", Qt::Key_F5,
         [&] { return eventi() == QStringList{"mostraRecord(0) timers"}; }},
        {"F6 personal vocabulary", Qt::Key_F6,
         [&] { return eventi() == QStringList{"editorVocabolario coperto"}; }},
        {"Ctrl+F6 main dictionary", Qt::CTRL | Qt::Key_F6,
         [&] { return eventi() == QStringList{"editorDizionario coperto"}; }},
        {"F4 about", Qt::Key_F4, [&] { return informazioni() && informazioni()->isVisible(); }},
        {"F2 new game", Qt::Key_F2, [&] { return s().secondiTrascorsi == 0; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        services.desktop.targets.clear();
        eventi().clear();
        app->scaricaAvviso();
        pump();
        s().secondiTrascorsi = 17;
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, c.tasto.key(), c.tasto.keyboardModifiers());
        EXPECT_TRUE(c.fatto());
    }
    // The word rules put the focus into the name box first.
    EXPECT_EQ(f.focusWidget(), f.Text1);
}

// The items by their access keys, as a player goes through the menus: the
// Alt key alone enters the menu bar ("&OK" beside the board shares the O).
TEST_F(CommandTest, TheMenusOpenByTheirAccessKeys) {
    Form1& f = form();
    f.show();
    QApplication::setActiveWindow(&f);
    pump(50);
    auto tasti = [&](std::initializer_list<Qt::Key> sequenza) {
        QTest::keyClick(&f, Qt::Key_Alt);
        QTest::keyClick(f.menuBar(), Qt::Key_O);
        for (Qt::Key tasto : sequenza) {
            pump(20);
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, tasto);
        }
        pump(20);
    };
    bool annunciata = false;
    onNextModal([&](QWidget*) {
        annunciata = true;
        app->scaricaAvviso();
    });
    tasti({Qt::Key_T, Qt::Key_6}); // &Opzioni, &Tempo per partita, &60 Secondi
    EXPECT_TRUE(annunciata);
    EXPECT_EQ(s().durataPartita, 60);
    EXPECT_TRUE(ini().contains("\r\nTempo=30\r\n"));
    tasti({Qt::Key_S}); // &Suono
    EXPECT_FALSE(f.MenuSuono->isChecked());
    EXPECT_TRUE(ini().contains("\r\nSuono=NO\r\n"));
}

} // namespace
