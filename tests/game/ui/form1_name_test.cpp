// The player-name box: what it takes, and when it saves.

#include "game/ui/game_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

// Types text as the keyboard would, one character (or surrogate pair) per key;
// QTest's key clicks know ASCII only.
void digita(QWidget* w, const QString& testo) {
    for (qsizetype i = 0; i < testo.size(); ++i) {
        QString tasto(testo.at(i));
        if (testo.at(i).isHighSurrogate() && i + 1 < testo.size())
            tasto += testo.at(++i);
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tasto);
        QApplication::sendEvent(w, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, tasto);
        QApplication::sendEvent(w, &rilasciato);
    }
}

class NameBoxTest : public GameFixture {
protected:
    game::Form1& mostra() {
        game::Form1& f = start();
        f.show();
        QApplication::setActiveWindow(&f);
        pump(50);
        return f;
    }
    QByteArray rigaGiocatore() const {
        const QByteArray ini = folder.read(QStringLiteral("VELDRIN.INI"));
        const qsizetype i = ini.indexOf("Giocatore1=");
        return i < 0 ? QByteArray() : ini.mid(i, ini.indexOf("\r\n", i) - i);
    }
};

TEST_F(NameBoxTest, AStoredLongNameIsShownAndSavedWhole) {
    folder.write(QStringLiteral("VELDRIN.INI"), "Giocatore1=gianfrancescoross\r\n");
    game::Form1& f = mostra();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("GIANFRANCESCOROSS"));
    // Typing at its end adds nothing; the name stays as the file had it.
    f.Text1->setFocus();
    f.Text1->end(false);
    QTest::keyClicks(f.Text1, QStringLiteral("xy"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("GIANFRANCESCOROSS"));
    f.Text1_LostFocus();
    EXPECT_EQ(rigaGiocatore(), QByteArray("Giocatore1=GIANFRANCESCOROSS"));
}

TEST_F(NameBoxTest, TypingStopsAtTwelveAndTakesOnlyWhatTheFileCanStore) {
    game::Form1& f = mostra();
    f.Text1->clear();
    digita(f.Text1, QString::fromUtf8("Жa😀n€nа\x01"
                                      "a"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("anna"));
    QTest::keyClicks(f.Text1, QStringLiteral("12345678xyz"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("anna12345678"));
}

TEST_F(NameBoxTest, APastedLineBreakNeverReachesTheSettingsFile) {
    game::Form1& f = mostra();
    f.Text1->clear();
    QApplication::clipboard()->setText(QStringLiteral("PRO\r\nVA"));
    f.Text1->paste();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("PROVA"));
    f.Text1_LostFocus();
    const QByteArray ini = folder.read(QStringLiteral("VELDRIN.INI"));
    EXPECT_EQ(ini.count("\r\n"), 6);
    EXPECT_EQ(rigaGiocatore(), QByteArray("Giocatore1=PROVA"));
}

TEST_F(NameBoxTest, ClickingAFoundWordListAfterTypingUpperCasesAndSaves) {
    for (const char* lista : {"List1", "List2"}) {
        SCOPED_TRACE(lista);
        game::Form1& f = start();
        f.show();
        QApplication::setActiveWindow(&f);
        pump(50);
        f.Text1->setFocus();
        f.Text1->clear();
        QTest::keyClicks(f.Text1, QStringLiteral("luca"));
        QListWidget* l = QByteArrayView(lista) == "List1" ? f.List1 : f.List2;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        pump();
        EXPECT_EQ(QApplication::focusWidget(), l);
        EXPECT_EQ(f.Text1->text(), QStringLiteral("LUCA"));
        EXPECT_EQ(rigaGiocatore(), QByteArray("Giocatore1=LUCA"));
        app.reset();
        folder.remove(QStringLiteral("VELDRIN.INI"));
    }
}

} // namespace
