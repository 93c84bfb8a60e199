// Every reader and writer of the program folder against every kind of entry
// that can stand under its name: what the program does, the bytes left on
// disk, and that nothing else, inside the folder or outside it, changed.

#include "game/settings_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/line_append.h"
#include "platform/names.h"
#include "platform/whole_file.h"
#include "shared/cerca_parola.h"
#include "shared/dictionary_file.h"
#include "shared/vocabulary.h"
#include "shared/word_rules.h"
#include "support/fakes.h"
#include "support/file_entries.h"
#include "support/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Readable failures: the texts rather than their code units.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

enum class Kind {
    Regular,
    Missing,
    Empty,
    LinkInside,
    LinkOutside,
    DanglingLinkOutside,
    LinkToDevice,
    Fifo,
    Directory,
    Device,
    NoPermission,
    ReadOnly,
    Huge,
};

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Regular:
        return "regular";
    case Kind::Missing:
        return "missing";
    case Kind::Empty:
        return "empty";
    case Kind::LinkInside:
        return "link inside the folder";
    case Kind::LinkOutside:
        return "link outside the folder";
    case Kind::DanglingLinkOutside:
        return "dangling link outside the folder";
    case Kind::LinkToDevice:
        return "link to /dev/null";
    case Kind::Fifo:
        return "fifo";
    case Kind::Directory:
        return "directory";
    case Kind::Device:
        return "device";
    case Kind::NoPermission:
        return "no permission";
    case Kind::ReadOnly:
        return "read-only";
    case Kind::Huge:
        return "huge";
    }
    return "?";
}

constexpr Kind kAllKinds[] = {Kind::Regular,      Kind::Missing,      Kind::Empty,
                              Kind::LinkInside,   Kind::LinkOutside,  Kind::DanglingLinkOutside,
                              Kind::LinkToDevice, Kind::Fifo,         Kind::Directory,
                              Kind::Device,       Kind::NoPermission, Kind::ReadOnly,
                              Kind::Huge};

// What a regular file holds before each operation.
const QByteArray kOld = "Giocatore1=OLD\r\nLINE\r\n";
// Beyond every limit of the readers that hold a file in memory; sparse, so
// it costs no disk.
constexpr qint64 kHugeSize = (qint64(256) << 20) + 4096;

QByteArray hugeTail() {
    return "\r\n" + kOld;
}

// A program folder and a folder outside it, with one entry of a given kind
// under the name under test.
class Scene {
public:
    // False when this kind cannot be made here (a device without the right
    // to make one, no permission as root).
    bool make(Kind kind, const QString& name) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        switch (kind) {
        case Kind::Regular:
            folder.write(name, kOld);
            return true;
        case Kind::Missing:
            return true;
        case Kind::Empty:
            folder.write(name, "");
            return true;
        case Kind::LinkInside:
            folder.write("inside.txt", kOld);
            return ::symlink("inside.txt", path.constData()) == 0;
        case Kind::LinkOutside:
            writeOutside("target.txt", kOld);
            return ::symlink(QFile::encodeName(outside.filePath("target.txt")).constData(),
                             path.constData()) == 0;
        case Kind::DanglingLinkOutside:
            return ::symlink(QFile::encodeName(outside.filePath("ghost.txt")).constData(),
                             path.constData()) == 0;
        case Kind::LinkToDevice:
            return ::symlink("/dev/null", path.constData()) == 0;
        case Kind::Fifo:
            return ::mkfifo(path.constData(), 0644) == 0;
        case Kind::Directory:
            return QDir(folder.path()).mkdir(name);
        case Kind::Device:
            return ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case Kind::NoPermission:
            if (::geteuid() == 0)
                return false;
            folder.write(name, kOld);
            return ::chmod(path.constData(), 0) == 0;
        case Kind::ReadOnly:
            // No write bit for anyone: as read-only for root as for a player.
            folder.write(name, kOld);
            return ::chmod(path.constData(), 0444) == 0;
        case Kind::Huge: {
            QFile f(folder.filePath(name));
            return f.open(QIODevice::WriteOnly) && f.resize(kHugeSize - hugeTail().size()) &&
                   f.seek(kHugeSize - hugeTail().size()) &&
                   f.write(hugeTail()) == hugeTail().size();
        }
        }
        return false;
    }

    void writeOutside(const QString& name, const QByteArray& bytes) {
        QFile f(outside.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }

    // Every entry of both folders, and the device a link points at.
    std::map<QString, QString> snapshot() const {
        return snapshotEntries({folder.path(), outside.path()});
    }

    ~Scene() {
        // A file without permission must still go with its folder.
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0644);
    }

    ProgramFolder folder;
    QTemporaryDir outside;
};

QString fileEntry(const QByteArray& bytes) {
    return QStringLiteral("file 644: ") + QString::fromLatin1(bytes.toPercentEncoding());
}

using Op = std::function<QString()>;

QString run(const Op& op) {
    try {
        return op();
    } catch (const platform::RuntimeError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

QString lines(const QStringList& list) {
    return list.join(QLatin1Char('|'));
}

QString shortText(const QString& text) {
    return text.size() < 100 ? text : QStringLiteral("<%1 chars>").arg(text.size());
}

class FileKinds : public testing::Test {
protected:
    void SetUp() override { oldMask_ = ::umask(022); }
    void TearDown() override {
        platform::closeAll();
        ::umask(oldMask_);
    }

private:
    mode_t oldMask_ = 0;
};

// What each reader gives for a regular file holding kOld, an empty one, a
// missing one and the huge one (none for the readers that take a line of
// any length, which would hold the huge file whole: they are not run on it).
// Links and special files give what a missing file gives; no file ever
// changes.
struct Reader {
    const char* label;
    QString name;
    Op op;
    QString regular, empty, missing;
    std::optional<QString> huge;
    // Looks at the name only, so a file without permission is like any.
    bool byName = false;
};

TEST_F(FileKinds, ReadersSeeOnlyRegularFilesAndChangeNothing) {
    FakeServices services;
    shared::Veldrin1 stato;
    stato.lingua = 1;
    const Reader readers[] = {
        {"text input", "file.txt",
         [] {
             platform::openFile(1, "file.txt", platform::FileMode::Input);
             QStringList read;
             while (!platform::atEnd(1))
                 read << platform::lineInput(1);
             platform::closeFile(1);
             return lines(read);
         },
         "Giocatore1=OLD|LINE", "", "error 53", std::nullopt},
        {"exists", "file.txt",
         [] { return QString(platform::fileExists("FILE.TXT") ? "yes" : "no"); }, "yes", "yes",
         "no", "yes", true},
        {"whole-file read", "file.txt",
         [] {
             const auto c = platform::readFile("file.txt", 8);
             return c ? QString::fromLatin1(c->bytes.toPercentEncoding()) + (c->cut ? " cut" : "")
                      : QStringLiteral("missing");
         },
         "Giocator cut", "", "missing", "%00%00%00%00%00%00%00%00 cut"},
        {"stamp", "file.txt",
         [] {
             const auto stamp = platform::fileStamp("file.txt");
             return stamp ? QString::number(stamp->size) : QStringLiteral("none");
         },
         QString::number(kOld.size()), "0", "none", QString::number(kHugeSize), true},
        {"settings", "VELDRIN.INI",
         [] {
             game::OpzioniIni o;
             game::leggiIni(o);
             return o.giocatore;
         },
         "OLD", "RINZO", "RINZO", std::nullopt},
        {"vocabulary lookup", "VeldPriv.1",
         [] { return QString(shared::vocabolarioContiene(1, "LINE") ? "yes" : "no"); }, "yes", "no",
         "no", "yes"},
        {"vocabulary listing", "VeldPriv.1", [] { return lines(shared::leggiVocabolario(1)); },
         "GIOCATORE1=OLD|LINE", "", "", std::nullopt},
        {"word rules", "REGPAROL.TXT",
         [] {
             const auto text = shared::leggiRegole("\r\n");
             return text ? shortText(*text) : QStringLiteral("missing");
         },
         QString::fromLatin1(kOld), "", "missing",
         QStringLiteral("<%1 chars>").arg(shared::kMaxRegole + 2)},
        {"dictionary index", "SLESSICO.1",
         [] {
             if (!platform::fileExists("SLESSICO.1"))
                 return QStringLiteral("missing");
             shared::LengthArray inizio, numero;
             platform::openFile(1, "SLESSICO.1", platform::FileMode::Binary);
             shared::leggiIndice(1, inizio, numero);
             platform::closeFile(1);
             return QStringLiteral("index");
         },
         "index", "index", "missing", "index"},
        {"opponent lookup", "SLESSICO.1",
         [&] {
             switch (shared::CercaParola(stato, "LINE")) {
             case shared::EsitoRicerca::Trovata:
                 return QStringLiteral("found");
             case shared::EsitoRicerca::Assente:
                 return QStringLiteral("absent");
             case shared::EsitoRicerca::Interrotta:
                 return QStringLiteral("interrupted");
             case shared::EsitoRicerca::SenzaDizionario:
                 return QStringLiteral("no dictionary");
             }
             return QStringLiteral("?");
         },
         "absent", "absent", "no dictionary", "absent"},
    };
    for (const Reader& reader : readers) {
        for (const Kind kind : kAllKinds) {
            SCOPED_TRACE(std::string(reader.label) + ", " + kindName(kind));
            if (kind == Kind::Huge && !reader.huge)
                continue;
            Scene scene;
            if (!scene.make(kind, reader.name))
                continue;
            const auto before = scene.snapshot();
            QString expected = reader.missing;
            if (kind == Kind::Regular || kind == Kind::ReadOnly)
                expected = reader.regular;
            else if (kind == Kind::Empty)
                expected = reader.empty;
            else if (kind == Kind::Huge)
                expected = *reader.huge;
            else if (kind == Kind::NoPermission)
                expected = reader.byName ? reader.regular : QStringLiteral("error 70");
            EXPECT_EQ(run(reader.op), expected);
            EXPECT_EQ(scene.snapshot(), before);
            for (int n = 1; n <= platform::kMaxFileNumber; ++n)
                EXPECT_FALSE(platform::isOpen(n) && n != shared::kFileCercaParola) << n;
            platform::closeAll();
        }
    }
}

// What a writer leaves: its result and the bytes under the name (none: the
// name is gone) for a regular file holding kOld, an empty and a missing
// one. A link or a special file is never written through or replaced: the
// writer fails with `refused` and nothing anywhere changes. `side` is a
// second name the operation moves from or to: made before it with
// `sideBefore` when given, and holding `sideAfter` after a success (kOld
// there stands for the bytes the name held).
struct Cell {
    QString result;
    std::optional<QByteArray> after;
};
struct Writer {
    const char* label;
    QString name;
    Op op;
    Cell regular, empty, missing;
    QString refused;
    QString side = {};
    std::optional<QByteArray> sideBefore = {};
    std::optional<QByteArray> sideAfter = {};
    // Works on the name only, so a file without permission is like any.
    bool byName = false;
    // What it gives for a file it may not write: one without permission,
    // and one that is read-only (no write bit for anyone).
    QString denied = QStringLiteral("error 70");
    QString readOnly = QStringLiteral("error 70");
};

QString ok(const std::function<void()>& action) {
    action();
    return QStringLiteral("ok");
}

TEST_F(FileKinds, WritersWriteOnlyRegularFilesOfTheFolder) {
    const QByteArray neu = "NEW\r\n";
    const QByteArray appended = kOld + "NEW\r\n";
    game::OpzioniIni opzioni;
    const QByteArray ini = platform::toAnsi(game::testoIni(opzioni));
    const Writer writers[] = {
        {"output",
         "file.txt",
         [] {
             return ok([] {
                 platform::openFile(1, "file.txt", platform::FileMode::Output);
                 platform::printLine(1, "NEW");
                 platform::closeFile(1);
             });
         },
         {"ok", neu},
         {"ok", neu},
         {"ok", neu},
         "error 75"},
        {"append",
         "file.txt",
         [] {
             return ok([] {
                 platform::openFile(1, "file.txt", platform::FileMode::Append);
                 platform::printLine(1, "NEW");
                 platform::closeFile(1);
             });
         },
         {"ok", appended},
         {"ok", neu},
         {"ok", neu},
         "error 75"},
        {"byte access",
         "file.txt",
         [] {
             return ok([] {
                 platform::openFile(1, "file.txt", platform::FileMode::Binary);
                 platform::putBytes(1, 1, "NEW");
                 platform::closeFile(1);
             });
         },
         {"ok", "NEW" + kOld.mid(3)},
         {"ok", "NEW"},
         {"ok", "NEW"},
         "error 75",
         {},
         std::nullopt,
         std::nullopt,
         false,
         "error 70",
         "error 75"},
        {"rewrite",
         "file.txt",
         [&] { return ok([&] { platform::rewriteFile("file.txt", neu); }); },
         {"ok", neu},
         {"ok", neu},
         {"ok", neu},
         "error 75"},
        {"line append",
         "file.txt",
         [] { return ok([] { platform::appendLine("file.txt", "NEW"); }); },
         {"ok", appended},
         {"ok", neu},
         {"ok", neu},
         "error 75"},
        {"replace from",
         "file.txt",
         [] { return ok([] { platform::replaceFile("file.txt", "other.txt"); }); },
         {"ok", std::nullopt},
         {"ok", std::nullopt},
         {"error 53", std::nullopt},
         "error 53",
         "other.txt",
         "OTHER",
         kOld,
         true},
        {"replace to",
         "file.txt",
         [] { return ok([] { platform::replaceFile("new.tmp", "file.txt"); }); },
         {"ok", neu},
         {"ok", neu},
         {"ok", neu},
         "error 75",
         "new.tmp",
         neu,
         std::nullopt},
        {"kill",
         "file.txt",
         [] { return ok([] { platform::killFile("file.txt"); }); },
         {"ok", std::nullopt},
         {"ok", std::nullopt},
         {"error 53", std::nullopt},
         "error 53",
         {},
         std::nullopt,
         std::nullopt,
         true},
        {"rename from",
         "file.txt",
         [] { return ok([] { platform::renameFile("file.txt", "other.txt"); }); },
         {"ok", std::nullopt},
         {"ok", std::nullopt},
         {"error 53", std::nullopt},
         "error 53",
         "other.txt",
         std::nullopt,
         kOld,
         true},
        {"rename to",
         "file.txt",
         [] { return ok([] { platform::renameFile("new.tmp", "file.txt"); }); },
         {"error 58", kOld},
         {"error 58", ""},
         {"ok", neu},
         "error 58",
         "new.tmp",
         neu,
         std::nullopt,
         true},
        {"settings",
         "VELDRIN.INI",
         [&] { return QString(game::scriviIni(opzioni) ? "ok" : "failed"); },
         {"ok", ini},
         {"ok", ini},
         {"ok", ini},
         "failed",
         {},
         std::nullopt,
         std::nullopt,
         false,
         "failed",
         "failed"},
        {"vocabulary append",
         "VeldPriv.1",
         [] { return ok([] { shared::aggiungiVocabolario(1, "NEW"); }); },
         {"ok", appended},
         {"ok", neu},
         {"ok", neu},
         "error 75"},
    };
    for (const Writer& writer : writers) {
        for (const Kind kind : kAllKinds) {
            // A writer by name sees a read-only file as any regular one.
            if (kind == Kind::Huge || (kind == Kind::ReadOnly && writer.byName))
                continue;
            SCOPED_TRACE(std::string(writer.label) + ", " + kindName(kind));
            Scene scene;
            if (!scene.make(kind, writer.name))
                continue;
            if (writer.sideBefore)
                scene.folder.write(writer.side, *writer.sideBefore);
            auto expected = scene.snapshot();
            const QString path = scene.folder.filePath(writer.name);
            const QString sidePath = scene.folder.filePath(writer.side);
            const Cell* cell = nullptr;
            QString result;
            if (kind == Kind::Regular)
                cell = &writer.regular;
            else if (kind == Kind::Empty)
                cell = &writer.empty;
            else if (kind == Kind::Missing)
                cell = &writer.missing;
            else if (kind == Kind::NoPermission && writer.byName)
                cell = &writer.regular;
            else if (kind == Kind::NoPermission)
                result = writer.denied;
            else if (kind == Kind::ReadOnly)
                result = writer.readOnly;
            else
                result = writer.refused;
            if (cell) {
                result = cell->result;
                if (result == "ok" || kind != Kind::Missing) {
                    if (cell->after)
                        expected[path] = fileEntry(*cell->after);
                    else
                        expected.erase(path);
                }
                if (result == "ok" && !writer.side.isEmpty()) {
                    if (writer.sideAfter && kind == Kind::Empty && *writer.sideAfter == kOld)
                        expected[sidePath] = fileEntry(""); // the name's own bytes moved
                    else if (writer.sideAfter)
                        expected[sidePath] = fileEntry(*writer.sideAfter);
                    else
                        expected.erase(sidePath);
                }
            }
            EXPECT_EQ(run(writer.op), result);
            EXPECT_EQ(scene.snapshot(), expected);
            platform::closeAll();
        }
    }
}

} // namespace
