/*
 * Reads the text of a score into a `Score`, one statement at a time. The reader keeps a pointer to
 * the section being filled, which is at first the defaults, so the order of lines matters: parts
 * must be declared before their bars, and `beats` set before the bars checked against it. A
 * `follow` line runs a second reader on another score and takes over its timing, form and chords.
 * Once all lines are read, every section of the form must have chords, which the arranger relies
 * on.
 */
#include "tools/bake/sound/score.hpp"

#include "tools/bake/oven.hpp"

#include <set>

#include <fmt/core.h>

namespace bake::sound {
namespace {

std::string FileOf(const std::string& name) {
    return "sound/" + name + ".score";
}

Player ReadPlayer(Statement& line) {
    return {.line = line,
            .instrument = Instrument(line.Word(2), line),
            .decibels = line.Number("level", 0),
            .pan = line.Number("pan", 0),
            .room = line.Number("room", 0.15),
            .octave = static_cast<int>(line.Number("octave", 0)),
            .low = line.ToKey(line.Option("low").value_or("C4")),
            .strum = line.Number("strum", 0),
            .hold = line.Number("hold", 0.95)};
}

/// Builds a score line by line.
class ScoreReader {
public:
    ScoreReader(Score& score, const Score::Reader& reader, bool mayFollow)
        : _score(score), _reader(reader), _section(&score.defaults), _mayFollow(mayFollow) {}

    void ReadFile(const std::string& name) {
        // The reader is given the bare clip name; the path made by `FileOf` serves to name the
        // source.
        for (Statement& line : ReadStatements(FileOf(name), _reader(name))) {
            ReadLine(line);
            line.Finish();
        }
        if (_score.form.empty()) {
            throw SourceError(FileOf(name), "there is no form");
        }
        for (const std::string& section : _score.form) {
            // The lookup creates a missing section as an empty one, which then fails the same test
            // as one without chords.
            if (!_score.sections[section].contains(Score::CHORDS)) {
                throw SourceError(FileOf(name), fmt::format("the section '{}' is missing or has no chords", section));
            }
        }
    }

private:
    void ReadLine(Statement& line) {
        const std::string& word = line.Word(0);
        if (word == "tempo") {
            _score.tempo = ReadNumber(line, 20, 400);
        } else if (word == "beats") {
            // A fraction is dropped, so 3.5 counts as 3.
            _score.beats = static_cast<int>(ReadNumber(line, 1, 12));
        } else if (word == "swing") {
            _score.swing = ReadNumber(line, 0.5, 0.75);
        } else if (word == "level") {
            _score.decibels = ReadNumber(line, -60, 0);
        } else if (word == "mono") {
            _score.mono = true;
        } else if (word == "form") {
            // A later `form` line replaces an earlier one.
            _score.form.assign(line.Words().begin() + 1, line.Words().end());
        } else if (word == "follow") {
            Follow(line);
        } else if (word == "part") {
            _score.players.insert_or_assign(line.Word(1), ReadPlayer(line));
        } else if (word == "section") {
            OpenSection(line);
        } else if (word == Score::CHORDS || _score.players.contains(word)) {
            ReadBars(line);
        } else {
            line.Fail(fmt::format("'{}' is neither a keyword nor a part", word));
        }
    }

    static double ReadNumber(const Statement& line, double least, double most) {
        // Both limits are allowed. The lower ones also keep tempo and beats above 0, as the timing
        // divides by the tempo and the bar check by the beats.
        const double number = line.ToNumber(line.Word(1));
        if (number < least || number > most) {
            line.Fail(fmt::format("{} must be from {} to {}", line.Word(0), least, most));
        }
        return number;
    }

    void Follow(const Statement& line) {
        if (!_mayFollow) {
            line.Fail("a score that is followed cannot follow another");
        }
        Score leader;
        // The nested reader may not follow in turn, so scores can neither form a chain nor follow
        // each other in a circle.
        ScoreReader(leader, _reader, false).ReadFile(line.Word(1));
        // These overwrite what stood above the `follow` line, while settings below it override the
        // leader's. Players, level and the parts' bars are not taken over.
        _score.tempo = leader.tempo;
        _score.beats = leader.beats;
        _score.swing = leader.swing;
        _score.form = leader.form;
        for (const std::string& name : leader.form) {
            _score.sections[name][Score::CHORDS] = leader.sections[name][Score::CHORDS];
        }
        _follows = true;
    }

    void OpenSection(const Statement& line) {
        // The form comes from the leader, so a section that it does not play is refused here.
        if (_follows && !_score.sections.contains(line.Word(1))) {
            line.Fail(fmt::format("the followed score plays no section '{}'", line.Word(1)));
        }
        // A map does not move its elements, so the pointer stays valid as further sections are
        // added.
        _section = &_score.sections[line.Word(1)];
        _written.clear();
        if (line.Words().size() > 2) {
            if (line.Word(2) != "from" || !_score.sections.contains(line.Word(3))) {
                line.Fail("expected 'from' and an earlier section");
            }
            *_section = _score.sections[line.Word(3)];
        }
    }

    void ReadBars(const Statement& line) {
        const std::string& name = line.Word(0);
        if (line.Word(1) == "=") {
            // The source is looked up in the current section alone, not in the defaults.
            if (!_section->contains(line.Word(2))) {
                line.Fail(fmt::format("this section has no line '{}'", line.Word(2)));
            }
            (*_section)[name] = _section->at(line.Word(2));
            return;
        }
        std::vector<Bar>& bars = (*_section)[name];
        // The first line for a name drops bars inherited through `from` or `follow`; further lines
        // for that name add to it.
        if (_written.insert(name).second) {
            bars.clear();
        }
        Bar bar{line, {}};
        // Runs one past the last word so that the end of the line closes the last bar as a "|"
        // would. A "|" at either end of the line therefore leaves an empty bar, which fails.
        for (std::size_t i = 1; i <= line.Words().size(); ++i) {
            if (i < line.Words().size() && line.Word(i) != "|") {
                bar.steps.push_back(line.Word(i));
                continue;
            }
            const int count = static_cast<int>(bar.steps.size());
            // Steps must divide the beats or be a multiple of them: with 4 beats, 2 or 8 steps fit
            // but 3 do not. Testing for 0 first also keeps it out of the remainder.
            if (count == 0 || (count % _score.beats != 0 && _score.beats % count != 0)) {
                line.Fail(fmt::format("a bar of {} steps does not fit {} beats", count, _score.beats));
            }
            bars.push_back(bar);
            bar.steps.clear();
        }
    }

    Score& _score;
    const Score::Reader& _reader;
    Section* _section;
    /// The lines begun in this section: a further one continues, a first one replaces what was inherited.
    std::set<std::string> _written;
    bool _mayFollow;
    bool _follows = false;
};

} // namespace

Score Score::Read(const std::string& name, const Reader& reader) {
    Score score;
    ScoreReader(score, reader, true).ReadFile(name);
    return score;
}

} // namespace bake::sound
