#include "platform/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

const QStringList kFontFiles = {"*.ttf", "*.otf", "*.ttc", "*.fon"};

// The size and text at which a bold face is weighed against the regular one.
constexpr int kSamplePixels = 32;
const QString kSample = QStringLiteral("AaBbEeMmRrSsWw");
// A true bold face draws far more ink than this over its regular face.
constexpr double kBoldInkRatio = 1.05;

QStringList filesIn(const QDir& dir, const QStringList& patterns) {
    QStringList paths;
    const QStringList files = dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        paths << dir.filePath(file);
    }
    return paths;
}

// The coverage of the sample's glyphs, summed.
double ink(const QRawFont& font) {
    double sum = 0;
    for (const quint32 glyph : font.glyphIndexesForString(kSample)) {
        const QImage alpha = font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing)
                                 .convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < alpha.height(); ++y) {
            const uchar* line = alpha.constScanLine(y);
            for (int x = 0; x < alpha.width(); ++x) {
                sum += line[x];
            }
        }
    }
    return sum;
}

// Leaves out a face that calls itself bold but draws no heavier than the
// regular face of its family (some packages ship a "bold" Tahoma with the
// regular glyphs): without it the toolkit emboldens the regular face, so
// every bold of the windows shows bold.
QStringList withoutFalseBold(const QStringList& files) {
    struct Face {
        QString file;
        QString family;
        bool bold = false;
        bool italic = false;
        double ink = 0;
    };
    std::vector<Face> faces;
    for (const QString& file : files) {
        const QRawFont raw(file, kSamplePixels);
        if (raw.isValid()) {
            faces.push_back({file, raw.familyName(), raw.weight() >= QFont::Bold,
                             raw.style() != QFont::StyleNormal, ink(raw)});
        } else {
            faces.push_back({file, QString(), false, false, 0});
        }
    }
    QStringList kept;
    for (const Face& face : faces) {
        const bool falseBold =
            face.bold && std::any_of(faces.begin(), faces.end(), [&face](const Face& regular) {
                return !regular.bold && !regular.family.isEmpty() &&
                       regular.italic == face.italic &&
                       regular.family.compare(face.family, Qt::CaseInsensitive) == 0 &&
                       face.ink <= regular.ink * kBoldInkRatio;
            });
        if (!falseBold) {
            kept << face.file;
        }
    }
    return kept;
}

int addFonts(const QStringList& files) {
    int loaded = 0;
    for (const QString& file : withoutFalseBold(files)) {
        if (QFontDatabase::addApplicationFont(file) >= 0) {
            ++loaded;
        }
    }
    return loaded;
}

// The system's copies of the design fonts, for a folder that carries none.
QStringList systemFontFiles() {
    QStringList files = filesIn(QDir(QStringLiteral("/usr/share/wine/fonts")),
                                {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"});
    files += filesIn(QDir(QStringLiteral("/usr/share/fonts/truetype/wine")),
                     {"tahoma*.ttf", "ms_sans_serif*.ttf"});
    const QDir truetype(QStringLiteral("/usr/share/fonts/truetype"));
    const QStringList liberation =
        truetype.entryList({"liberation*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : liberation) {
        files += filesIn(QDir(truetype.filePath(sub)), {"LiberationMono-*.ttf"});
    }
    return files;
}

bool hasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// A bitmap face of the designs and the scalable face that draws what its
// strikes cannot. MS Sans Serif comes as one regular strike of 13 pixels
// (an em of 11, 8.25 points); Tahoma has its proportions: an x-height of
// 0.55 em like the strike's 6 of 11 pixels, and an average letter 0.548 em
// wide against the strike's 0.565.
struct BitmapFace {
    QLatin1String family;
    QLatin1String scalable;
};
const BitmapFace kBitmapFaces[] = {
    {QLatin1String("MS Sans Serif"), QLatin1String("Tahoma")},
};

bool hasBoldStyle(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold;
    });
}

// Whether a bitmap face draws its text at `pixels` in the weight asked: the
// toolkit never emboldens a bitmap, and a strike serves only the size of its
// em, which for these faces is the strike's ascent (their descent is the
// internal leading the em leaves out).
bool bitmapDraws(const QString& family, int pixels, bool bold) {
    if (!hasFamily(family))
        return false;
    if (QFontDatabase::isScalable(family))
        return true;
    if (bold && !hasBoldStyle(family))
        return false;
    QFont font(family);
    font.setPixelSize(pixels);
    return QFontMetrics(font).ascent() == pixels;
}

} // namespace

bool registerFonts(const QString& folder) {
    const QDir dir(folder);
    // Name filters match without regard to case.
    const QStringList inFolder = folder.isEmpty() ? QStringList() : filesIn(dir, kFontFiles);
    const int loaded = addFonts(inFolder.isEmpty() ? systemFontFiles() : inFolder);
    return loaded > 0;
}

QFont designFont(const QString& family, double points, bool bold, bool underline) {
    const int pixels = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
    QString name = family;
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 &&
        !hasFamily(family) && hasFamily(QStringLiteral("Liberation Mono"))) {
        name = QStringLiteral("Liberation Mono");
    }
    for (const BitmapFace& face : kBitmapFaces) {
        if (family.compare(face.family, Qt::CaseInsensitive) == 0 &&
            !bitmapDraws(face.family, pixels, bold) && hasFamily(face.scalable)) {
            name = face.scalable;
        }
    }
    QFont font(name);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace platform
