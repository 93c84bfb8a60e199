#pragma once
// The program's pseudo-random generator: draws in [0, 1).

#include <QtGlobal>
#include <functional>

namespace platform {

double rnd();
// Mixes the time of day into the running state, so reseeding before every
// draw never makes consecutive draws repeat.
void randomize();
// Tests: a fixed starting state and a fixed clock.
void setRandomSeed(quint64 seed);
void setRandomClock(std::function<double()> secondsOfDay); // empty = real clock

} // namespace platform
