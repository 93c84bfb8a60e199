#pragma once
// A program folder with an entry that is no regular file under one of the
// program's names, a folder outside it that a link can point into, and a
// picture of both to tell what an operation changed.

#include "support/file_entries.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

enum class VoceSpeciale {
    Fifo,
    LinkEsterno,      // to a file outside the folder
    LinkOrfano,       // to nothing, outside the folder
    LinkADispositivo, // to /dev/null
    CartellaVuota,
    Cartella, // holding a file
    Dispositivo,
};

inline constexpr VoceSpeciale kVociSpeciali[] = {
    VoceSpeciale::Fifo,          VoceSpeciale::LinkEsterno,
    VoceSpeciale::LinkOrfano,    VoceSpeciale::LinkADispositivo,
    VoceSpeciale::CartellaVuota, VoceSpeciale::Cartella,
    VoceSpeciale::Dispositivo};

inline const char* nomeVoce(VoceSpeciale voce) {
    switch (voce) {
    case VoceSpeciale::Fifo:
        return "fifo";
    case VoceSpeciale::LinkEsterno:
        return "link to a file outside the folder";
    case VoceSpeciale::LinkOrfano:
        return "dangling link";
    case VoceSpeciale::LinkADispositivo:
        return "link to /dev/null";
    case VoceSpeciale::CartellaVuota:
        return "empty directory";
    case VoceSpeciale::Cartella:
        return "directory holding a file";
    case VoceSpeciale::Dispositivo:
        return "device";
    }
    return "?";
}

class ScenaSpeciale {
public:
    // False when the entry cannot be made here (a device without the right
    // to make one).
    bool crea(VoceSpeciale voce, const QString& nome) {
        const QByteArray percorso = QFile::encodeName(folder.filePath(nome));
        switch (voce) {
        case VoceSpeciale::Fifo:
            return ::mkfifo(percorso.constData(), 0644) == 0;
        case VoceSpeciale::LinkEsterno: {
            QFile bersaglio(fuori.filePath("bersaglio.txt"));
            if (!bersaglio.open(QIODevice::WriteOnly) || bersaglio.write("FUORI\r\n") != 7)
                return false;
            return ::symlink(QFile::encodeName(bersaglio.fileName()).constData(),
                             percorso.constData()) == 0;
        }
        case VoceSpeciale::LinkOrfano:
            return ::symlink(QFile::encodeName(fuori.filePath("nessuno.txt")).constData(),
                             percorso.constData()) == 0;
        case VoceSpeciale::LinkADispositivo:
            return ::symlink("/dev/null", percorso.constData()) == 0;
        case VoceSpeciale::CartellaVuota:
            return QDir(folder.path()).mkdir(nome);
        case VoceSpeciale::Cartella:
            if (!QDir(folder.path()).mkdir(nome))
                return false;
            folder.write(nome + "/dentro.txt", "DENTRO\r\n");
            return true;
        case VoceSpeciale::Dispositivo:
            return ::mknod(percorso.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        }
        return false;
    }

    // Every entry of both folders (and below), and /dev/null, described.
    std::map<QString, QString> fotografia() const {
        return snapshotEntries({folder.path(), fuori.path()});
    }

    ProgramFolder folder;
    QTemporaryDir fuori;
};
