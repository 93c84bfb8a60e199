/*
 * Gives a test its own temporary program folder and handles the files in it. The constructor saves
 * the old program folder and current directory before replacing both, and the destructor puts them
 * back. Files are named relative to the temporary folder, and problems in setting up a file are
 * reported as test failures without stopping the test.
 */
#include "support/program_folder.h"

#include "platform/files.h"
#include "platform/names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

ProgramFolder::ProgramFolder()
    : oldFolder_(platform::programFolder()), oldCurrent_(QDir::currentPath()) {
    if (!dir_.isValid()) {
        ADD_FAILURE() << "cannot create a temporary program folder";
    }
    platform::setProgramFolder(dir_.path());
    QDir::setCurrent(dir_.path());
}

ProgramFolder::~ProgramFolder() {
    // Open files are closed and the current directory moved away first; the temporary folder
    // itself goes afterwards, when dir_ is destroyed.
    platform::closeAll();
    platform::setProgramFolder(oldFolder_);
    QDir::setCurrent(oldCurrent_);
}

QString ProgramFolder::filePath(const QString& name) const {
    return dir_.filePath(name);
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(filePath(name));
    // Truncating rewrites an existing file in place, so it stays the same directory entry with new
    // content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << name.toStdString();
    }
}

QByteArray ProgramFolder::read(const QString& name) const {
    QFile file(filePath(name));
    // A file that cannot be opened and an empty one look the same here; exists() tells whether the
    // file is there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgramFolder::exists(const QString& name) const {
    return QFileInfo(filePath(name)).isFile();
}

void ProgramFolder::remove(const QString& name) const {
    QFile::remove(filePath(name));
}

QString ProgramFolder::stageDir() {
    const QString fromEnv = qEnvironmentVariable("VERBAGORA_STAGE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(VERBAGORA_STAGE_DIR) : fromEnv;
}

bool ProgramFolder::copyFromStage(const QString& name) const {
    const QDir stage(stageDir());
    const QStringList entries = stage.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            // QFile::copy does not overwrite, so an earlier copy has to go first. The new file
            // takes the caller's spelling of the name, not the staged one.
            remove(name);
            if (QFile::copy(stage.filePath(entry), filePath(name))) {
                // A staged file may be read-only; the test's copy is its own.
                QFile(filePath(name))
                    .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
                return true;
            }
            // A failed copy ends in the same failure report as a missing file.
            break;
        }
    }
    ADD_FAILURE() << "no staged file " << name.toStdString() << " in "
                  << stage.path().toStdString();
    return false;
}
