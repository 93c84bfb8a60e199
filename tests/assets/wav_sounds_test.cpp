// The ten sounds are short, click-free PCM files the sound routine can play.

#include "assets/asset_names.h"
#include "support/program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// What readWav found. The fields describe the file only while problem is empty; a file rejected
// early leaves them at 0.
struct Wav {
    std::string problem; // empty when the file is sound
    int format = 0;
    int channels = 0;
    int rate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
    QByteArray data;
};

// Puts together an unsigned little-endian number, starting from its highest byte: 22 56 00 00
// (hex) becomes 0x5622, or 22050. The caller makes sure that the bytes lie inside the array.
quint32 le(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    }
    return v;
}

// Walks the RIFF chunks to the format and data chunks.
Wav readWav(const QByteArray& b) {
    Wav w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        w.problem = "not RIFF/WAVE";
        return w;
    }
    // The RIFF size field leaves out the 8 bytes of the tag and of the field itself.
    if (le(b, 4, 4) != static_cast<quint32>(b.size() - 8)) {
        w.problem = "RIFF size does not match the file";
        return w;
    }
    bool haveFormat = false;
    bool haveData = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            w.problem = "chunk runs past the end of the file";
            return w;
        }
        // The fields read here end 24 bytes after the chunk's start, 8 of header and 16 of
        // content, so a shorter format chunk is passed over.
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<int>(le(b, at + 8, 2));
            w.channels = static_cast<int>(le(b, at + 10, 2));
            w.rate = static_cast<int>(le(b, at + 12, 4));
            w.byteRate = static_cast<int>(le(b, at + 16, 4));
            w.blockAlign = static_cast<int>(le(b, at + 20, 2));
            w.bits = static_cast<int>(le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            w.data = b.mid(at + 8, size);
            haveData = true;
        }
        // Chunks start at even offsets: a chunk of 5 bytes is followed by a pad byte that its size
        // does not count, so the step is 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        w.problem = "format or data chunk missing";
    }
    return w;
}

QByteArray readStaged(const QString& name) {
    QFile f(QDir(ProgramFolder::stageDir()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int sample(const QByteArray& data, qsizetype index) {
    // The cast restores the sign: 0xFFFF becomes -1.
    return static_cast<qint16>(le(data, index * 2, 2));
}

TEST(WavSounds, EachIsShortMonoPcm) {
    for (const QString& name : assets::soundNames()) {
        SCOPED_TRACE(name.toStdString());
        const Wav w = readWav(readStaged(name));
        ASSERT_EQ(w.problem, "");
        EXPECT_EQ(w.format, 1); // PCM
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, 22050);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.blockAlign, 2);
        EXPECT_EQ(w.byteRate, 22050 * 2);
        ASSERT_GT(w.data.size(), 0);
        EXPECT_EQ(w.data.size() % 2, 0);
        // At 44100 bytes a second the limits stand for 4410 to 35280 bytes of samples.
        const double seconds = static_cast<double>(w.data.size()) / w.byteRate;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 0.8);
    }
}

// A sound that starts or stops at full swing clicks; each is also loud
// enough to hear and below clipping.
TEST(WavSounds, FadeInAndOutWithoutClipping) {
    for (const QString& name : assets::soundNames()) {
        SCOPED_TRACE(name.toStdString());
        const Wav w = readWav(readStaged(name));
        ASSERT_EQ(w.problem, "");
        const qsizetype n = w.data.size() / 2;
        // Also keeps the reads of samples 0 and n - 1 inside the data.
        ASSERT_GT(n, 100);
        EXPECT_LT(std::abs(sample(w.data, 0)), 500);
        EXPECT_LT(std::abs(sample(w.data, n - 1)), 500);
        int peak = 0;
        for (qsizetype i = 0; i < n; ++i) {
            peak = std::max(peak, std::abs(sample(w.data, i)));
        }
        EXPECT_GT(peak, 8000);
        // 32767 is the largest 16-bit sample; -32768 fails too, its absolute value being 32768 as
        // an int.
        EXPECT_LT(peak, 32767);
    }
}

// Each event has its own sound.
TEST(WavSounds, AllTenAreDifferent) {
    QSet<QByteArray> hashes;
    for (const QString& name : assets::soundNames()) {
        // Missing files read as empty and hash alike, so two of them would also make the count
        // fall short.
        hashes.insert(QCryptographicHash::hash(readStaged(name), QCryptographicHash::Sha1));
    }
    EXPECT_EQ(hashes.size(), assets::soundNames().size());
}

} // namespace
