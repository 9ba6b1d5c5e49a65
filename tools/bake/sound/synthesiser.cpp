/*
 * Builds single sounds sample by sample from one line of text. The Gesture constructor reads the
 * line into a source, an envelope shape and paths for pitch and vowels, and fails on values it
 * does not know. Render then walks through time: it finds the pitch on its path, takes a sample
 * from Wave or from filtered noise, and multiplies it by tremolo and Envelope. The phase and the
 * filters live inside Render, so one gesture can be rendered many times, at different
 * transpositions.
 */
#include "tools/bake/sound/synthesiser.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace bake::sound {
namespace {

/// Overtones fade out towards this, which keeps everything soft and free of aliasing.
constexpr double BRIGHTEST_HERTZ = 7000;
constexpr double PLUCK_ATTACK_SECONDS = 0.003;
constexpr double HOLD_ATTACK_SECONDS = 0.015;
// Distance from a formant's centre at which its resonance has fallen to a half.
constexpr double FORMANT_WIDTH_HERTZ = 260;

/// The two resonances of a small mouth, in hertz.
struct Vowel {
    std::string_view name;
    double first;
    double second;
};

constexpr Vowel VOWELS[] = {{"a", 1050, 1650}, {"e", 680, 2500}, {"i", 400, 3100},
                            {"o", 640, 1100},  {"u", 420, 850},  {"m", 250, 300}};

// An absent option gives the fallback, while an unknown word fails. Fail does not return, so the
// lookup at the end finds its key.
template <typename T>
T Choose(Statement& line, const std::string& option, T fallback, const std::map<std::string, T>& choices) {
    const std::optional<std::string> word = line.Option(option);
    if (word && !choices.contains(*word)) {
        line.Fail(fmt::format("there is no {} '{}'", option, *word));
    }
    return word ? choices.at(*word) : fallback;
}

// Eases from 0 to 1 with a level slope at both ends, and stays at 0 or 1 outside that range.
// Callers rely on the clamp: they pass values well above 1 to mean "fully on".
double Smooth(double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Path points are spaced evenly, with an eased glide between neighbours. On the keys 60, 67, 72,
// progress 0.75 gives place 1.5, halfway from 67 to 72, so 69.5. A path of one point stays
// constant, and an empty path is not allowed.
double Along(const std::vector<double>& path, double progress) {
    const double place = progress * static_cast<double>(path.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(path[index], path[std::min(index + 1, path.size() - 1)], Smooth(place - std::floor(place)));
}

// An overtone keeps its full strength up to half of BRIGHTEST_HERTZ, 3500, and is silent from 7000
// on. At 5250 it is at half strength.
double Partial(double phase, double hertz, double ratio) {
    return std::sin(phase * ratio) * Smooth(2 - 2 * hertz * ratio / BRIGHTEST_HERTZ);
}

double Resonance(double hertz, double centre) {
    const double distance = (hertz - centre) / FORMANT_WIDTH_HERTZ;
    return 1 / (1 + distance * distance);
}

/// A state-variable filter, which stays stable while its centre sweeps.
class BandPass {
public:
    double Filter(double input, double hertz, double sharpness) {
        // The tangent grows without bound towards half the sample rate, so the centre is held to a
        // third of it.
        const double g = std::tan(TAU / 2 * std::min(hertz, SAMPLE_RATE / 3.0) / SAMPLE_RATE);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
        // Both fields are integrator states carried to the next sample, not outputs. Samples must
        // therefore go through one filter in order, and each sound needs its own.
        _low += 2 * g * band;
        _band = 2 * band - _band;
        return band;
    }

private:
    double _band = 0;
    double _low = 0;
};

} // namespace

Gesture::Gesture(Statement& line) {
    const std::string& kind = line.Word(0);
    if (kind == "voice") {
        _source = Source::Voice;
        _shape = Shape::Hold;
        ReadVowels(line);
    } else if (kind == "noise") {
        _source = Source::Noise;
        // The filter divides by the sharpness, so it is kept above zero.
        _sharpness = std::max(line.Number("q", 1), 0.1);
    } else if (kind == "tone") {
        _source =
            Choose(line, "wave", Source::Sine,
                   {{"sine", Source::Sine}, {"round", Source::Round}, {"reed", Source::Reed}, {"bell", Source::Bell}});
    } else {
        line.Fail(fmt::format("there is no layer '{}'", kind));
    }
    // Passing the current shape as the fallback lets a voice keep Hold, set above, while the
    // others stay with Pluck unless the line says otherwise.
    _shape = Choose(line, "shape", _shape,
                    {{"pluck", Shape::Pluck},
                     {"swell", Shape::Swell},
                     {"rise", Shape::Rise},
                     {"hold", Shape::Hold},
                     {"flat", Shape::Flat}});
    _length = line.Number("len", 0);
    // A missing len reads as 0 and fails here too. Render and Envelope divide by the length.
    if (_length < 0.005) {
        line.Fail("len must be at least 0.005");
    }
    ReadPitches(line);
    _vibrato = ReadWobble(line, "vibrato");
    _tremolo = ReadWobble(line, "tremolo");
}

Gesture::Wobble Gesture::ReadWobble(Statement& line, const std::string& name) {
    const std::vector<double> numbers = line.Numbers(name);
    if (numbers.empty()) {
        return {};
    }
    if (numbers.size() != 2) {
        line.Fail(fmt::format("{} takes a rate and a depth", name));
    }
    return {numbers[0], numbers[1]};
}

void Gesture::ReadPitches(Statement& line) {
    for (const std::string& word : engine::Split(line.Option("pitch").value_or(""), ">")) {
        // Notes start with a letter, so a leading digit marks a frequency. It is stored as a
        // fractional key, 440 becoming 69 and 220 becoming 57, so that glides move evenly in
        // semitones.
        const bool inHertz = word[0] >= '1' && word[0] <= '9';
        _keys.push_back(inHertz ? 69 + 12 * std::log2(line.ToNumber(word) / 440) : line.ToKey(word));
    }
}

void Gesture::ReadVowels(Statement& line) {
    for (const std::string& word : engine::Split(line.Option("vowels").value_or("a"), ">")) {
        const auto* vowel = std::ranges::find(VOWELS, word, &Vowel::name);
        if (vowel == std::end(VOWELS)) {
            line.Fail(fmt::format("there is no vowel '{}'", word));
        }
        _firstFormants.push_back(vowel->first);
        _secondFormants.push_back(vowel->second);
    }
}

Signal Gesture::Render(double transpose, Dice& dice) const {
    Signal signal(ToSamples(_length));
    BandPass first;
    BandPass second;
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double seconds = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = seconds / _length;
        const double vibrato = _vibrato.depth * std::sin(TAU * _vibrato.hertz * seconds);
        // Starts at full volume and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
        const double tremolo = 1 - _tremolo.depth * (1 - std::cos(TAU * _tremolo.hertz * seconds)) / 2;
        const double hertz = ToHertz(Along(_keys, progress) + transpose + vibrato);
        // Noise passes through two filters in a row, which narrows the band around the current
        // pitch.
        const double sample = _source == Source::Noise
                                  ? second.Filter(first.Filter(dice.Roll(), hertz, _sharpness), hertz, _sharpness)
                                  : Wave(phase, hertz, progress);
        signal[i] = static_cast<float>(sample * tremolo * Envelope(seconds));
        // Adding up the phase keeps the wave continuous while the pitch moves. It must not be
        // wrapped at a full turn, because the bell multiplies it by ratios that are not whole
        // numbers and would jump.
        phase += TAU * hertz / SAMPLE_RATE;
    }
    // The floor keeps a silent signal from causing a division by zero.
    Scale(signal, 1 / std::max(Peak(signal), 1e-9));
    return signal;
}

double Gesture::Envelope(double seconds) const {
    const double progress = seconds / _length;
    switch (_shape) {
    case Shape::Pluck:
        // The last factor stays at 1 until two thirds of the length, then fades to zero so that
        // the end does not click. Hold uses the same fade.
        return Smooth(seconds / PLUCK_ATTACK_SECONDS) * std::exp(-2.5 * progress) * Smooth(3 * (1 - progress));
    case Shape::Swell:
        // Swells that overlap by half add up to an even power.
        return std::sin(TAU / 2 * progress);
    case Shape::Rise: return progress * Smooth(12 * (1 - progress));
    case Shape::Hold: return Smooth(seconds / HOLD_ATTACK_SECONDS) * Smooth(3 * (1 - progress));
    case Shape::Flat: break;
    }
    return 1;
}

double Gesture::Wave(double phase, double hertz, double progress) const {
    double sample = std::sin(phase);
    switch (_source) {
    case Source::Round: return sample + 0.4 * Partial(phase, hertz, 2) + 0.15 * Partial(phase, hertz, 3);
    case Source::Reed:
        for (int harmonic = 2; harmonic <= 9; ++harmonic) {
            // Odd harmonics weigh 1/n and even ones half of that, so the second has 0.25 and the
            // third 0.33.
            sample += Partial(phase, hertz, harmonic) * (harmonic % 2 == 1 ? 1 : 0.5) / harmonic;
        }
        return sample;
    case Source::Bell:
        // The overtones of a struck bar, which die before its note does.
        return sample + 0.4 * std::exp(-3 * progress) * Partial(phase, hertz, 2.76) +
               0.2 * std::exp(-7 * progress) * Partial(phase, hertz, 5.4);
    case Source::Voice: return Sing(phase, hertz, progress);
    default: return sample;
    }
}

double Gesture::Sing(double phase, double hertz, double progress) const {
    const double first = Along(_firstFormants, progress);
    const double second = Along(_secondFormants, progress);
    double sample = 0.7 * std::sin(phase);
    // The number of harmonics falls as the pitch rises: at 440 Hz the loop ends after the 15th, at
    // 6600 Hz. Partial has already faded those near the limit, so one can drop out during a glide
    // without a click.
    for (int harmonic = 2; harmonic * hertz < BRIGHTEST_HERTZ; ++harmonic) {
        const double overtone = harmonic * hertz;
        sample +=
            Partial(phase, hertz, harmonic) * (0.8 * Resonance(overtone, first) + 0.3 * Resonance(overtone, second));
    }
    return sample;
}

} // namespace bake::sound
