#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// One line of a score or recipe: words, then `name=value` options. Whatever is wrong with it fails with its file and
/// line.
class Statement {
public:
    Statement(std::string place, const std::string& text);

    const std::string& Text() const { return _text; }
    const std::vector<std::string>& Words() const { return _words; }
    const std::string& Word(std::size_t index) const;
    [[noreturn]] void Fail(const std::string& reason) const;

    /// Reading an option uses it up, so that `Finish` can complain about those that nobody knew.
    std::optional<std::string> Option(const std::string& name);
    double Number(const std::string& name, double fallback);
    /// A list such as "7,0.3"; empty if the option is absent.
    std::vector<double> Numbers(const std::string& name);
    void Finish() const;

    double ToNumber(const std::string& word) const;
    /// A note such as "F#5" as a MIDI key.
    int ToKey(const std::string& word) const;

private:
    std::string _place;
    std::string _text;
    std::vector<std::string> _words;
    std::map<std::string, std::string> _options;
};

/// Leaves out blank lines and those that start with '#'.
std::vector<Statement> ReadStatements(const std::string& file, const std::string& text);
/// Takes a note's letter and accidental off the front of `text`, giving semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);

} // namespace bake::sound
