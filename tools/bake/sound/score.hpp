#pragma once

#include "tools/bake/sound/instrument.hpp"

#include <functional>

namespace bake::sound {

/// One player of a score and its place in the mix.
struct Player {
    Statement line;
    Instrument instrument;
    /// Its loudness beside the others.
    double decibels = 0;
    /// From -1 (left) to 1.
    double pan = 0;
    double room = 0;
    int octave = 0;
    /// Chords and their degrees are built from this key upwards.
    int low = 0;
    /// The seconds between the strings of a chord.
    double strum = 0;
    /// The share of its step for which a note is held.
    double hold = 1;
};

/// A bar's steps, which share its time evenly.
struct Bar {
    Statement line;
    std::vector<std::string> steps;
};

/// The bars of each player, and under "chords" the harmony, which sets the section's length. Shorter lines repeat.
using Section = std::map<std::string, std::vector<Bar>>;

/// A piece of music as it is written down.
struct Score {
    /// Gives the text of another score by its clip name, for `follow`.
    using Reader = std::function<std::string(const std::string& name)>;
    static constexpr const char* CHORDS = "chords";

    static Score Read(const std::string& name, const Reader& reader);

    double tempo = 120;
    int beats = 4;
    /// Where in a beat its second half starts.
    double swing = 0.5;
    double decibels = -27;
    bool mono = false;
    std::vector<std::string> form;
    std::map<std::string, Player> players;
    /// The lines above the first section, which hold wherever a section does not replace them.
    Section defaults;
    std::map<std::string, Section> sections;
};

} // namespace bake::sound
