/*
 * Plays lists of notes on presets of a sound font and returns the samples. An `Instrument`
 * resolves its name to a preset number through a table, and `Key` does the same for drum names.
 * `Play` turns the notes into key changes in order of time, then alternates between rendering up
 * to a change and applying it to a `Sampler`. A new `Sampler` is made for each call, so no sound
 * carries over from one call to the next.
 */
#include "tools/bake/sound/instrument.hpp"

#include "tools/bake/oven.hpp"

#include <algorithm>
#include <memory>
#include <mutex>

#include <fluidsynth.h>
#include <fmt/core.h>

namespace bake::sound {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double RING_SECONDS = 2.5;
constexpr int BANK = 128;
// Presets are numbered bank times 128 plus programme, which `Sampler` takes apart again. This one
// is bank 128, programme 0; the ukulele's 1048 is bank 8, programme 24.
constexpr int DRUM_KIT = 128 * BANK;

/// The font's glockenspiel is louder at 7 to 13 kHz than at its note, which is shrill to young ears.
constexpr int GLOCKENSPIEL = 9;
constexpr double MELLOW_HERTZ = 2500;
// Repeating the filter makes its slope steeper.
constexpr int MELLOW_PASSES = 4;

struct Named {
    std::string_view name;
    int number;
};

constexpr Named PRESETS[] = {
    {"piano", 0},
    {"clavinet", 7},
    {"celesta", 8},
    {"glockenspiel", GLOCKENSPIEL},
    {"music_box", 10},
    {"vibraphone", 11},
    {"marimba", 12},
    {"xylophone", 13},
    {"organ", 16},
    {"accordion", 21},
    {"upright", 32},
    {"finger_bass", 33},
    {"slap_bass", 36},
    {"synth_bass", 38},
    {"pizzicato", 45},
    {"harp", 46},
    {"strings", 48},
    {"trumpet", 56},
    {"tuba", 58},
    {"muted_trumpet", 59},
    {"brass", 61},
    {"bassoon", 70},
    {"clarinet", 71},
    {"piccolo", 72},
    {"flute", 73},
    {"recorder", 74},
    {"whistle", 78},
    {"ocarina", 79},
    {"square", 80},
    {"banjo", 105},
    {"kalimba", 108},
    {"steel_drum", 114},
    {"woodblock", 115},
    {"drums", DRUM_KIT},
    {"ukulele", 8 * BANK + 24},
};

constexpr Named DRUMS[] = {
    {"kick", 36},  {"rim", 37},   {"snare", 38}, {"clap", 39},    {"hat", 42},      {"open", 46},
    {"crash", 49}, {"tamb", 54},  {"bongo", 60}, {"cowbell", 56}, {"conga", 63},    {"tumba", 64},
    {"agogo", 67}, {"clave", 75}, {"block", 76}, {"knock", 77},   {"triangle", 81}, {"shake", 82},
};

// Relies on `Fail` not returning, since `row` is read right after it.
int LookUp(const auto& table, const std::string& name, std::string_view kind, const Statement& where) {
    const auto row = std::ranges::find(table, name, &Named::name);
    if (row == std::end(table)) {
        where.Fail(fmt::format("there is no {} '{}'", kind, name));
    }
    return row->number;
}

/// A key going down, or up when the velocity is 0.
struct KeyChange {
    std::size_t sample;
    int key;
    int velocity;
};

std::vector<KeyChange> ToKeyChanges(const std::vector<Note>& notes) {
    std::vector<KeyChange> changes;
    for (const Note& note : notes) {
        // The lower limit of 1 matters: a velocity of 0 would read as the key going up.
        changes.push_back({ToSamples(note.start), note.key, std::clamp(note.velocity, 1, 127)});
        changes.push_back({ToSamples(note.start + note.length), note.key, 0});
    }
    // A stable sort keeps changes on the same sample in the order of the notes. For two touching
    // notes on one key, listed in order, the release stays ahead of the new strike.
    std::ranges::stable_sort(changes, {}, &KeyChange::sample);
    // A key that is struck again while it is held comes up only when its last note ends.
    std::map<int, int> held;
    std::vector<KeyChange> kept;
    for (const KeyChange& change : changes) {
        // Counts the notes that hold a key. With one from 0 to 2 and another from 1 to 3 seconds,
        // the count goes 1, 2, 1, 0, so the release at 2 is dropped and the one at 3 kept.
        held[change.key] += change.velocity > 0 ? 1 : -1;
        if (change.velocity > 0 || held[change.key] == 0) {
            kept.push_back(change);
        }
    }
    return kept;
}

/// A FluidSynth with one preset loaded. Setting one up or taking it down touches state that the library shares.
class Sampler {
public:
    explicit Sampler(int preset) {
        const std::scoped_lock lock(_setUpMutex);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // Decodes the samples of this preset, not the whole font.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), SOUND_FONT, 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(_synth.get(), 0, font, preset / BANK, preset % BANK) == FLUID_FAILED) {
            throw SourceError(SOUND_FONT, fmt::format("cannot load preset {}:{}", preset / BANK, preset % BANK));
        }
    }

    ~Sampler() {
        const std::scoped_lock lock(_setUpMutex);
        // Deletes the synth while the lock is held, and before the settings it was made from,
        // which the member destructors release afterwards.
        _synth.reset();
    }

    // FluidSynth treats a strike with velocity 0 as a release, so one call serves both.
    void Apply(const KeyChange& change) { fluid_synth_noteon(_synth.get(), 0, change.key, change.velocity); }

    void RenderUntil(Signal& signal, std::size_t end) {
        // `end` must not lie before the signal's current end, or the unsigned difference wraps.
        // The sorted changes ensure that. Changes on the same sample, as in a chord, leave nothing
        // to render.
        Signal left(end - signal.size());
        Signal right(left.size());
        if (!left.empty()) {
            fluid_synth_write_float(_synth.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        }
        Mix(left, right, 0, 1);
        signal.insert(signal.end(), left.begin(), left.end());
    }

private:
    // One lock for all samplers, because instruments may be played on several threads.
    static inline std::mutex _setUpMutex;

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

} // namespace

Instrument::Instrument(const std::string& name, const Statement& where)
    : _preset(LookUp(PRESETS, name, "instrument", where)) {}

bool Instrument::IsDrums() const {
    return _preset == DRUM_KIT;
}

int Instrument::Key(const std::string& word, const Statement& where) const {
    return IsDrums() ? LookUp(DRUMS, word, "drum", where) : where.ToKey(word);
}

Signal Instrument::Play(const std::vector<Note>& notes) const {
    Sampler sampler(_preset);
    Signal signal;
    for (const KeyChange& change : ToKeyChanges(notes)) {
        // Rendering up to the change first places it on its exact sample.
        sampler.RenderUntil(signal, change.sample);
        sampler.Apply(change);
    }
    // The sound goes on for 2.5 seconds after the last release, so notes that end at 2 seconds
    // give a signal of 4.5. Without notes, only those 2.5 seconds are rendered.
    sampler.RenderUntil(signal, signal.size() + ToSamples(RING_SECONDS));
    FadeOut(signal, RING_SECONDS / 2);
    for (int pass = 0; _preset == GLOCKENSPIEL && pass < MELLOW_PASSES; ++pass) {
        LowPass(signal, MELLOW_HERTZ);
    }
    return signal;
}

} // namespace bake::sound
