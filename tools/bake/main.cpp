/*
 * Runs the bake from the command line. If the first argument names a review command, only that
 * command runs; otherwise a content folder and an output folder are needed, and the steps run in
 * parallel, each through RunIfStale. The exit code is 0 on success, 1 after an exception and 2 for
 * wrong usage.
 */
#include "tools/bake/documents.hpp"
#include "tools/bake/media/media_step.hpp"
#include "tools/bake/rigs/frame_sheets.hpp"
#include "tools/bake/rigs/rigs.hpp"
#include "tools/bake/sound/sound_step.hpp"
#include "tools/bake/sprites/atlas.hpp"
#include "tools/bake/sprites/contact_sheet.hpp"
#include "tools/bake/step.hpp"

#include <span>

#include <fmt/core.h>

namespace bake {
namespace {

using Arguments = std::span<const std::string>;

/// A review aid: `bake <name> <arguments>`.
struct Command {
    std::string_view name;
    std::string_view usage;
    // Does not count the command's own name.
    std::size_t leastArguments;
    void (*run)(Arguments);
};

// The steps run side by side, so none may count on what another writes in the same run.
const Step STEPS[] = {
    {"documents", {""}, CopyDocuments},
    {"sprites", {"art"}, BakeSprites},
    {"rigs", {"rigs", "art"}, BakeRigs},
    {"sounds", {"sound"}, BakeSounds},
    {"media", {"art", "rigs", "web/club"}, BakeServedMedia},
};

const Command COMMANDS[] = {
    {"sheet", "<art folder or .svg> <out.png> [part of a name]", 2, WriteContactSheet},
    {"strip", "<rig> <skin+skin or -> <animation...|all> <out.png>", 4, WriteFrameStrips},
    {"skins", "<rig> <skin+skin, with *> [animation] <out.png>", 3, WriteSkinSheet},
    {"levels", "<folder of baked sounds>", 1, PrintLevels},
};

int PrintUsage() {
    fmt::print(stderr, "usage: bake <content folder> <output folder>\n");
    for (const Command& command : COMMANDS) {
        fmt::print(stderr, "       bake {} {}\n", command.name, command.usage);
    }
    return 2;
}

int Run(Arguments arguments) {
    for (const Command& command : COMMANDS) {
        // Command names win over folders, so a content folder called "sheet" has to be given as
        // "./sheet".
        if (!arguments.empty() && arguments[0] == command.name) {
            // The name is still among the arguments here: "sheet" needs 2 more, so a size of 2 is
            // one too few.
            if (arguments.size() <= command.leastArguments) {
                return PrintUsage();
            }
            command.run(arguments.subspan(1));
            return 0;
        }
    }
    if (arguments.size() != 2 || !std::filesystem::is_directory(arguments[0])) {
        return PrintUsage();
    }
    InParallel(std::size(STEPS), [&](std::size_t index) { RunIfStale(STEPS[index], arguments[0], arguments[1]); });
    return 0;
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Run returns, which keeps the span over it valid.
        return bake::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
