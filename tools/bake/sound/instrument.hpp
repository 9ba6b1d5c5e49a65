#pragma once

#include "tools/bake/sound/signal.hpp"
#include "tools/bake/sound/statement.hpp"

namespace bake::sound {

struct Note {
    /// In seconds.
    double start = 0;
    double length = 0;
    int key = 60;
    /// From 1 to 127.
    int velocity = 96;
};

/// A sampled instrument of the General MIDI sound font.
class Instrument {
public:
    /// Fails at `where` for a name that is not in the table.
    Instrument(const std::string& name, const Statement& where);

    bool IsDrums() const;
    /// The key of a note, or on the drums that of a drum's name.
    int Key(const std::string& word, const Statement& where) const;
    /// Dry and mono, with time for the last note to ring out.
    Signal Play(const std::vector<Note>& notes) const;

private:
    /// The bank times 128, plus the programme.
    int _preset;
};

} // namespace bake::sound
