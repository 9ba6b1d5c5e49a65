/*
 * Turns short descriptions of scenery into sprite nodes under one "Scenery" node. The public
 * methods choose where a piece goes, flat on the ground, upright or in a distant layer, and in
 * which sorting order; Add then creates the sprite and SetInMotion starts its endless tweens.
 * Pieces that share a parent get small depth steps by their order of creation, so callers control
 * what covers what by the order of their calls.
 */
#include "game/hub/world/scenery/scenery_painter.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// What the widest window sees of the backdrop from the ends of the camera's range, and a little more.
constexpr float HALF_WIDTH = 30;
// Width and length of one floor sprite. Floor repeats it by the width and stretches the length.
constexpr Vec2 FLOOR_TILE{6, 7.6F};
/// Each piece is this much nearer than the one before it.
constexpr float PIECE_SPACING = 0.0005F;
// Distances of layers are multiples of the way from the eye to the backdrop, which itself is at 1.
constexpr float SKY_DISTANCE = 6;
constexpr float CLOUD_DISTANCE = 3;

// One step lasts the tween's own time, so a full cycle there and back takes twice as long.
Tween ThereAndBack(const Tween& tween) {
    return tween.SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

// Expects the node's final position and scale, since it takes both as the base of the motion. The
// motions are independent and can be combined; neutral values, such as a drift of 0 or an alpha of
// 1, start no tween.
void SetInMotion(SpriteRenderer& renderer, const IdleMotion& motion) {
    Node& node = renderer.GetNode();
    if (motion.drift != Vec2(0)) {
        const Vec3 middle = node.LocalPosition();
        // The given place is the middle of the way, so the node first moves to one end. At -9 with
        // a drift of 1.6 it travels between -10.6 and -7.4.
        node.SetLocalPosition(middle - Vec3(motion.drift, 0));
        const Tween drift = ThereAndBack(tween::LocalMove(node, middle + Vec3(motion.drift, 0), motion.time));
        if (motion.turnsRound) {
            drift.OnStepComplete([&renderer] { renderer.SetFlipX(!renderer.FlipX()); });
        }
    }
    if (motion.swingDegrees != 0) {
        node.SetLocalAngle(-motion.swingDegrees);
        ThereAndBack(tween::LocalRotate(node, {0, 0, motion.swingDegrees}, motion.time));
    }
    if (motion.spins) {
        // Turning by a full circle at constant speed ends where it began, so the restart of the
        // loop can't be seen. Any other easing would make it falter once a turn.
        tween::LocalRotate(node, {0, 0, -360}, motion.time, tween::Turn::By)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    }
    if (motion.squeeze != Vec2(1)) {
        // Wings beat far faster than their owner travels.
        const Seconds beat = motion.drift == Vec2(0) ? motion.time : motion.time / 30;
        ThereAndBack(tween::Scale(node, node.LocalScale() * Vec3(motion.squeeze, 1), beat));
    }
    if (motion.alpha != 1) {
        ThereAndBack(tween::Fade(renderer, motion.alpha, motion.time));
    }
}

// Makes everything below the node sort as one unit with the given order. Returning the same node
// lets the call wrap the one that creates it.
Node& Grouped(Node& node, int order) {
    node.Add<SortingGroup>(order);
    return node;
}

} // namespace

SceneryPainter::SceneryPainter(Node& parent, std::string_view folder)
    : _root(parent.AddChild("Scenery")), _folder(folder) {}

void SceneryPainter::Floor(float beyond) {
    Node& floor = Grouped(stage::Lay(_root, "Floor", {0, 0, stage::BACKDROP_Z + beyond}), stage::GROUND_ORDER);
    // Stretches the floor to make up for starting farther back: with 0.7 beyond, a length of 7.6
    // becomes 8.3.
    floor.SetLocalScale({1, 1 + beyond / FLOOR_TILE.y, 1});
    Tile(floor, {.sprite = "floor"}, FLOOR_TILE.x);
}

// Each piece gets a node and a sorting group of its own. Its place is already in that node's
// position, hence the zero offset passed to Add.
void SceneryPainter::Lay(Pieces pieces) {
    for (const SceneryPiece& piece : pieces) {
        Add(Grouped(stage::Lay(_root, "Lying", stage::OnGround(piece.at)), stage::RUG_ORDER), piece, {0, 0});
    }
}

void SceneryPainter::Stand(Pieces pieces) {
    for (const SceneryPiece& piece : pieces) {
        // Without a sorting group, unlike the other methods, so these pieces aren't held to one of
        // the fixed background orders.
        Add(stage::Stand(_root, "Standing", stage::OnGround(piece.at)), piece, {0, 0});
    }
}

void SceneryPainter::StandBack(Vec2 place, Pieces pieces) {
    // All the pieces form one group, and their positions are relative to the place. The order just
    // below the shadows lets shadows fall over them.
    Put(Grouped(stage::Stand(_root, "Standing", stage::OnGround(place)), stage::SHADOW_ORDER - 1), pieces);
}

// Moves the layer along the line from the eye through the backdrop's foot and enlarges it by the
// same factor. Seen from x = 0, a piece thus appears at the spot and size it would have on the
// backdrop, however far away it is. The interpolation must be unclamped, since distances above 1
// lie past its end.
Node& SceneryPainter::Layer(std::string_view name, float distance) {
    const Vec3 eye{0, stage::CAMERA_HEIGHT, stage::CAMERA_Z};
    Node& layer = stage::Stand(_root, name, LerpUnclamped(eye, {0, 0, stage::BACKDROP_Z}, distance));
    layer.SetLocalScale(distance);
    return Grouped(layer, distance > 1 ? stage::SKY_ORDER : stage::BACKDROP_ORDER);
}

void SceneryPainter::Tile(Node& layer, const SceneryPiece& tile, float period) {
    // Rounds up so that the copies reach at least HALF_WIDTH to each side: a period of 8 gives 4
    // per side, at offsets from -32 to 24. The period must be greater than zero.
    const int perSide = CeilToInt(HALF_WIDTH / period);
    for (int index = -perSide; index < perSide; ++index) {
        Add(layer, tile, tile.at + Vec2(period * static_cast<float>(index), 0));
    }
}

void SceneryPainter::Put(Node& layer, Pieces pieces) {
    for (const SceneryPiece& piece : pieces) {
        Add(layer, piece, piece.at);
    }
}

void SceneryPainter::OpenSky(Vec2 sun) {
    Node& sky = Layer("Sky", SKY_DISTANCE);
    Tile(sky, {.sprite = "daylight"}, 12);
    // The rays come first, so the disc covers their centre.
    Put(sky, {{.sprite = "hub/props/sun_rays", .at = sun, .motion = {.time = 40, .spins = true}},
              {.sprite = "hub/props/sun", .at = sun, .motion = {.time = 3, .swingDegrees = 6}}});

    constexpr std::string_view BIG = "hub/props/cloud_big";
    constexpr std::string_view SMALL = "hub/props/cloud_small";
    // Nearer than the sun, so clouds can pass in front of it. Their times all differ, which keeps
    // them from moving in step.
    Put(Layer("Clouds", CLOUD_DISTANCE),
        {{.sprite = BIG, .at = {-14, 3.7F}, .motion = {.time = 23, .drift = {0.9F, 0}}},
         {.sprite = SMALL, .at = {-9.5F, 4.2F}, .motion = {.time = 17, .drift = {-0.8F, 0}}},
         {.sprite = BIG, .at = {-4.2F, 3.9F}, .scale = -0.8F, .motion = {.time = 29, .drift = {1.1F, 0}}},
         {.sprite = SMALL, .at = {-0.5F, 4.1F}, .motion = {.time = 19, .drift = {0.9F, 0}}},
         {.sprite = SMALL, .at = {4.4F, 3.2F}, .scale = -0.8F, .motion = {.time = 21, .drift = {-0.7F, 0}}},
         {.sprite = BIG, .at = {9.6F, 3.8F}, .motion = {.time = 27, .drift = {-1, 0}}},
         {.sprite = SMALL, .at = {14.5F, 3.3F}, .motion = {.time = 18, .drift = {0.8F, 0}}}});
}

void SceneryPainter::Add(Node& parent, const SceneryPiece& piece, Vec2 at) {
    // A name with a slash is a full path and is used as it is; others get the painter's folder, so
    // "sea" becomes "hub/beach/sea". The node is named after the last part.
    const bool hasFolder = piece.sprite.find('/') != std::string_view::npos;
    const std::string sprite = hasFolder ? std::string(piece.sprite) : _folder + "/" + std::string(piece.sprite);
    // Counted before the sprite is added: the first child gets 0, the eleventh -0.005. The steps
    // go on across several calls for the same parent.
    const float depth = -PIECE_SPACING * static_cast<float>(parent.ChildCount());
    SpriteRenderer& renderer = AddSprite(parent, sprite.substr(sprite.rfind('/') + 1),
                                         {.sprite = sprite, .flipX = piece.scale < 0}, Vec3(at, depth));
    // The sign of the scale has already become the flip, so only its size is left.
    renderer.GetNode().SetLocalScale(std::abs(piece.scale));
    if (piece.wind > 0) {
        // The world position shifts the phase, so plants at different x don't sway together.
        renderer.SetWind(Wind{.strength = piece.wind, .speed = 1.4F, .timeOffset = renderer.GetNode().Position().x});
    }
    // Comes last because the motion starts from the position and scale set above.
    SetInMotion(renderer, piece.motion);
}

} // namespace lumbrook::hub
