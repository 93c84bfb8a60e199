/*
 * Checks how a bare name finds its file in the program folder: an exact spelling first, then one
 * differing only in case, else the name as written. Opening, killing and renaming are tried with
 * other spellings to show that they follow the same lookup. The last test covers the conversion of
 * text to and from single bytes.
 */
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "support/program_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class Names : public testing::Test {
protected:
    ProgramFolder folder;
};

TEST_F(Names, ExistingFilesMatchWithoutRegardToCase) {
    folder.write("SLESSICO.1", "dizionario");
    folder.write("velImgB2.gif", "");
    const std::pair<const char*, const char*> cases[] = {
        {"SLESSICO.1", "SLESSICO.1"},
        {"slessico.1", "SLESSICO.1"},
        {"VELIMGB2.GIF", "velImgB2.gif"},
        {"nuovo.TXT", "nuovo.TXT"}, // a new file keeps the name as written
    };
    for (const auto& [name, onDisk] : cases) {
        EXPECT_EQ(platform::resolveName(name), QDir(folder.path()).filePath(onDisk)) << name;
    }
    EXPECT_TRUE(platform::fileExists("Slessico.1"));
    EXPECT_FALSE(platform::fileExists("SLESSICO.2"));
    // A name with a folder part, or an empty one, gives a plain false here, where opening such a
    // name raises an error.
    EXPECT_FALSE(platform::fileExists("../SLESSICO.1"));
    EXPECT_FALSE(platform::fileExists(""));

    platform::openFile(1, "slessico.1", platform::FileMode::Input);
    EXPECT_EQ(platform::lineInput(1), QStringLiteral("dizionario"));
}

TEST_F(Names, AnExactSpellingWinsOverAnother) {
    // Both files can exist side by side only where the file system tells case apart.
    folder.write("collapse.wav", "a");
    folder.write("COLLAPSE.WAV", "b");
    EXPECT_EQ(platform::resolveName("collapse.wav"), folder.filePath("collapse.wav"));
    EXPECT_EQ(platform::resolveName("COLLAPSE.WAV"), folder.filePath("COLLAPSE.WAV"));
}

TEST_F(Names, KillAndRename) {
    folder.write("SLESSICO.new", "nuovo");
    folder.write("SLESSICO.1", "vecchio");
    // The target exists under another case, which is enough to refuse. The source survives both
    // attempts, as the later rename needs it.
    EXPECT_THROW(platform::renameFile("slessico.new", "slessico.1"), platform::RuntimeError);
    try {
        platform::renameFile("SLESSICO.new", "slessico.1");
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kFileAlreadyExists);
    }
    // Rename never overwrites, so the old file has to go before the new one can take its name.
    platform::killFile("slessico.1");
    EXPECT_FALSE(folder.exists("SLESSICO.1"));
    platform::renameFile("slessico.NEW", "SLESSICO.1");
    EXPECT_EQ(folder.read("SLESSICO.1"), QByteArray("nuovo"));
    EXPECT_FALSE(folder.exists("SLESSICO.new"));

    try {
        platform::killFile("SLESSICO.new");
        // Without this line the test would pass if killFile returned quietly.
        ADD_FAILURE() << "killing a missing file";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kFileNotFound);
    }
    EXPECT_THROW(platform::renameFile("missing", "x"), platform::RuntimeError);
}

TEST_F(Names, AnsiIsLatin1) {
    // The accented letter takes two bytes in UTF-8 but must become the single byte E0.
    EXPECT_EQ(platform::toAnsi(QString::fromUtf8("città")), QByteArray("citt\xe0"));
    EXPECT_EQ(platform::fromAnsi(QByteArray("citt\xe0")), QString::fromUtf8("città"));
}

} // namespace
