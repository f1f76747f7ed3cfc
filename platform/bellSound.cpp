#include "platform/bellSound.h"

#include "text/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr int kLoopSamples = kBellSampleRate; // one second
constexpr int kStrikes = 18;                  // strikes per loop; 22050 / 18 = 1225 samples apart
constexpr int kWraps = 3;                     // seconds of ringing folded back into the loop

// Partials of a small domed gong: inharmonic ratios, as a struck plate has.
struct Partial {
    double frequency;
    double amplitude;
    double decaySeconds;
};
constexpr std::array<Partial, 5> kGong = {{
    {1180.0, 1.00, 0.45},
    {2730.0, 0.55, 0.22},
    {4410.0, 0.30, 0.12},
    {6270.0, 0.16, 0.06},
    {1195.0, 0.35, 0.40}, // a slightly detuned twin of the fundamental gives the beating shimmer
}};

// A small deterministic generator, so the sound is the same on every run.
struct Lcg {
    std::uint32_t state = 0x2545F491u;
    double next() { // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }
};

// The gong's answer to one strike, t seconds after it, with a short metallic click at the start.
double strikeResponse(double t, double clickNoise) {
    double v = 0.0;
    for (const Partial& p : kGong)
        v += p.amplitude * std::exp(-t / p.decaySeconds) * std::sin(2.0 * kPi * p.frequency * t);
    v += clickNoise * std::exp(-t / 0.002);
    return v;
}

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<std::uint8_t> makeBellWav() {
    // Strike times jitter a little and strike strengths vary, as a real armature does.
    Lcg random;
    std::array<int, kStrikes> strikeAt{};
    std::array<double, kStrikes> strength{};
    const int period = kLoopSamples / kStrikes;
    for (int k = 0; k < kStrikes; ++k) {
        strikeAt[static_cast<std::size_t>(k)] = k * period + static_cast<int>((random.next() - 0.5) * 60.0);
        strength[static_cast<std::size_t>(k)] = 0.8 + 0.4 * random.next();
    }
    std::vector<double> clicks(64);
    for (double& c : clicks)
        c = (random.next() - 0.5) * 1.2;
    std::vector<double> response(static_cast<std::size_t>(kLoopSamples) * kWraps);
    for (std::size_t n = 0; n < response.size(); ++n)
        response[n] =
            strikeResponse(static_cast<double>(n) / kBellSampleRate, n < clicks.size() ? clicks[n] : 0.0);

    // Each strike's ringing is folded back into the loop, so the end joins the start exactly.
    std::vector<double> signal(kLoopSamples, 0.0);
    for (int k = 0; k < kStrikes; ++k) {
        const int start = (strikeAt[static_cast<std::size_t>(k)] + kLoopSamples) % kLoopSamples;
        const double s = strength[static_cast<std::size_t>(k)];
        for (std::size_t n = 0; n < response.size(); ++n)
            signal[(static_cast<std::size_t>(start) + n) % kLoopSamples] += s * response[n];
    }
    double peak = 0.0;
    for (double v : signal)
        peak = std::max(peak, std::fabs(v));
    const double scale = peak > 0.0 ? 0.7 * 32767.0 / peak : 0.0;

    const std::uint32_t dataBytes = kLoopSamples * 2;
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    putTag(wav, "RIFF");
    putLe(wav, 36 + dataBytes, 4);
    putTag(wav, "WAVE");
    putTag(wav, "fmt ");
    putLe(wav, 16, 4);
    putLe(wav, 1, 2); // PCM
    putLe(wav, 1, 2); // mono
    putLe(wav, kBellSampleRate, 4);
    putLe(wav, kBellSampleRate * 2, 4); // bytes per second
    putLe(wav, 2, 2);                   // block align
    putLe(wav, 16, 2);                  // bits per sample
    putTag(wav, "data");
    putLe(wav, dataBytes, 4);
    for (double v : signal) {
        const auto sample = static_cast<std::int16_t>(std::lround(v * scale));
        putLe(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}
