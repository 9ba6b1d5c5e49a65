/*
 * Draws contact sheets of a rig as PNG files, either strips of frames from its animations or one
 * figure for each combination of skins. Both entry points read the rig, expand the skin patterns
 * with `Combinations`, pose a `Skeleton` and collect the captured poses as `Frame`s. A
 * `FrameSheet` then measures all of them before it draws any, because the cells share one zoom and
 * one origin.
 */
#include "tools/bake/rigs/frame_sheets.hpp"

#include "engine/skeleton/format/rig_parser.hpp"
#include "tools/bake/rigs/pose_painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fnmatch.h>

namespace bake {
namespace {

using engine::Rig;
using engine::Skeleton;
using engine::Skin;
using engine::Vec2;

constexpr int SHEET_WIDTH = 1900;
constexpr int LABEL_HEIGHT = 16;
constexpr int STRIP_FRAMES = 14;
constexpr float LARGEST_ZOOM = 1.5f;

struct Frame {
    std::string label;
    Pose pose;
};

// Without flags `*` also matches a slash, so one pattern can reach across the folders in a skin's
// name.
bool Matches(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

Rig ReadRig(const std::string& name) {
    return engine::ParseRig(name, engine::RigFilesIn("content/rigs"));
}

std::string ShortName(const Skin& skin) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return skin.name.substr(skin.name.rfind('/') + 1);
}

std::vector<Skin> Combinations(const Rig& rig, const std::string& patterns) {
    std::vector<Skin> combinations(1);
    for (const std::string& pattern : Split(patterns == "-" ? "" : patterns, "+")) {
        // `exchange` moves the earlier round out, so the vector can be refilled while that round
        // is walked.
        for (const Skin& base : std::exchange(combinations, {})) {
            for (const Skin& skin : rig.skins) {
                if (Matches(pattern, skin.name)) {
                    combinations.emplace_back(base).Add(&skin).name +=
                        pattern == skin.name ? "" : ShortName(skin) + " ";
                }
            }
        }
        if (combinations.empty()) {
            throw SourceError(rig.name, "has no skin " + pattern);
        }
    }
    return combinations;
}

/// Lays frames out in a grid of equal cells, all at one zoom and with their origins in the same place.
class FrameSheet {
public:
    // Grows the bounds over the parts of all frames that have a drawing; parts without one take no
    // room.
    explicit FrameSheet(std::vector<Frame> frames) : _frames(std::move(frames)) {
        for (const Frame& frame : _frames) {
            for (const PosedPart& part : frame.pose) {
                if (const Rendering* rendering = _painter.RenderingOf(part.sprite)) {
                    Include(part, *rendering);
                }
            }
        }
    }

    void Write(const std::string& file, int columns) {
        const int widestCell = SHEET_WIDTH / columns;
        // With 14 columns a cell may be 135 pixels wide. Bounds of 270 units give a zoom of 0.5,
        // while bounds of 60 would give 2.25 and are held at 1.5.
        const float zoom = std::min(LARGEST_ZOOM, static_cast<float>(widestCell) / (_max.x - _min.x));
        const int width = static_cast<int>((_max.x - _min.x) * zoom) + 1;
        const int height = static_cast<int>((_max.y - _min.y) * zoom) + LABEL_HEIGHT;
        const int count = static_cast<int>(_frames.size());
        // Rounds the rows up: 15 frames in 14 columns take 2. At least one row keeps the picture
        // from having no height.
        Picture sheet(columns * width, std::max(1, (count + columns - 1) / columns) * height);
        const auto owner = sheet.Canvas();
        cairo_t* canvas = owner.get();
        cairo_set_source_rgb(canvas, 0.9, 0.9, 0.94);
        cairo_paint(canvas);
        cairo_set_font_size(canvas, 13);
        for (int index = 0; index < count; ++index) {
            // Drops the previous cell's shift and zoom, which would otherwise add up.
            cairo_identity_matrix(canvas);
            const int row = index / columns;
            cairo_translate(canvas, index % columns * width, row * height + LABEL_HEIGHT);
            cairo_set_source_rgb(canvas, 0.2, 0.15, 0.3);
            cairo_move_to(canvas, 4, -2);
            cairo_show_text(canvas, _frames[index].label.c_str());
            // The rig's y points up and the canvas's down, hence the minus. The label is drawn
            // before the flip, so it stays upright.
            cairo_scale(canvas, zoom, -zoom);
            // Puts the top left corner of the bounds just below the label.
            cairo_translate(canvas, -_min.x, -_max.y);
            _painter.Draw(canvas, _frames[index].pose);
        }
        WriteFile(file, sheet.ToPng());
    }

private:
    void Include(const PosedPart& part, const Rendering& rendering) {
        const auto [left, top, width, height] = rendering.box;
        // The middles of the edges: the corners of a round, turned sprite lie far outside its ink.
        for (const Vec2 share : {Vec2(0, 0.5), Vec2(1, 0.5), Vec2(0.5, 0), Vec2(0.5, 1)}) {
            // The box measures y downwards, so it is negated before the part's matrix applies.
            const Vec2 point = part.piece.matrix * glm::vec3(left + share.x * width, -top - share.y * height, 1);
            _min = glm::min(_min, point);
            _max = glm::max(_max, point);
        }
    }

    std::vector<Frame> _frames;
    ArtLibrary _art{Oven("content", {})};
    // Holds a reference to `_art`, which therefore has to be declared first.
    PosePainter _painter{_art};
    // Starting from a small square keeps the width above zero, by which `Write` divides, even when
    // nothing is drawn.
    Vec2 _min{-1, -1};
    Vec2 _max{1, 1};
};

void AddStrip(std::vector<Frame>& frames, const Rig& rig, const Skin& skin, const engine::Animation& animation) {
    Skeleton skeleton(rig);
    skeleton.SetSkin(skin);
    skeleton.Tracks().Play(0, animation.name, false);
    for (int index = 0; index < STRIP_FRAMES; ++index) {
        frames.push_back({index == 0 ? animation.name : "", CapturePose(skeleton)});
        // 14 frames have 13 gaps, so the first shows the start and the last the end. An animation
        // of 1.3 seconds is sampled every 0.1.
        PlayFor(skeleton, animation.duration / (STRIP_FRAMES - 1));
    }
}

} // namespace

void WriteFrameStrips(std::span<const std::string> arguments) {
    const Rig rig = ReadRig(arguments[0]);
    const std::vector<Skin> skins = Combinations(rig, arguments[1]);
    std::vector<Frame> frames;
    // The patterns lie between the two leading arguments and the file: of five arguments, those at
    // 2 and 3. At least three arguments are needed, or the length wraps.
    for (const std::string& pattern : arguments.subspan(2, arguments.size() - 3)) {
        const std::size_t before = frames.size();
        for (const engine::Animation& animation : rig.animations) {
            if (pattern == "all" || Matches(pattern, animation.name)) {
                // Where several combinations of skins match, the rows take turns.
                AddStrip(frames, rig, skins[frames.size() / STRIP_FRAMES % skins.size()], animation);
            }
        }
        if (frames.size() == before) {
            throw SourceError(rig.name, "has no animation " + pattern);
        }
    }
    FrameSheet(std::move(frames)).Write(arguments.back(), STRIP_FRAMES);
}

void WriteSkinSheet(std::span<const std::string> arguments) {
    const Rig rig = ReadRig(arguments[0]);
    std::vector<Frame> frames;
    for (const Skin& skin : Combinations(rig, arguments[1])) {
        Skeleton skeleton(rig);
        skeleton.SetSkin(skin);
        if (arguments.size() > 3) {
            // With an animation given, the pose is taken a third of the way through it.
            PlayFor(skeleton, skeleton.Tracks().Play(0, arguments[2], false).Duration() / 3);
        }
        frames.push_back({skin.name, CapturePose(skeleton)});
    }
    // Makes the grid wider than it is high: 20 figures give the root of 32, rounded up to 6
    // columns, in 4 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames.size()) * 1.6)));
    FrameSheet(std::move(frames)).Write(arguments.back(), columns);
}

} // namespace bake
