// The ringing of an electric bell: a trembler hammer striking a steel gong
// about eighteen times a second. The sound is built as one period of a
// steady ring: every partial makes a whole number of cycles in the loop and
// every strike's decay is wrapped around the loop's end, so the sound loops
// without a click.
#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "artwork.hpp"

namespace art {

namespace {

void put16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void put32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

}  // namespace

QByteArray bellWav() {
    const int rate = 44100;
    const double seconds = 3.0;
    const int frames = int(rate * seconds);
    // Gong partials (Hz, relative level, decay time in s); frequencies are
    // rounded to whole cycles per loop (multiples of 1/3 Hz).
    struct Partial { double f, level, decay; };
    const Partial partials[] = {{1187, 1.0, 0.45}, {1194, 0.6, 0.42}, {2843, 0.55, 0.25},
                                {3021, 0.3, 0.22}, {4917, 0.28, 0.12}, {6560, 0.12, 0.08},
                                {596, 0.18, 0.3}};
    auto cyclesOf = [&](double f) { return std::round(f * seconds) / seconds; };
    const int strikes = 54;  // 18 per second
    std::mt19937 rng(1843);
    std::uniform_real_distribution<double> jitter(-1, 1);
    std::vector<double> left(frames, 0.0), right(frames, 0.0);
    const int tail = int(rate * 1.6);
    for (int s = 0; s < strikes; ++s) {
        int start = int((s + 0.08 * jitter(rng)) * frames / double(strikes) + frames) % frames;
        double force = 0.8 + 0.2 * jitter(rng);
        for (const Partial& pa : partials) {
            double f = cyclesOf(pa.f);
            double phase = 0;  // the hammer starts every partial in the same direction
            for (int n = 0; n < tail; ++n) {
                double t = double(n) / rate;
                double env = std::exp(-t / pa.decay) * (1 - std::exp(-t * 3000));
                double v = force * pa.level * env * std::sin(2 * M_PI * f * ((start + n) % frames) / rate + phase);
                int i = (start + n) % frames;
                left[i] += v;
                right[i] += v * (0.92 + 0.08 * std::cos(2 * M_PI * f * 0.0003));
            }
        }
        // The click of the hammer on the gong.
        std::uniform_real_distribution<double> noise(-1, 1);
        for (int n = 0; n < 180; ++n) {
            double v = 0.25 * force * noise(rng) * std::exp(-n / 40.0);
            left[(start + n) % frames] += v;
            right[(start + n) % frames] += v * 0.9;
        }
    }
    double peak = 0;
    for (int i = 0; i < frames; ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    const double gain = 0.7 * 32767 / peak;
    QByteArray data;
    data.reserve(frames * 4);
    for (int i = 0; i < frames; ++i) {
        put16(data, int(std::lround(left[i] * gain)));
        put16(data, int(std::lround(right[i] * gain)));
    }
    QByteArray wav("RIFF");
    put32(wav, uint32_t(36 + data.size()));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);         // PCM
    put16(wav, 2);         // channels
    put32(wav, rate);
    put32(wav, rate * 4);  // bytes per second
    put16(wav, 4);         // block align
    put16(wav, 16);        // bits per sample
    wav.append("data");
    put32(wav, uint32_t(data.size()));
    wav.append(data);
    return wav;
}

}  // namespace art
