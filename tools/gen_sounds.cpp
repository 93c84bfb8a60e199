// Synthesises the program's ten sound effects as WAV files (PCM, 16-bit,
// mono, 22050 Hz). Each is short, soft at the edges and normalised.
//
// usage: verbagora_gen_sounds <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// Deterministic noise, so every build writes the same files.
class Noise {
public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state_ = 0x5eed5eedULL;
};

std::size_t count(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// A tone whose frequency glides from f0 to f1, with the given harmonics
// (amplitude of harmonic k + 1), under an exponential decay.
Samples tone(double seconds, double f0, double f1, const std::vector<double>& harmonics,
             double decay = 0.0) {
    Samples out(count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += kTau * f / kRate;
        double v = 0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            v += harmonics[k] * std::sin(phase * static_cast<double>(k + 1));
        }
        out[i] = v * std::exp(-decay * t);
    }
    return out;
}

Samples silence(double seconds) {
    return Samples(count(seconds), 0.0);
}

// Soft attack and release so no sound starts or ends with a click.
Samples fade(Samples s, double in, double out) {
    const std::size_t nIn = std::min(count(in), s.size());
    const std::size_t nOut = std::min(count(out), s.size());
    for (std::size_t i = 0; i < nIn; ++i) {
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / nIn);
    }
    for (std::size_t i = 0; i < nOut; ++i) {
        s[s.size() - 1 - i] *=
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / nOut);
    }
    return s;
}

Samples join(std::initializer_list<Samples> parts) {
    Samples out;
    for (const Samples& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// A note of a melody: a sine with a soft second harmonic, faded at both ends.
Samples note(double seconds, double f, double decay = 3.0) {
    return fade(tone(seconds, f, f, {1.0, 0.25, 0.08}, decay), 0.006, 0.03);
}

// Noise through a one-pole low-pass filter whose cut-off moves from c0 to c1
// (0..1, fraction of the signal kept per sample).
Samples filteredNoise(double seconds, double c0, double c1, double decay) {
    Noise noise;
    Samples out(count(seconds));
    double y = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double c = c0 + (c1 - c0) * (t / seconds);
        y += c * (noise.next() - y);
        out[i] = y * std::exp(-decay * t);
    }
    return out;
}

Samples mix(const Samples& a, const Samples& b, double gainB) {
    Samples out(std::max(a.size(), b.size()), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = (i < a.size() ? a[i] : 0.0) + gainB * (i < b.size() ? b[i] : 0.0);
    }
    return out;
}

// Word cleared: a falling swoosh.
Samples collapse() {
    Samples sweep = tone(0.5, 900, 140, {1.0, 0.3}, 2.5);
    Samples air = filteredNoise(0.5, 0.35, 0.03, 3.0);
    return fade(mix(sweep, air, 1.2), 0.01, 0.12);
}

// Die clicked: a short blip.
Samples click() {
    return fade(tone(0.1, 1250, 1050, {1.0, 0.2}, 35), 0.002, 0.03);
}

// Die turned: a quick rattle of four ticks.
Samples rattle() {
    Samples out;
    for (int i = 0; i < 4; ++i) {
        Samples tick = fade(mix(filteredNoise(0.03, 0.6, 0.3, 90),
                                tone(0.03, 2400 - 250 * i, 2200 - 250 * i, {1.0}, 90), 0.5),
                            0.002, 0.01);
        out = join({out, tick, silence(0.035)});
    }
    return fade(out, 0.002, 0.02);
}

// Empty word: a dull low boop.
Samples boop() {
    return fade(tone(0.3, 190, 150, {1.0, 0.15}, 6), 0.01, 0.08);
}

// Too short: a short buzz (a band-limited square wave).
Samples buzz() {
    return fade(tone(0.25, 140, 140, {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14}, 3), 0.008, 0.05);
}

// Already found: two low tones.
Samples doubleLow() {
    return join({note(0.16, 233.1, 6), silence(0.06), note(0.2, 233.1, 6)});
}

// Unknown word: descending sad notes.
Samples sad() {
    return join({note(0.17, 392.0), note(0.17, 311.1), note(0.32, 261.6, 4)});
}

// Scored: a rising happy arpeggio.
Samples happy() {
    return join(
        {note(0.09, 523.3, 2), note(0.09, 659.3, 2), note(0.09, 784.0, 2), note(0.28, 1046.5, 4)});
}

// Game lost: a burst of noise dying away.
Samples explosion() {
    Samples boom = filteredNoise(0.75, 0.5, 0.04, 5.0);
    Samples rumble = tone(0.75, 70, 40, {1.0}, 5.0);
    return fade(mix(boom, rumble, 0.6), 0.004, 0.2);
}

// Draw: two neutral tones.
Samples neutral() {
    return join({note(0.2, 440.0, 3), silence(0.04), note(0.2, 440.0, 3)});
}

void put16(std::string& out, unsigned v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

bool writeWav(const std::string& path, const Samples& samples) {
    double peak = 1e-9;
    for (double v : samples) {
        peak = std::max(peak, std::abs(v));
    }
    const double gain = 0.7 * 32767.0 / peak;

    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2); // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, 16);        // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (double v : samples) {
        const long s = std::lround(std::clamp(v * gain, -32767.0, 32767.0));
        put16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))));
    }

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, std::function<Samples()>> sounds[] = {
        {"COLLAPSE.WAV", collapse}, {"SND0002.wav", click}, {"SND0230.wav", rattle},
        {"DOOLANE.WAV", boop},      {"SHOOT1.WAV", buzz},   {"ROCHAN3.WAV", doubleLow},
        {"perdi.wav", sad},         {"vinci.wav", happy},   {"explode2.wav", explosion},
        {"SND0012.WAV", neutral},
    };
    bool ok = true;
    for (const auto& [name, make] : sounds) {
        ok = writeWav(folder + "/" + name, make()) && ok;
    }
    return ok ? 0 : 1;
}
