#pragma once
// Designs are given in twips, 15 to a pixel.

#include <cmath>

namespace platform {

constexpr int kTwipsPerPixel = 15;
inline int twips(double t) {
    return static_cast<int>(std::lround(t / kTwipsPerPixel));
}

} // namespace platform
