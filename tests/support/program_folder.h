#pragma once
// A fresh temporary program folder for one test: it becomes the program
// folder and the current directory, and at the end every file is closed and
// both are restored.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path() const { return dir_.path(); }
    // The full path of a name in the folder, as written.
    QString filePath(const QString& name) const;

    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const; // empty when missing
    bool exists(const QString& name) const;
    void remove(const QString& name) const;
    // Copies a file of the staged program folder (matched without regard to
    // case) under the same name; false, with a test failure, when missing.
    bool copyFromStage(const QString& name) const;

    // The staged program folder: $VERBAGORA_STAGE_DIR, else the build's.
    static QString stageDir();

private:
    QTemporaryDir dir_;
    QString oldFolder_;
    QString oldCurrent_;
};
