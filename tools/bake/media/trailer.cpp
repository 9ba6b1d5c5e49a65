/*
 * Makes a looping video of rigged characters dancing on a drawn stage to a performed score.
 * MakeTrailer reads the script, gathers a recipe from the sources and looks the video up in the
 * oven's cache by it. When it has to be made, Film takes the length from the tune, has Dance work
 * out each dancer's poses, and paints them over the stage as the encoder asks for frames.
 */
#include "tools/bake/media/trailer.hpp"

#include <fmt/format.h>

#include "engine/skeleton/format/rig_parser.hpp"
#include "engine/storage/record.hpp"
#include "tools/bake/media/video_encoder.hpp"
#include "tools/bake/rigs/pose_painter.hpp"
#include "tools/bake/sound/performance.hpp"

namespace bake {
namespace {

// Raise this when a change of code alters the video: the frame rate, for one, is not in the
// recipe.
constexpr int REVISION = 1;
constexpr int FRAME_RATE = 24;
constexpr const char* SCRIPT = "web/club/trailer.json";

struct Dancer {
    std::string rig;
    std::string skin;
    std::string animation;
    /// Of the feet, in the stage's drawing.
    engine::Vec2 position{0};
    float scale = 1;

    ENGINE_RECORD(rig, skin, animation, position, scale)
};

struct Script {
    std::string stage;
    std::string score;
    std::vector<Dancer> dancers;

    ENGINE_RECORD(stage, score, dancers)
};

/// A pose for each frame. The dance is paced to fit a whole number of times, so the video loops without a jump.
std::vector<Pose> Dance(const Oven& oven, const Dancer& dancer, int frameCount) {
    const engine::Rig rig = engine::ParseRig(dancer.rig, engine::RigFilesIn(oven.ContentFolder() / "rigs"));
    const auto skin = std::ranges::find(rig.skins, dancer.skin, &engine::Skin::name);
    const auto dance = std::ranges::find(rig.animations, dancer.animation, &engine::Animation::name);
    if (skin == rig.skins.end() || dance == rig.animations.end()) {
        throw SourceError(SCRIPT, fmt::format("{} lacks {} or {}", dancer.rig, dancer.skin, dancer.animation));
    }
    engine::Skeleton skeleton(rig);
    skeleton.SetSkin(*skin);
    skeleton.Tracks().Play(0, dancer.animation, true);
    // One round is played before the first capture, so the video opens in the state that later
    // rounds come back to.
    PlayFor(skeleton, dance->duration);
    const auto frames = static_cast<float>(frameCount);
    // For 240 frames and a dance of 3 s, 240 / 24 / 3 = 3.33 becomes 3 rounds, and each frame
    // advances 3 * 3 / 240 = 0.0375 s. At least one round is kept, or a dance over twice as long
    // as the video would stand still.
    const float rounds = std::max(1.0f, std::round(frames / FRAME_RATE / dance->duration));
    std::vector<Pose> poses;
    for (int frame = 0; frame < frameCount; ++frame) {
        // Captured before the step, so the last pose lies one step short of the first and the loop
        // does not show it twice.
        poses.push_back(CapturePose(skeleton));
        PlayFor(skeleton, rounds * dance->duration / frames);
    }
    return poses;
}

std::string Film(const Oven& oven, const ArtLibrary& library, const Script& script, const sound::Score& score) {
    const sound::Channels tune = sound::Perform(score);
    // The factor 1.0 avoids an integer division, so the count is rounded to the nearest frame. A
    // tune of 10 s gives 240.
    const auto frameCount = static_cast<int>(std::lround(1.0 * FRAME_RATE * std::ssize(tune[0]) / sound::SAMPLE_RATE));
    const Drawing drawing = Compose(library, script.stage);
    const Rendering stage = Render(drawing);
    PosePainter painter(library);
    std::vector<std::vector<Pose>> dances;
    // A skeleton can only be played onward, so the poses are worked out in order here and then
    // picked by index.
    for (const Dancer& dancer : script.dancers) {
        dances.push_back(Dance(oven, dancer, frameCount));
    }
    return EncodeVideo(frameCount, FRAME_RATE, tune, [&](int frame) {
        // The stage is rendered once, and each frame paints on its own copy.
        Picture picture = stage.picture;
        for (std::size_t index = 0; index < dances.size(); ++index) {
            const Dancer& dancer = script.dancers[index];
            const auto canvas = picture.Canvas();
            // Cairo applies the latest transform to a point first: the dancer's own scale, then
            // its place relative to the stage's box, then the scale to pixels. With a box from
            // -13, a dancer at 0 and a drawing scale of 2, the feet land at pixel 26. The negative
            // height turns the rig's upward axis to match the canvas, where y points down.
            cairo_scale(canvas.get(), drawing.scale, drawing.scale);
            cairo_translate(canvas.get(), dancer.position.x - stage.box[0], dancer.position.y - stage.box[1]);
            cairo_scale(canvas.get(), dancer.scale, -dancer.scale);
            painter.Draw(canvas.get(), dances[index][frame]);
        }
        return picture;
    });
}

} // namespace

std::string MakeTrailer(const Oven& oven, const ArtLibrary& library) {
    std::string reason;
    const std::optional<Script> script = engine::ParseRecord<Script>(oven.Read(SCRIPT), &reason);
    if (!script || !library.Sprites().contains(script->stage)) {
        throw SourceError(SCRIPT, script ? "there is no sprite " + script->stage : reason);
    }
    std::string recipe =
        fmt::format("trailer {}\n{}{}", REVISION, oven.Read(SCRIPT), Compose(library, script->stage).Recipe());
    // Both folders count as a whole, so a change to a cast member who does not dance remakes the
    // video too.
    for (const char* folder : {"rigs/cast", "art/cast"}) {
        for (const std::string& source : oven.Sources(folder)) {
            recipe += oven.Read(source);
        }
    }
    // Must run before the cache is asked: the loader adds each score that it reads to the recipe,
    // and a changed tune would otherwise go unnoticed.
    const sound::Score score = sound::Score::Read(script->score, [&](const std::string& name) {
        std::string text = oven.Read(name + ".score");
        recipe += text;
        return text;
    });
    return oven.Cached(recipe, [&] { return Blobs{Film(oven, library, *script, score)}; })[0];
}

} // namespace bake
