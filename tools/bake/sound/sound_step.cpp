/*
 * Turns score and recipe sources into Ogg files, and can measure clips that are already baked.
 * BakeSounds reads the sources and queues one job per score and one per recipe, then runs the
 * queue in parallel. Each job gives Cached the text its result depends on and a function that does
 * the rendering, then writes the blobs it gets back. The jobs share the Oven.
 */
#include "tools/bake/sound/sound_step.hpp"

#include "tools/bake/sound/ogg.hpp"
#include "tools/bake/sound/performance.hpp"
#include "tools/bake/sound/recipe.hpp"

#include <cmath>

#include <fmt/core.h>

namespace bake {
namespace {

using namespace sound;

constexpr std::string_view REVISION = "sound 2\n";
constexpr std::string_view FOLDER = "sound/";

/// "sound/music/home.score" gives "music/home".
std::string NameOf(const std::string& source) {
    return source.substr(FOLDER.size(), source.rfind('.') - FOLDER.size());
}

void BakeScore(Oven& oven, const std::string& name) {
    std::string texts(REVISION);
    // Reading one score may ask for others by name, so the callback gathers every text it loads. A
    // change in any of them then changes what Cached is given, not just a change in the score
    // itself.
    const Score score = Score::Read(name, [&](const std::string& wanted) {
        std::string text = oven.Read(fmt::format("{}{}.score", FOLDER, wanted));
        texts += text;
        return text;
    });
    const Blobs baked = oven.Cached(texts, [&] { return Blobs{EncodeOgg(Perform(score))}; });
    oven.Write(fmt::format("{}{}.ogg", FOLDER, name), baked[0]);
}

void BakeRecipe(Oven& oven, const std::string& pack, const Recipe& recipe) {
    const Blobs baked = oven.Cached(std::string(REVISION) + recipe.Text(), [&] {
        Blobs files;
        for (const Signal& signal : recipe.Render()) {
            files.push_back(EncodeOgg({signal}));
        }
        return files;
    });
    const std::vector<std::string> names = recipe.ClipNames();
    // Names and blobs are matched by position alone, so ClipNames must keep the order in which
    // Render returns its signals.
    for (std::size_t i = 0; i < names.size(); ++i) {
        oven.Write(fmt::format("{}{}/{}.ogg", FOLDER, pack, names[i]), baked[i]);
    }
}

} // namespace

void BakeSounds(Oven& oven) {
    std::vector<std::function<void()>> jobs;
    for (const std::string& source : oven.Sources("sound", ".score")) {
        // The source is captured by value because the loop variable is gone by the time the jobs
        // run.
        jobs.emplace_back([&oven, source] { BakeScore(oven, NameOf(source)); });
    }
    for (const std::string& source : oven.Sources("sound", ".sounds")) {
        for (const Recipe& recipe : Recipe::ReadAll(source, oven.Read(source))) {
            jobs.emplace_back([&oven, source, recipe] { BakeRecipe(oven, NameOf(source), recipe); });
        }
    }
    InParallel(jobs.size(), [&](std::size_t index) { jobs[index](); });
}

void PrintLevels(std::span<const std::string> arguments) {
    const Oven baked(arguments[0], arguments[0]);
    fmt::print("{:48} {:>7} {:>6} {:>6} {:>6} {:>6}\n", "clip (levels in dBFS)", "seconds", "peak", "burst", "steady",
               "seam");
    for (const std::string& clip : baked.Sources("", ".ogg")) {
        const Channels channels = DecodeFile(baked.ContentFolder() / clip);
        const Signal& left = channels.front();
        // With a single channel, front and back are the same signal, so the peak works for mono
        // too. The other levels come from the left channel alone.
        fmt::print("{:48} {:7.2f} {:6.1f} {:6.1f} {:6.1f} {:6.1f}\n", clip,
                   static_cast<double>(left.size()) / SAMPLE_RATE,
                   ToDecibels(std::max(Peak(left), Peak(channels.back()))), ToDecibels(BurstLoudness(left)),
                   ToDecibels(SteadyLoudness(left)), ToDecibels(std::abs(left.front() - left.back())));
    }
}

} // namespace bake
