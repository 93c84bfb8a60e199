#pragma once
// Palette pictures written as GIF files.

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

// A picture of at most 256 colours: one palette index per pixel, row by row.
struct PalettePicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> pixels;
};

// Reduces an opaque picture to at most 256 colours (exact when it has no
// more, median cut otherwise).
PalettePicture quantise(const QImage& image);

// The picture turned clockwise by quarter turns (0 to 3), pixel for pixel.
PalettePicture turnClockwise(const PalettePicture& picture, int quarterTurns);

// Writes the picture as a GIF file; false with a message on stderr on failure.
bool writeGif(const PalettePicture& picture, const QString& path);
