/*
 * Reads sound recipes and renders each into one signal per variant. `ReadAll` groups the
 * statements: a `sound` line opens a recipe, and the lines below it become its layers, which are
 * interpreted only on rendering. For each transposition, every layer is expanded into strikes and
 * mixed in, either as a phrase of instrument notes or as a synthesised gesture. The mix is then
 * filtered, given its room, looped or trimmed, and finally scaled.
 */
#include "tools/bake/sound/recipe.hpp"

#include "engine/core/strings.hpp"
#include "tools/bake/sound/instrument.hpp"
#include "tools/bake/sound/synthesiser.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace bake::sound {
namespace {

/// Leaves room under -1 dBFS for the encoder's overshoot.
constexpr double CEILING_DECIBELS = -3;
/// The tail is cut where it has fallen this far below the peak.
constexpr double TAIL_DECIBELS = -44;
constexpr double RUMBLE_HERTZ = 35;
constexpr int NOTE_VELOCITY = 100;

/// One sounding of a layer.
struct Strike {
    double start;
    double transpose;
    double gain;
};

std::vector<Strike> ReadStrikes(Statement& layer, double transpose, Dice& dice) {
    const double start = layer.Number("at", 0);
    const double count = layer.Number("repeat", 1);
    const double every = layer.Number("every", 0);
    const double rise = layer.Number("rise", 0);
    const double fade = layer.Number("fade", 1);
    std::vector<double> scatter = layer.Numbers("scatter");
    // Missing scatter values become 0 and surplus ones are dropped, so both indices below are
    // valid.
    scatter.resize(2);
    std::vector<Strike> strikes;
    for (int i = 0; i < count; ++i) {
        // Scatter can only delay a strike but may bend its pitch either way. Without scatter,
        // repeat 3, every 0.1, rise 2 and fade 0.5 give starts 0, 0.1, 0.2, shifts 0, 2, 4 and
        // gains 1, 0.5, 0.25.
        strikes.push_back({start + i * every + scatter[0] * std::abs(dice.Roll()),
                           transpose + i * rise + scatter[1] * dice.Roll(), std::pow(fade, i)});
    }
    return strikes;
}

Signal PlayPhrase(Statement& layer, double transpose) {
    const Instrument instrument(layer.Word(1), layer);
    const double step = layer.Number("step", 0.1);
    const double length = layer.Number("len", 0.35);
    // Keys are whole semitones, so a shift of 1.6 becomes 2. The keys of a drum kit select
    // different drums, which is why they stay put.
    const int shift = instrument.IsDrums() ? 0 : static_cast<int>(std::lround(transpose));
    std::vector<Note> notes;
    double start = 0;
    for (const std::string& chord : engine::Split(layer.Option("notes").value_or(""), ",")) {
        for (const std::string& word : engine::Split(chord, "+")) {
            // A "." adds no note but still takes up its step: in "C4+E4,.,G4" with step 0.1, the
            // first two sound together and G4 follows at 0.2.
            if (word != ".") {
                notes.push_back({start, length, instrument.Key(word, layer) + shift, NOTE_VELOCITY});
            }
        }
        start += step;
    }
    Signal signal = instrument.Play(notes);
    if (Peak(signal) < 1e-4) {
        layer.Fail("the instrument has no sound for these notes");
    }
    // Bells ring for seconds; damp them so that `len` decides how long the effect is.
    signal.resize(std::min(signal.size(), ToSamples(start - step + 2 * length)));
    // With the cut above, the fade starts half a `len` after the last step begins. For three steps
    // of 0.1 and a `len` of 0.35, the signal ends at 0.9 seconds at the latest and fades over its
    // last 0.525.
    FadeOut(signal, 1.5 * length);
    // A peak of 1 makes the layer's `gain` mean the same for loud and quiet instruments.
    Scale(signal, 1 / Peak(signal));
    return signal;
}

void AddLayer(Signal& mix, Statement layer, double transpose) {
    // Seeded by the layer's text, the dice fall alike for every variant and every bake; editing
    // the layer changes them.
    Dice dice(layer.Text());
    const double gain = layer.Number("gain", 1);
    const std::vector<Strike> strikes = ReadStrikes(layer, transpose, dice);
    if (layer.Word(0) == "play") {
        std::map<double, Signal> phrases;
        const Statement unread = layer;
        for (const Strike& strike : strikes) {
            // Strikes of equal pitch share one rendering, so a plain repeat plays the instrument
            // once and mixes the result several times.
            if (!phrases.contains(strike.transpose)) {
                // `PlayPhrase` reads its options through a reference to the layer, so each phrase
                // starts from the same state.
                layer = unread;
                phrases[strike.transpose] = PlayPhrase(layer, strike.transpose);
            }
            Mix(mix, phrases[strike.transpose], ToSamples(strike.start), gain * strike.gain);
        }
    } else {
        const Gesture gesture(layer);
        for (const Strike& strike : strikes) {
            // Rendered anew for each strike, since the dice have moved on in between.
            Mix(mix, gesture.Render(strike.transpose, dice), ToSamples(strike.start), gain * strike.gain);
        }
    }
    layer.Finish();
}

void TrimEnds(Signal& signal) {
    // At -44 dB a peak of 0.5 gives a floor of about 0.0032. Only the end is cut; a quiet start
    // stays.
    const double floor = Peak(signal) * ToGain(TAIL_DECIBELS);
    while (!signal.empty() && std::abs(signal.back()) < floor) {
        signal.pop_back();
    }
    // The encoder smears an attack backwards; a breath of silence keeps that off the first sample.
    signal.insert(signal.begin(), ToSamples(0.004), 0.0f);
    FadeOut(signal, 0.02);
}

} // namespace

Recipe::Recipe(Statement heading)
    : _heading(std::move(heading)), _transposes(_heading.Numbers("variants")), _decibels(_heading.Number("level", -20)),
      _room(_heading.Number("room", 0)), _loop(_heading.Number("loop", 0)) {
    // The untransposed sound comes first, so variants 2 and 4 make three clips, in the order that
    // `ClipNames` and `Render` share.
    _transposes.insert(_transposes.begin(), 0);
    _heading.Finish();
}

std::vector<Recipe> Recipe::ReadAll(const std::string& file, const std::string& text) {
    std::vector<Recipe> recipes;
    const auto nameOf = [](const Recipe& recipe) { return recipe._heading.Word(1); };
    for (const Statement& line : ReadStatements(file, text)) {
        if (line.Word(0) == "sound") {
            if (std::ranges::count(recipes, line.Word(1), nameOf) > 0) {
                line.Fail(fmt::format("there is already a sound '{}'", line.Word(1)));
            }
            recipes.push_back(Recipe(line));
        } else if (recipes.empty()) {
            line.Fail("a layer needs a 'sound' line above it");
        } else {
            recipes.back()._layers.push_back(line);
        }
    }
    return recipes;
}

std::vector<std::string> Recipe::ClipNames() const {
    std::vector<std::string> names = {_heading.Word(1)};
    while (names.size() < _transposes.size()) {
        names.push_back(fmt::format("{}_{}", names[0], names.size() + 1));
    }
    return names;
}

std::string Recipe::Text() const {
    std::string text = _heading.Text();
    for (const Statement& layer : _layers) {
        text += '\n' + layer.Text();
    }
    return text;
}

std::vector<Signal> Recipe::Render() const {
    std::vector<Signal> signals;
    for (const double transpose : _transposes) {
        signals.push_back(RenderVariant(transpose));
    }
    return signals;
}

Signal Recipe::RenderVariant(double transpose) const {
    Signal mix;
    for (const Statement& layer : _layers) {
        AddLayer(mix, layer, transpose);
    }
    // Catches a recipe without layers too, and keeps the divisions by loudness and peak below from
    // meeting silence.
    if (Peak(mix) == 0) {
        _heading.Fail("the sound is silent");
    }
    // Running the filter on past the end lets it settle, which a loop needs in order to join up.
    mix.resize(mix.size() + ToSamples(0.1));
    HighPass(mix, RUMBLE_HERTZ);
    if (_room > 0) {
        Mix(mix, Reverberate(mix, 0), 0, _room);
    }
    if (_loop > 0) {
        // At least one sample, as the wrapping takes a remainder by this length.
        WrapAround(mix, std::max<std::size_t>(ToSamples(_loop), 1));
    } else {
        TrimEnds(mix);
    }
    const double loudness = _loop > 0 ? SteadyLoudness(mix) : BurstLoudness(mix);
    // The peak limit wins over the level: at -20 dB, a loudness of 0.05 asks for a gain of 2, but
    // a peak of 0.5 allows only about 1.42.
    Scale(mix, std::min(ToGain(_decibels) / loudness, ToGain(CEILING_DECIBELS) / Peak(mix)));
    return mix;
}

} // namespace bake::sound
