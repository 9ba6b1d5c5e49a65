/*
 * Runs one script line by splitting it into words, looking up the first in a table of commands and
 * passing the rest to that command's handler. Handlers share one Words object and consume their
 * arguments from it in order, so whatever remains afterwards is surplus. Bad input ends in a
 * thrown Failure.
 */
#include "tools/drive/script.hpp"

#include <cstdio>

#include "engine/core/strings.hpp"
#include "tools/drive/scene_query.hpp"

namespace drive {
namespace {

/// The words of a line, taken from the left. Double quotes keep spaces inside a word.
class Words {
public:
    // Only a view of the line is kept, so the caller's text must outlive this object.
    explicit Words(std::string_view line) : _rest(engine::Trim(line)) {}

    bool AtEnd() const { return _rest.empty(); }
    // Empties the remainder as it returns it, so AtEnd holds afterwards.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }

    std::string Word() {
        if (AtEnd()) {
            throw Failure("an argument is missing");
        }
        const bool quoted = _rest.starts_with('"');
        _rest.remove_prefix(quoted ? 1 : 0);
        std::string word(_rest.substr(0, _rest.find_first_of(quoted ? "\"" : " \t")));
        // The extra 1 drops the closing quote or the separator. For "Main Menu" 5 with its quotes,
        // the word has 9 characters, 10 are dropped and 5 is left. The min is needed when the word
        // ends the line, as substr throws past the end.
        _rest = engine::Trim(_rest.substr(std::min(word.size() + 1, _rest.size())));
        return word;
    }

    float Number() {
        const std::string word = Word();
        const std::optional<double> number = engine::ParseDouble(word);
        return number ? static_cast<float>(*number) : throw Failure("'" + word + "' is not a number");
    }

private:
    std::string_view _rest;
};

void Until(Driver& driver, Words& words) {
    const std::string name = words.Word();
    driver.Until(name, words.AtEnd() ? Driver::DEFAULT_PATIENCE : words.Number());
}

void Move(Driver& driver, Words& words) {
    // Named first because C++ does not fix the order in which call arguments are evaluated, and
    // each read consumes a word.
    const Target to = words.Word();
    driver.Move(to, words.Number());
}

void Drag(Driver& driver, Words& words) {
    const Target from = words.Word();
    const Target to = words.Word();
    driver.Drag(from, to, words.Number());
}

void Type(Driver& driver, Words& words) {
    // Takes the whole remainder, so spaces and quotes are typed as written; only \n and \b are
    // turned into control characters.
    driver.Type(engine::ReplaceAll(engine::ReplaceAll(words.Rest(), "\\n", "\n"), "\\b", "\b"));
}

void Listen(Driver& driver, Words& words) {
    const std::string path = words.Word();
    driver.Listen(path, words.Number());
}

void Tree(Driver& driver, Words& words) {
    // With a name, only the subtree of the node that Until returns is printed, with 0 passed in
    // place of the default patience.
    const std::string lines = words.AtEnd() ? DescribeTree() : DescribeTree(driver.Until(words.Word(), 0));
    std::fputs(lines.c_str(), stdout);
    // Flushed so that a program reading through a pipe gets the tree at once.
    std::fflush(stdout);
}

// A plain function pointer suffices, since the lambdas in the table capture nothing.
struct Command {
    std::string_view name;
    void (*run)(Driver&, Words&);
};

constexpr Command COMMANDS[] = {
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"until", Until},
    {"load", [](Driver& driver, Words& words) { driver.Load(words.Word()); }},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(words.Word()); }},
    {"down", [](Driver& driver, Words& words) { driver.Down(words.Word()); }},
    {"move", Move},
    {"up", [](Driver& driver, Words&) { driver.Up(); }},
    {"drag", Drag},
    {"type", Type},
    {"monkey", [](Driver& driver, Words& words) { driver.Monkey(words.Number()); }},
    {"clock", [](Driver& driver, Words& words) { driver.Clock(words.Number()); }},
    {"pause", [](Driver& driver, Words&) { driver.Pause(); }},
    {"resume", [](Driver& driver, Words&) { driver.Resume(); }},
    {"link", [](Driver& driver, Words& words) { driver.OpenLink(words.Word()); }},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(words.Word()); }},
    {"listen", Listen},
    {"tree", Tree},
};

} // namespace

void RunLine(Driver& driver, std::string_view line) {
    Words words(line);
    // Only a leading "#" makes a comment, so "tap Slot#2" still runs.
    if (words.AtEnd() || engine::Trim(line).starts_with('#')) {
        return;
    }
    const std::string name = words.Word();
    const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) {
        throw Failure("unknown command '" + name + "'");
    }
    command->run(driver, words);
    // Checked after the handler has run, because only the handler knows how many words it takes;
    // the command has already acted when this throws.
    if (!words.AtEnd()) {
        throw Failure("'" + words.Rest() + "' is one argument too many");
    }
}

} // namespace drive
