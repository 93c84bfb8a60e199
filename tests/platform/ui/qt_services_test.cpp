/*
 * Runs the Qt versions of the message, sound and desktop services through the platform's global
 * accessors. The fixture installs them before each test and takes them out afterwards, since they
 * and the translation are shared by the process. Message boxes block their caller, so a test first
 * registers a handler with onNextModal, which inspects and closes the box, and only then asks for
 * it. Links are caught by a URL handler instead of reaching the desktop.
 */
#include "platform/services.h"
#include "platform/ui/qt_services.h"
#include "support/program_folder.h"
#include "support/ui/modal.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class QtServices : public testing::Test {
protected:
    void SetUp() override { platform::installQtServices(); }
    void TearDown() override {
        // Qt's English texts again.
        const QTemporaryDir vuota;
        // The folder is empty, so no translation is found and one installed by the test is
        // dropped. Without this the button texts of later tests would depend on the order of the
        // tests.
        platform::installItalianQtTexts(vuota.path());
        platform::setMessages(nullptr);
        platform::setSound(nullptr);
        platform::setDesktop(nullptr);
    }
};

TEST_F(QtServices, MessageBoxIsTitledWithTheProductAndHasOnlyOk) {
    QString title, text;
    int buttons = 0;
    // The handler runs while show() is still waiting, so it copies what it sees into locals that
    // are checked once the box is gone. It must close the box, or show() would not return.
    onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // ASSERT_NE leaves the lambda here, not the test, which goes on after the modal call.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    testing::internal::CaptureStderr();
    platform::messages().show(QStringLiteral("Errore 0002: prova"));
    // The message goes to the standard error stream as well as to the box; StartsWith leaves room
    // for further output after it.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("Errore 0002: prova\n"));
    EXPECT_EQ(title, QStringLiteral("Il Verbagora"));
    EXPECT_EQ(text, QStringLiteral("Errore 0002: prova"));
    EXPECT_EQ(buttons, 1);
}

TEST_F(QtServices, QuestionsAreOkOrCancelAndClosingIsCancel) {
    // Each action ends the box in another way. Return gives the same answer as OK, so OK must be
    // the default button, while Escape and closing the window count as Cancel.
    const std::pair<const char*, std::function<void(QMessageBox*)>> cases[] = {
        {"ok", [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }},
        {"cancel", [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }},
        {"escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close", [](QMessageBox* box) { box->close(); }},
        {"enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
    };
    for (const auto& [how, action] : cases) {
        SCOPED_TRACE(how);
        onNextModal([action = action](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->buttons().size(), 2);
            action(box);
        });
        testing::internal::CaptureStderr();
        const bool ok = platform::messages().ask(QStringLiteral("Sicuro?"));
        // Capturing must end in each round, because googletest allows one stderr capture at a
        // time; the text itself is not needed.
        testing::internal::GetCapturedStderr();
        const bool expected = std::string(how) == "ok" || std::string(how) == "enter";
        EXPECT_EQ(ok, expected);
    }
}

TEST_F(QtServices, QuestionsSpeakItalianWithQtsOwnTranslation) {
    const QTemporaryDir senza, rotta;
    {
        // The file has the name Qt looks for but not the content, so loading has to fail on what
        // is inside. The block closes the file before it is used.
        QFile file(rotta.filePath(QStringLiteral("qtbase_it.qm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("non una traduzione");
    }
    const struct {
        const char* nome;
        QString cartella;
        bool installata;
        const char* annulla;
    } casi[] = {
        {"Qt's translations", QLibraryInfo::path(QLibraryInfo::TranslationsPath), true, "Annulla"},
        {"a folder without them", senza.path(), false, "Cancel"},
        {"a file that is no translation", rotta.path(), false, "Cancel"},
        // Installed again after a failed try, then replaced by nothing.
        {"Qt's translations again", QLibraryInfo::path(QLibraryInfo::TranslationsPath), true,
         "Annulla"},
        {"none after them", senza.path(), false, "Cancel"},
    };
    // The order of the cases matters, because each starts from the translation the one before
    // left. The third must not block the fourth, and the last must bring back "Cancel" after
    // "Annulla".
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(platform::installItalianQtTexts(c.cartella), c.installata);
        // Whatever the texts, the question works: OK then Cancel.
        for (const bool risposta : {true, false}) {
            QString ok, annulla;
            onNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                ok = box->button(QMessageBox::Ok)->text();
                annulla = box->button(QMessageBox::Cancel)->text();
                box->button(risposta ? QMessageBox::Ok : QMessageBox::Cancel)->click();
            });
            testing::internal::CaptureStderr();
            EXPECT_EQ(platform::messages().ask(QStringLiteral("Sicuro?")), risposta);
            testing::internal::GetCapturedStderr();
            // The label is "OK" in both languages, so the cancel button is the one that shows
            // which texts are in use.
            EXPECT_EQ(ok.toStdString(), "OK");
            EXPECT_EQ(annulla.toStdString(), c.annulla);
        }
    }
}

// Receives what QDesktopServices would hand to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl& url) { urls << url; }
};

TEST_F(QtServices, DesktopGetsFolderDocumentsAndLinksOnly) {
    ProgramFolder folder;
    folder.write("VERBAGORA.htm", "<html></html>");
    UrlCatcher catcher;
    // With a handler set for each scheme used below, QDesktopServices calls the catcher and no
    // outside program starts. The handlers are removed before the assertions, since an ASSERT that
    // failed earlier would leave them pointing to a destroyed catcher.
    for (const char* scheme : {"file", "mailto", "http", "https"}) {
        QDesktopServices::setUrlHandler(scheme, &catcher, "handle");
    }
    platform::desktop().open("verbagora.htm");
    platform::desktop().open("mailto:gioco@example.org?subject=Il%20Verbagora");
    platform::desktop().open("https://example.org/verbagora.asp?Nome=Ann%20a&punti=1200");
    platform::desktop().open("../../etc/passwd"); // not a document of the folder
    for (const char* scheme : {"file", "mailto", "http", "https"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    // Four opens give three URLs: the path that leads out of the folder is dropped without
    // raising. The size is asserted first because the lines below index the list.
    ASSERT_EQ(catcher.urls.size(), 3);
    // The name was given in lower case, but the URL carries the spelling on disk.
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(folder.filePath("VERBAGORA.htm")));
    EXPECT_EQ(catcher.urls[1].scheme(), QStringLiteral("mailto"));
    // The query must arrive as it was written: %20 is neither decoded nor encoded a second time as
    // %2520.
    EXPECT_EQ(catcher.urls[2].toString(QUrl::FullyEncoded),
              QStringLiteral("https://example.org/verbagora.asp?Nome=Ann%20a&punti=1200"));
}

QByteArray silentWav() {
    // 16-bit mono PCM, 8000 Hz, 800 samples of silence.
    const quint32 dataSize = 1600;
    QByteArray wav;
    // WAV numbers are little-endian, so the lowest byte goes first: 1600, which is 0x640, becomes
    // 40 06 00 00.
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) {
            wav += static_cast<char>((v >> (8 * i)) & 0xff);
        }
    };
    auto u16 = [&](quint16 v) {
        wav += static_cast<char>(v & 0xff);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // The RIFF size counts what follows it: 36 bytes of headers and the data, here 1636.
    u32(36 + dataSize);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of 2 bytes each. The 1600 data bytes therefore last a tenth
    // of a second.
    u32(16000);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataSize);
    wav += QByteArray(dataSize, '\0');
    return wav;
}

TEST_F(QtServices, SoundNeverBlocksWhateverTheFile) {
    ProgramFolder folder;
    folder.write("vinci.wav", silentWav());
    folder.write("perdi.wav", silentWav());
    folder.write("rotto.wav", "RIFF garbage");
    QElapsedTimer elapsed;
    elapsed.start();
    // Good, broken, missing and refused names follow one another, and none may raise. The last two
    // start the same file again at once, while it may still be playing.
    for (const char* name : {"VINCI.WAV", "perdi.wav", "rotto.wav", "manca.wav", "../x.wav",
                             "vinci.wav", "vinci.wav"}) {
        platform::sound().play(name);
        pump(20);
    }
    platform::sound().beep();
    // The limit is generous so that a slow machine passes, yet a player that waited on a bad file
    // would exceed it.
    EXPECT_LT(elapsed.elapsed(), 3000);
}

} // namespace

#include "qt_services_test.moc"
