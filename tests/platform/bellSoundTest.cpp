/*
 * Checks the generated bell sound. makeBellWav returns an in-memory WAV file holding one second of
 * 16-bit mono PCM at kBellSampleRate. Its header fields must match, and its samples must be loud
 * without clipping, loop without a jump, and hold a strike in every short window.
 */
#include "platform/bellSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
// Reads a little-endian value of 1 to 4 bytes by shifting in from the last byte down; for example,
// bytes 0x44 0xAC give 0xAC44.
std::uint32_t readLe(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}
int sampleAt(const std::vector<std::uint8_t>& wav, std::size_t i) {
    // Samples follow the 44-byte header at two bytes each. The cast back to int16 restores the
    // sign of negative samples.
    return static_cast<std::int16_t>(readLe(wav, 44 + 2 * i, 2));
}
} // namespace

TEST(BellSound, IsAOneSecondPcmWaveFile) {
    const auto wav = makeBellWav();
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    // The RIFF size counts every byte after its own 8-byte chunk header.
    EXPECT_EQ(readLe(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(readLe(wav, 20, 2), 1u); // PCM
    EXPECT_EQ(readLe(wav, 22, 2), 1u); // mono
    EXPECT_EQ(readLe(wav, 24, 4), static_cast<std::uint32_t>(kBellSampleRate));
    EXPECT_EQ(readLe(wav, 34, 2), 16u);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // The data chunk holds one second: a sample of two bytes for each tick of the rate.
    EXPECT_EQ(readLe(wav, 40, 4), static_cast<std::uint32_t>(kBellSampleRate * 2));
    EXPECT_EQ(wav.size(), 44u + kBellSampleRate * 2);
}

TEST(BellSound, RingsLoudlyAndLoopsWithoutAClick) {
    const auto wav = makeBellWav();
    const std::size_t n = kBellSampleRate;
    int peak = 0, largestStep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        peak = std::max(peak, std::abs(sampleAt(wav, i)));
        if (i > 0) largestStep = std::max(largestStep, std::abs(sampleAt(wav, i) - sampleAt(wav, i - 1)));
    }
    EXPECT_GT(peak, 16000);
    // Staying below 32767 keeps the peak under the int16 maximum.
    EXPECT_LT(peak, 32767);
    // Playing the loop again jumps from the last sample to the first: no larger than any step inside.
    EXPECT_LE(std::abs(sampleAt(wav, 0) - sampleAt(wav, n - 1)), largestStep);
    // Never silent for long: every 1/18 s holds a strike.
    for (std::size_t start = 0; start + 1225 <= n; start += 1225) {
        int windowPeak = 0;
        for (std::size_t i = start; i < start + 1225; ++i)
            windowPeak = std::max(windowPeak, std::abs(sampleAt(wav, i)));
        EXPECT_GT(windowPeak, peak / 4) << "at sample " << start;
    }
}
