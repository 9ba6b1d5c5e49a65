/*
 * Plays a script against the app, one command per line, from a file or from standard input. The
 * arguments are parsed before the app starts, so wrong usage costs nothing. The exit code is 1 if
 * a line fails or if the app logged an exception along the way, even when every line succeeded.
 */
#include <fstream>
#include <iostream>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "tools/drive/script.hpp"

namespace {

constexpr const char* USAGE = "usage: drive [--seed N] [--size WxH] [--now ISO-8601] [--link URI] [SCRIPT]";

struct Arguments {
    drive::Options options;
    std::string script;
};

// Turns a value that did not parse into the usage message.
template <class T>
T Required(std::optional<T> value) {
    return value ? *value : throw drive::Failure(USAGE);
}

engine::Vec2i ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Split(text, "x");
    const engine::Vec2i size(Required(engine::ParseInt(sides.front())), Required(engine::ParseInt(sides.back())));
    // The count of parts rejects "640", whose single side would otherwise serve as both width and
    // height.
    return sides.size() == 2 && size.x > 0 && size.y > 0 ? size : throw drive::Failure(USAGE);
}

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    // Takes options in pairs. From "--seed 7 walk.txt" one word is left over, the script; with two
    // scripts, the first is taken for an option and refused.
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        if (option == "--seed") {
            arguments.options.seed = Required(engine::ParseInt64(words[1]));
        } else if (option == "--size") {
            arguments.options.size = ParseSize(words[1]);
        } else if (option == "--now") {
            arguments.options.now = Required(engine::DateTime::Parse(words[1]));
        } else if (option == "--link") {
            arguments.options.launchLink = words[1];
        } else {
            throw drive::Failure(USAGE);
        }
    }
    arguments.script = words.empty() ? "" : words[0];
    // A leftover option is one that lacks its value.
    return arguments.script.starts_with("--") ? throw drive::Failure(USAGE) : arguments;
}

void RunScript(std::istream& script, const drive::Options& options) {
    // Lives as long as this function, so the app has quit before the caller counts exceptions, and
    // those thrown on the way out count too.
    drive::Driver driver(options);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            drive::RunLine(driver, line);
        } catch (const drive::Failure& failure) {
            // Adds the place in the script. Other exceptions pass through without it.
            throw drive::Failure(fmt::format("line {} ({}): {}", number, line, failure.what()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments = ParseArguments(std::span(argv, argc).subspan(1));
        std::ifstream file(arguments.script);
        if (!arguments.script.empty() && !file) {
            throw drive::Failure("cannot read " + arguments.script);
        }
        // With no script the file was never opened, which selects standard input.
        RunScript(file ? file : std::cin, arguments.options);
        if (engine::Log::ExceptionCount() > 0) {
            throw drive::Failure(fmt::format("{} exception(s) were logged", engine::Log::ExceptionCount()));
        }
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "drive: " << failure.what() << '\n';
        return 1;
    }
}
