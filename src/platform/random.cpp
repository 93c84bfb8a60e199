#include "platform/random.h"

#include <QTime>

#include <bit>

namespace platform {

namespace {

// The state before any seed, so that a run without a reseed always draws the
// same sequence.
constexpr quint64 kInitialState = 0x5DEECE66D2F1A7B3ULL;

struct Generator {
    quint64 state = kInitialState;
    double last = -1.0;
    std::function<double()> clock;
};

Generator& generator() {
    static Generator g;
    return g;
}

// splitmix64's output function: a good avalanche of every state bit.
quint64 mix(quint64 z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double secondsOfDay() {
    Generator& g = generator();
    if (g.clock) {
        return g.clock();
    }
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace

double rnd() {
    Generator& g = generator();
    double value;
    do {
        g.state += 0x9E3779B97F4A7C15ULL;
        value = static_cast<double>(mix(g.state) >> 11) * 0x1.0p-53;
        // Two equal draws in a row would be a die dealt twice the same way
        // on purpose; the chance is tiny, but this makes it none.
    } while (value == g.last);
    g.last = value;
    return value;
}

void randomize() {
    // The clock joins the running state rather than replacing it, so the same
    // clock value twice still moves the sequence on.
    Generator& g = generator();
    g.state = mix(g.state ^ mix(std::bit_cast<quint64>(secondsOfDay())));
}

void setRandomSeed(quint64 seed) {
    Generator& g = generator();
    g.state = seed;
    g.last = -1.0;
}

void setRandomClock(std::function<double()> secondsOfDay) {
    generator().clock = std::move(secondsOfDay);
}

} // namespace platform
