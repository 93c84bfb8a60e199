// The program folder holds every file the program opens, under the names the
// program asks for.

#include "assets/asset_names.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QByteArray readStaged(const QString& name) {
    QFile f(QDir(ProgramFolder::stageDir()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(StagedFiles, EveryFileIsThereUnderItsExactName) {
    const QStringList present = QDir(ProgramFolder::stageDir()).entryList(QDir::Files);
    for (const QString& name : assets::allNames()) {
        EXPECT_TRUE(present.contains(name)) << name.toStdString();
        EXPECT_GT(QFileInfo(QDir(ProgramFolder::stageDir()).filePath(name)).size(), 0)
            << name.toStdString();
    }
}

// The program matches names without regard to case, so two files whose names
// differ only in case would make one of them unreachable.
TEST(StagedFiles, NoTwoNamesDifferOnlyInCase) {
    QSet<QString> seen;
    for (const QString& name : QDir(ProgramFolder::stageDir()).entryList(QDir::Files)) {
        EXPECT_FALSE(seen.contains(name.toLower())) << name.toStdString();
        seen.insert(name.toLower());
    }
}

TEST(StagedFiles, AuthoredTextsAreCopiedByteForByte) {
    for (const QString& name : {QStringLiteral("REGPAROL.TXT"), QStringLiteral("VERBAGORA.htm")}) {
        QFile source(QStringLiteral(VERBAGORA_SOURCE_DIR "/data/") + name);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(readStaged(name), source.readAll()) << name.toStdString();
    }
}

// Any user may run the program: every file it reads is readable by all.
TEST(StagedFiles, EveryUserMayReadTheFilesAndRunTheProgram) {
    const QDir stage(ProgramFolder::stageDir());
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                          QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    for (const QString& name :
         assets::allNames() + QStringList{"SLESSICO.1", "SLESSICO.2", "SLESSICO.3"})
        EXPECT_EQ(QFile::permissions(stage.filePath(name)), readable) << name.toStdString();
    EXPECT_EQ(QFile::permissions(stage.filePath("verbagora")),
              readable | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup |
                  QFile::ExeOther);
}

TEST(StagedFiles, FontsAreTrueTypeFiles) {
    for (const QString& name : assets::fontNames()) {
        const QByteArray head = readStaged(name).left(4);
        EXPECT_TRUE(head == QByteArray("\x00\x01\x00\x00", 4) || head == "true" || head == "OTTO")
            << name.toStdString();
    }
}

} // namespace
