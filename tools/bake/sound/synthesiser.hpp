#pragma once

#include "tools/bake/sound/signal.hpp"
#include "tools/bake/sound/statement.hpp"

namespace bake::sound {

/// One gesture of the small synthesiser: a gliding tone, a sung syllable or a band of noise.
class Gesture {
public:
    /// Reads a `tone`, `voice` or `noise` line, apart from the options that place and repeat it.
    explicit Gesture(Statement& line);

    /// Peaks at 1.
    Signal Render(double transpose, Dice& dice) const;

private:
    enum class Source { Sine, Round, Reed, Bell, Voice, Noise };
    enum class Shape { Pluck, Swell, Rise, Hold, Flat };

    struct Wobble {
        double hertz = 0;
        double depth = 0;
    };

    static Wobble ReadWobble(Statement& line, const std::string& name);
    void ReadPitches(Statement& line);
    void ReadVowels(Statement& line);

    double Envelope(double seconds) const;
    double Wave(double phase, double hertz, double progress) const;
    double Sing(double phase, double hertz, double progress) const;

    Source _source = Source::Sine;
    Shape _shape = Shape::Pluck;
    double _length = 0;
    /// Each of these is a path that is followed evenly over the length.
    std::vector<double> _keys;
    std::vector<double> _firstFormants;
    std::vector<double> _secondFormants;
    /// Its depth is in semitones.
    Wobble _vibrato;
    Wobble _tremolo;
    double _sharpness = 1;
};

} // namespace bake::sound
