/*
 * Plays a score: each player's bars become timed notes, the notes become a signal, and the signals
 * are mixed into a loop. An `Arranger` walks the form section by section, keeping a running bar
 * number for the timing and an index of the notes that a "-" may still lengthen. `Record` brings
 * each part to its own level before `Perform` pans it and feeds the shared room. The echo is added
 * before the mix is wrapped to the length of the form, and mastering comes last, so that it
 * measures what will be heard.
 */
#include "tools/bake/sound/performance.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace bake::sound {
namespace {

constexpr double CEILING_DECIBELS = -4;
constexpr double RUMBLE_HERTZ = 35;
// The first step of a bar gets 84 + 6 + 6 = 96, other beats 90 and the steps between them 84. With
// marks, upstrokes and the random spread, velocities stay between 48 and 117.
constexpr int VELOCITY = 84;
constexpr int BEAT_ACCENT = 6;
constexpr int MARKED_ACCENT = 18;
constexpr int UPSTROKE_SOFTENING = 14;
/// No two notes are struck quite alike.
constexpr double VELOCITY_SPREAD = 4;

struct Chord {
    int root = 0;
    /// Semitones above the root: the root itself, the third, the fifth and perhaps the seventh.
    std::vector<int> tones;
};

Chord ReadChord(const std::string& word, const Statement& line) {
    const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};
    std::string_view kind = word;
    // `TakePitchClass` works on the view itself, and what it leaves there must be one of the kinds
    // above; an empty rest is a major triad.
    const std::optional<int> root = TakePitchClass(kind);
    if (!root || !kinds.contains(kind)) {
        line.Fail(fmt::format("'{}' is not a chord", word));
    }
    return {*root, kinds.at(kind)};
}

/// The first key of a pitch class from `low` upwards.
int KeyFrom(int low, int pitchClass) {
    // The result lies from `low` to `low` + 11. Adding 24 keeps the left side of the remainder
    // from going negative: for low 55 and pitch class 0, (0 - 7 + 24) % 12 = 5 gives key 60.
    return low + (pitchClass - low % 12 + 24) % 12;
}

/// Keeping every chord within one octave makes the voices move by small steps.
std::vector<int> Voice(const Chord& chord, int low) {
    std::vector<int> keys;
    for (const int tone : chord.tones) {
        keys.push_back(KeyFrom(low, chord.root + tone));
    }
    // Folding into the octave can put the root on top: root 9 with tones 0, 3, 7 above key 60
    // gives 69, 60, 64. Sorting restores low to high, the order in which `AddStep` strums.
    std::ranges::sort(keys);
    return keys;
}

/// "1", "3", "5" or "8" of the chord, an octave up with a "'".
std::optional<int> Degree(std::string_view word, const Chord& chord, int low) {
    const int octave = word.ends_with('\'') ? 12 : 0;
    // The position found doubles as the index into the tones, except for "8", whose index 3 would
    // be the seventh and so is handled apart. For a major chord on 0 and low 60, "5'" is 60 + 12 +
    // 7 = 79. A word of another form yields nothing, and `Keys` then asks the instrument.
    const std::size_t degree = std::string_view("1358").find(word.empty() ? ' ' : word[0]);
    if (degree == std::string_view::npos || word.size() != (octave == 0 ? 1u : 2u)) {
        return std::nullopt;
    }
    return KeyFrom(low, chord.root) + octave + (degree == 3 ? 12 : chord.tones[degree]);
}

/// Turns one player's bars into notes.
class Arranger {
public:
    // The score and the name are kept by reference and must outlive the arranger. Seeding the dice
    // with the name gives a player the same variations at every run.
    Arranger(const Score& score, const std::string& name)
        : _score(score), _name(name), _player(score.players.at(name)), _dice(name) {}

    std::vector<Note> Run() {
        for (const std::string& section : _score.form) {
            AddSection(_score.sections.at(section));
        }
        return _notes;
    }

private:
    void AddSection(const Section& section) {
        const std::vector<Bar>& chords = section.at(Score::CHORDS);
        const Section& lines = section.contains(_name) ? section : _score.defaults;
        const auto line = lines.find(_name);
        // A shorter line must repeat a whole number of times: 2 bars fit a section of 8, but 3 do
        // not.
        if (line != lines.end() && chords.size() % line->second.size() != 0) {
            line->second.back().line.Fail(
                fmt::format("{} bars do not fit a section of {}", line->second.size(), chords.size()));
        }
        // A "-" that opens a section therefore finds nothing to lengthen, while within a section
        // notes can be held across bar lines.
        _held = _notes.size();
        // The bar number advances even where the player has no line, so that its later sections
        // still start on time.
        for (std::size_t i = 0; i < chords.size(); ++i, ++_bar) {
            if (line != lines.end()) {
                AddBar(line->second[i % line->second.size()], chords[i]);
            }
        }
    }

    void AddBar(const Bar& bar, const Bar& chords) {
        const std::size_t count = bar.steps.size();
        for (std::size_t i = 0; i < count; ++i) {
            const double start = Seconds(i, count);
            const double length = Seconds(i + 1, count) - start;
            if (bar.steps[i] == "-") {
                // A whole step is added, without the `hold` share. All notes of the last chord
                // grow together; after a "." there are none from `_held` on, so the rest goes on.
                std::for_each(_notes.begin() + static_cast<long>(_held), _notes.end(),
                              [&](Note& note) { note.length += length; });
                continue;
            }
            _held = _notes.size();
            if (bar.steps[i] != ".") {
                // With 4 beats and 8 steps, steps 0, 2, 4 and 6 fall on a beat, as 2 * 4 % 8 = 0
                // but 1 * 4 % 8 = 4.
                const bool onBeat = i * _score.beats % count == 0;
                const int velocity = VELOCITY + (onBeat ? BEAT_ACCENT : 0) + (i == 0 ? BEAT_ACCENT : 0);
                // The chords share the bar evenly too: of 8 steps over 2 chords, steps 0 to 3 take
                // the first (3 * 2 / 8 = 0) and 4 to 7 the second.
                const Chord chord = ReadChord(chords.steps[i * chords.steps.size() / count], chords.line);
                AddStep(bar.steps[i], chord, {start, length * _player.hold, 0, velocity}, bar.line);
            }
        }
    }

    void AddStep(std::string step, const Chord& chord, Note note, const Statement& line) {
        // The mark has to come off before the step is compared with "u" or split into keys.
        if (step.ends_with('!') || step.ends_with('?')) {
            note.velocity += step.back() == '!' ? MARKED_ACCENT : -MARKED_ACCENT;
            step.pop_back();
        }
        note.velocity += static_cast<int>(_dice.Roll() * VELOCITY_SPREAD) - (step == "u" ? UPSTROKE_SOFTENING : 0);
        for (const int key : Keys(step, chord, line)) {
            note.key = key + 12 * _player.octave;
            _notes.push_back(note);
            // Each further string starts later and is shortened by as much, so that the chord ends
            // together, unless the minimum of 0.01 seconds applies.
            note.start += _player.strum;
            note.length = std::max(note.length - _player.strum, 0.01);
        }
    }

    std::vector<int> Keys(const std::string& step, const Chord& chord, const Statement& line) const {
        if (step == "x" || step == "u") {
            std::vector<int> keys = Voice(chord, _player.low);
            if (step == "u") {
                std::ranges::reverse(keys);
            }
            return keys;
        }
        std::vector<int> keys;
        for (const std::string& word : engine::Split(step, "+")) {
            const std::optional<int> degree = Degree(word, chord, _player.low);
            keys.push_back(degree ? *degree : _player.instrument.Key(word, line));
        }
        return keys;
    }

    /// When a step of the current bar starts, with the swing.
    double Seconds(std::size_t step, std::size_t count) const {
        const double beat = static_cast<double>(step * _score.beats) / static_cast<double>(count);
        const double within = beat - std::floor(beat);
        // The first half of a beat is stretched to end at `swing` and the second is squeezed into
        // the remainder. With swing 0.6 at tempo 120, the half-beat falls at 0.6 * 60 / 120 = 0.3
        // seconds instead of 0.25.
        const double swung = within < 0.5 ? 2 * within * _score.swing : std::lerp(_score.swing, 1.0, 2 * within - 1);
        return (_bar * _score.beats + std::floor(beat) + swung) * 60 / _score.tempo;
    }

    const Score& _score;
    const std::string& _name;
    const Player& _player;
    Dice _dice;
    std::vector<Note> _notes;
    /// The notes from this index on are lengthened by a "-".
    std::size_t _held = 0;
    // Counts through the whole form and is not reset between sections.
    int _bar = 0;
};

std::size_t LengthInSamples(const Score& score) {
    std::size_t bars = 0;
    for (const std::string& section : score.form) {
        bars += score.sections.at(section).at(Score::CHORDS).size();
    }
    // 8 bars of 4 beats at tempo 120 last 16 seconds, or 705600 samples.
    return ToSamples(static_cast<double>(bars) * score.beats * 60 / score.tempo);
}

/// The font's instruments differ widely in level, so each is measured and set to the loudness that the score asks for.
Signal Record(const Score& score, const std::string& name) {
    const Player& player = score.players.at(name);
    Signal signal = player.instrument.Play(Arrange(score, name));
    // Must come before the division by loudness below, which a silent part would make meaningless.
    if (Peak(signal) < 1e-4) {
        player.line.Fail("the part is silent");
    }
    HighPass(signal, RUMBLE_HERTZ);
    Scale(signal, ToGain(player.decibels) / SteadyLoudness(signal));
    return signal;
}

void Master(Channels& channels, double decibels) {
    double loudness = 0;
    double peak = 0;
    // Both maxima are taken over all channels before any is scaled, so that one common gain keeps
    // the stereo balance. If the peak limit is the smaller gain, the piece ends up quieter than
    // asked.
    for (const Signal& channel : channels) {
        loudness = std::max(loudness, SteadyLoudness(channel));
        peak = std::max(peak, Peak(channel));
    }
    for (Signal& channel : channels) {
        Scale(channel, std::min(ToGain(decibels) / loudness, ToGain(CEILING_DECIBELS) / peak));
    }
}

} // namespace

std::vector<Note> Arrange(const Score& score, const std::string& player) {
    return Arranger(score, player).Run();
}

Channels Perform(const Score& score) {
    Channels channels(score.mono ? 1 : 2);
    Signal toRoom;
    for (const auto& [name, player] : score.players) {
        const Signal signal = Record(score, name);
        // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The squares of cosine and sine
        // add up to 1, so a part keeps its power as it moves across the two sides; in the middle
        // each gets 0.707.
        const double angle = (player.pan + 1) * TAU / 8;
        for (std::size_t side = 0; side < channels.size(); ++side) {
            Mix(channels[side], signal, 0, side == 0 ? std::cos(angle) : std::sin(angle));
        }
        Mix(toRoom, signal, 0, player.room);
    }
    for (std::size_t side = 0; side < channels.size(); ++side) {
        Mix(channels[side], Reverberate(toRoom, static_cast<int>(side)), 0, 1);
        // Wrapping after the echo carries the room's tail over into the start of the loop.
        WrapAround(channels[side], LengthInSamples(score));
    }
    Master(channels, score.decibels);
    return channels;
}

} // namespace bake::sound
