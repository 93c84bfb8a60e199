/*
 * Reduces an image to palette indices by median cut, rotates such indexed pictures and writes them
 * through giflib. quantise builds the palette and the row-by-row indices, turnClockwise moves the
 * indices and leaves the palette as it is, and writeGif pads the palette to a power of two before
 * writing the rows. The steps share one rule: pixels holds width * height entries, each a valid
 * position in palette.
 */
#include "gen_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace {

struct ColourCount {
    QRgb colour;
    long count;
};

int channel(QRgb c, int which) {
    switch (which) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    default:
        return qBlue(c);
    }
}

// A box of the median cut: a range of the colour histogram.
struct Box {
    // Half-open range. The boxes split the histogram without overlap, so sorting inside one never
    // disturbs another.
    std::size_t begin;
    std::size_t end;
    int widestChannel = 0;
    int spread = 0;
};

// Histogram colours are distinct, so a spread of 0 means the box holds a single colour. On equal
// spreads the earlier channel wins, in the order red, green, blue.
void measure(Box& box, const std::vector<ColourCount>& histogram) {
    box.spread = 0;
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255;
        int hi = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const int v = channel(histogram[i].colour, ch);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (hi - lo > box.spread) {
            box.spread = hi - lo;
            box.widestChannel = ch;
        }
    }
}

} // namespace

PalettePicture quantise(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    PalettePicture out;
    out.width = image.width();
    out.height = image.height();

    // Histogram in colour order, so the result does not depend on pixel order.
    std::map<QRgb, long> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte is forced to opaque so that it cannot split one colour into two keys.
            // The lookup at the end must apply the same mask, or at() would throw.
            ++counts[line[x] | 0xff000000u];
        }
    }
    std::vector<ColourCount> histogram;
    histogram.reserve(counts.size());
    for (const auto& [colour, count] : counts) {
        histogram.push_back({colour, count});
    }

    std::vector<Box> boxes{{0, histogram.size()}};
    measure(boxes.front(), histogram);
    while (boxes.size() < 256) {
        // The box with the widest channel is split, however few pixels it covers; the first one
        // wins a tie.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.spread < b.spread;
        });
        if (widest->spread == 0) {
            break; // every box holds a single colour
        }
        Box box = *widest;
        const int ch = box.widestChannel;
        // Stable, so colours equal in this channel keep their earlier order and the palette stays
        // reproducible.
        std::stable_sort(histogram.begin() + box.begin, histogram.begin() + box.end,
                         [ch](const ColourCount& a, const ColourCount& b) {
                             return channel(a.colour, ch) < channel(b.colour, ch);
                         });
        long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            total += histogram[i].count;
        }
        // Split at the median pixel, keeping at least one colour on each side.
        long seen = 0;
        // A spread above 0 guarantees at least two colours here. With counts 5, 1, 1, 1 the first
        // colour already reaches half of 8 and stands alone; with 1, 1, 6 the loop ends before the
        // last colour, leaving two below and one above.
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += histogram[i].count;
            split = i + 1;
            if (seen * 2 >= total) {
                break;
            }
        }
        Box low{box.begin, split};
        Box high{split, box.end};
        measure(low, histogram);
        measure(high, histogram);
        *widest = low;
        // Comes after the write through widest, because growing the vector can invalidate that
        // iterator.
        boxes.push_back(high);
    }

    std::unordered_map<QRgb, std::uint8_t> indexOf;
    // Each palette entry is the pixel-weighted mean of its box, rounded by adding 0.5: red 10 on
    // three pixels and 20 on one gives 12.5, stored as 13. A box with one colour reproduces it
    // exactly.
    for (const Box& box : boxes) {
        double r = 0;
        double g = 0;
        double b = 0;
        double n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const double w = static_cast<double>(histogram[i].count);
            r += qRed(histogram[i].colour) * w;
            g += qGreen(histogram[i].colour) * w;
            b += qBlue(histogram[i].colour) * w;
            n += w;
        }
        // Fits in a byte because there are at most 256 boxes, giving indices 0 to 255.
        const auto index = static_cast<std::uint8_t>(out.palette.size());
        out.palette.push_back(qRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                                   static_cast<int>(b / n + 0.5)));
        for (std::size_t i = box.begin; i < box.end; ++i) {
            indexOf[histogram[i].colour] = index;
        }
    }

    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.pixels.push_back(indexOf.at(line[x] | 0xff000000u));
        }
    }
    return out;
}

PalettePicture turnClockwise(const PalettePicture& picture, int quarterTurns) {
    PalettePicture out = picture;
    // The double modulo also accepts negative turns: -1 becomes 3, one turn anticlockwise.
    for (int turn = 0; turn < (quarterTurns % 4 + 4) % 4; ++turn) {
        // Reads need an untouched copy, since out is overwritten in a different order.
        const PalettePicture in = out;
        out.width = in.height;
        out.height = in.width;
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Clockwise: the new row y is the old column y read bottom-up.
                const int sx = y;
                // For a picture 3 wide and 2 high, the new top-left pixel reads column 0, row 1:
                // the old bottom-left corner.
                const int sy = in.height - 1 - x;
                out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                    in.pixels[static_cast<std::size_t>(sy) * in.width + sx];
            }
        }
    }
    return out;
}

bool writeGif(const PalettePicture& picture, const QString& path) {
    int bits = 1;
    // GIF colour tables have a power-of-two size, so 5 colours take 3 bits and 8 entries, the
    // spare ones black. A single colour still gets 1 bit and 2 entries.
    while ((1 << bits) < static_cast<int>(picture.palette.size())) {
        ++bits;
    }
    std::vector<GifColorType> colours(static_cast<std::size_t>(1) << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(picture.palette[i])),
                                  static_cast<GifByteType>(qGreen(picture.palette[i])),
                                  static_cast<GifByteType>(qBlue(picture.palette[i]))};
    }

    int error = 0;
    const QByteArray name = path.toLocal8Bit();
    GifFileType* gif = EGifOpenFileName(name.constData(), false, &error);
    if (gif == nullptr) {
        std::fprintf(stderr, "%s: %s\n", name.constData(), GifErrorString(error));
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    // The chain keeps the order the format needs, screen before image before rows, and stops at
    // the first failure.
    bool ok = map != nullptr &&
              EGifPutScreenDesc(gif, picture.width, picture.height, bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(picture.width));
    for (int y = 0; ok && y < picture.height; ++y) {
        // giflib takes a non-const row pointer, so each row is copied out of the const picture
        // first.
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width,
                    picture.width, line.begin());
        ok = EGifPutLine(gif, line.data(), picture.width) == GIF_OK;
    }
    // The error code must be read before closing, which frees gif.
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", name.constData(), GifErrorString(gif->Error));
    }
    GifFreeMapObject(map);
    // Closing runs even after a failure to release the file, and its own error also makes the
    // result false because the end of the file is written here.
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        std::fprintf(stderr, "%s: %s\n", name.constData(), GifErrorString(error));
        ok = false;
    }
    return ok;
}
