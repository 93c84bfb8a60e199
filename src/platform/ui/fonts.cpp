#include "platform/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QStringList kFontFiles = {"*.ttf", "*.otf", "*.ttc", "*.fon"};

int addFonts(const QDir& dir, const QStringList& patterns) {
    int loaded = 0;
    const QStringList files = dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0) {
            ++loaded;
        }
    }
    return loaded;
}

// The system's copies of the design fonts, for a folder that carries none.
int addSystemFonts() {
    int loaded = addFonts(QDir(QStringLiteral("/usr/share/wine/fonts")),
                          {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"});
    loaded += addFonts(QDir(QStringLiteral("/usr/share/fonts/truetype/wine")),
                       {"tahoma*.ttf", "ms_sans_serif*.ttf"});
    const QDir truetype(QStringLiteral("/usr/share/fonts/truetype"));
    const QStringList liberation =
        truetype.entryList({"liberation*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : liberation) {
        loaded += addFonts(QDir(truetype.filePath(sub)), {"LiberationMono-*.ttf"});
    }
    return loaded;
}

bool hasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

bool registerFonts(const QString& folder) {
    const QDir dir(folder);
    // Name filters match without regard to case.
    const bool inFolder = !folder.isEmpty() && !dir.entryList(kFontFiles, QDir::Files).isEmpty();
    const int loaded = inFolder ? addFonts(dir, kFontFiles) : addSystemFonts();
    return loaded > 0;
}

QFont designFont(const QString& family, double points, bool bold, bool underline) {
    QString name = family;
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 &&
        !hasFamily(family) && hasFamily(QStringLiteral("Liberation Mono"))) {
        name = QStringLiteral("Liberation Mono");
    }
    QFont font(name);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace platform
