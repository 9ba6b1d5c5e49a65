/*
 * Supplies the arithmetic on samples that the rest of the sound code builds on: unit conversions,
 * mixing, fades, filters, an echo and loudness measures. Most functions change a signal in place,
 * while `Reverberate` returns a new one. The echo runs several delay lines side by side over the
 * dry signal, then passes their sum through diffusers one after another. Both loudness measures
 * take the power of overlapping windows and differ in how they combine them.
 */
#include "tools/bake/sound/signal.hpp"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double ROOM_TAIL_SECONDS = 2;
constexpr float ROOM_FEEDBACK = 0.78f;
constexpr float ROOM_DAMPING = 0.35f;
constexpr float ROOM_GAIN = 0.25f;
// In samples; primes, so that no two echoes pile up.
constexpr std::size_t ECHO_DELAYS[2][6] = {{1123, 1201, 1289, 1361, 1493, 1613}, {1151, 1229, 1307, 1423, 1523, 1637}};
constexpr std::size_t DIFFUSION_DELAYS[2][3] = {{557, 347, 223}, {577, 367, 241}};

/// Small speakers and ears alike make little of what lies below.
constexpr double HEARING_FLOOR_HERTZ = 90;
/// A stretch with less than this share of the loudest one's power is a pause.
constexpr double PAUSE_POWER = 0.03;

void AddEcho(Signal& wet, const Signal& dry, std::size_t delay) {
    Signal line(delay);
    float damped = 0;
    for (std::size_t i = 0; i < wet.size(); ++i) {
        float& slot = line[i % delay];
        // The slot still holds what was stored `delay` samples ago, so it must be read before it
        // is overwritten. A delay of 1123 puts the first echo at about 25 ms.
        wet[i] += slot * ROOM_GAIN;
        // Smoothing inside the feedback loop makes high tones die away faster than low ones.
        damped = std::lerp(slot, damped, ROOM_DAMPING);
        slot = (i < dry.size() ? dry[i] : 0) + damped * ROOM_FEEDBACK;
    }
}

void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        // An all-pass filter: it smears a click in time but leaves the strength of each frequency
        // alone. A single 1 comes out as -0.5, then 0.75 and 0.375 at intervals of `delay`.
        const float fed = signal[i] + slot / 2;
        signal[i] = slot - fed / 2;
        slot = fed;
    }
}

/// The mean square of each window; the windows overlap by three quarters.
std::vector<double> WindowPowers(Signal signal, double seconds) {
    HighPass(signal, HEARING_FLOOR_HERTZ);
    const std::size_t window = ToSamples(seconds);
    // Padding guarantees at least one window, so the callers can take a maximum. A sound shorter
    // than the window is averaged with the added silence and measures quieter.
    signal.resize(std::max(signal.size(), window));
    std::vector<double> powers;
    for (std::size_t start = 0; start + window <= signal.size(); start += window / 4) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            sum += signal[i] * signal[i];
        }
        powers.push_back(sum / static_cast<double>(window));
    }
    return powers;
}

} // namespace

Dice::Dice(const std::string& seed) {
    // The standard fixes the output of both the seed sequence and the engine, which makes the
    // rolls repeatable across platforms.
    std::seed_seq sequence(seed.begin(), seed.end());
    _engine.seed(sequence);
}

std::size_t ToSamples(double seconds) {
    // Negative times count as 0, and the rest is rounded: 0.004 seconds are 176 samples.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

double ToGain(double decibels) {
    return std::pow(10, decibels / 20);
}

double ToDecibels(double gain) {
    // The lower bound turns silence into -120 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-6));
}

double ToHertz(double key) {
    // Key 69 is the A at 440 Hz, and 12 keys double the frequency; fractions of a key work too.
    return 440 * std::exp2((key - 69) / 12);
}

void Mix(Signal& into, const Signal& from, std::size_t offset, double gain) {
    // The two must be different signals if the offset is above 0, since growing one would then
    // grow the other.
    into.resize(std::max(into.size(), offset + from.size()));
    for (std::size_t i = 0; i < from.size(); ++i) {
        into[offset + i] += from[i] * static_cast<float>(gain);
    }
}

void Scale(Signal& signal, double gain) {
    for (float& sample : signal) {
        sample *= static_cast<float>(gain);
    }
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t length = std::min(ToSamples(seconds), signal.size());
    for (std::size_t i = 0; i < length; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(length);
        // Counted from the end, so the last sample becomes 0. The curve is flat at both ends and
        // passes 0.5 halfway.
        signal[signal.size() - 1 - i] *= share * share * (3 - 2 * share);
    }
}

void WrapAround(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) {
        // The remainder folds a tail of any length: with length 10, sample 23 lands on 3. A signal
        // shorter than `length` is padded with silence instead, and `length` must not be 0 if
        // there is a tail.
        signal[i % length] += signal[i];
    }
    signal.resize(length);
}

void LowPass(Signal& signal, double hertz) {
    const double follow = 1 - std::exp(-TAU * hertz / SAMPLE_RATE);
    double low = 0;
    for (float& sample : signal) {
        low += follow * (sample - low);
        sample = static_cast<float>(low);
    }
}

void HighPass(Signal& signal, double hertz) {
    // Subtracting the slow part leaves the fast one. The low-pass starts from 0, so a constant
    // offset fades out gradually rather than at once.
    Signal low = signal;
    LowPass(low, hertz);
    Mix(signal, low, 0, -1);
}

Signal Reverberate(const Signal& dry, int side) {
    // The extra 2 seconds leave room for echoes after the dry signal ends. `side` picks a row of
    // delays and must be 0 or 1.
    Signal wet(dry.size() + ToSamples(ROOM_TAIL_SECONDS));
    for (const std::size_t delay : ECHO_DELAYS[side]) {
        AddEcho(wet, dry, delay);
    }
    for (const std::size_t delay : DIFFUSION_DELAYS[side]) {
        Diffuse(wet, delay);
    }
    HighPass(wet, 200);
    return wet;
}

double Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double BurstLoudness(const Signal& signal) {
    return std::sqrt(std::ranges::max(WindowPowers(signal, 0.1)));
}

double SteadyLoudness(const Signal& signal) {
    const std::vector<double> powers = WindowPowers(signal, 0.4);
    const double gate = std::ranges::max(powers) * PAUSE_POWER;
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        // The loudest window always passes, so the count is never 0. Powers of 0.04, 0.02 and
        // 0.0001 set the gate at 0.0012; the last is left out, and the result is the root of 0.03,
        // about 0.17.
        if (power >= gate) {
            sum += power;
            ++count;
        }
    }
    return std::sqrt(sum / count);
}

} // namespace bake::sound
