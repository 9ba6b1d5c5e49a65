/*
 * Connects a skeleton to a scene node: it queues the skeleton's time step in OnUpdate, passes on
 * the node's own movement in OnLateUpdate, and turns the posed pieces into sprites in Emit. Names
 * are resolved to indices here, because the skeleton itself works only with numbers. Sprites and
 * bounds are cached and filled on demand, and a change of skin throws both away. Matrices from the
 * skeleton are in art units and are scaled to node units on the way out.
 */
#include "engine/skeleton/skeleton_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_phase.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

// Seconds for which computed bounds are reused. With frames of 0.04 s the age reaches 0.16 on the
// fourth update, and the next query poses the rig again.
constexpr float BOUNDS_LIFE = 0.15f;
/// A longer move within one frame, in art units, is a change of place that nothing should trail behind.
constexpr float LONGEST_CARRY = 120;

} // namespace

// GetRig reads through _skeleton, so _skeleton must stay declared before _sprites. Each picture
// starts with an empty entry, meaning not looked up yet.
SkeletonRenderer::SkeletonRenderer(const Definition& definition)
    : _skeleton(Rig::Load(definition.rig)), _sprites(GetRig().pictures.size()),
      _nodeUnitsPerArtUnit(definition.onCanvas ? 1 : 1 / ART_UNITS_PER_WORLD_UNIT) {
    if (!definition.skin.empty()) {
        SetSkin(definition.skin);
    }
    if (!definition.animation.empty()) {
        Tracks().Play(0, definition.animation, true);
    }
}

float SkeletonRenderer::DurationOf(std::string_view animation) const {
    const Animation* found = GetRig().FindAnimation(animation);
    return found ? found->duration : 0;
}

void SkeletonRenderer::SetSkin(const Skin& skin) {
    _skeleton.SetSkin(skin);
    // This also drops the sprites set by ReplacePicture, as they share the cache.
    _sprites.assign(_sprites.size(), std::nullopt);
    _bounds.reset();
}

void SkeletonRenderer::SetSkin(std::string_view name) {
    if (const Skin* skin = GetRig().FindSkin(name)) {
        SetSkin(*skin);
    } else {
        Log::Error("The rig {} has no skin {}", GetRig().name, name);
    }
}

void SkeletonRenderer::ReplacePicture(std::string_view picture, Sprite sprite) {
    if (const int id = GetRig().FindPicture(picture); id != Rig::NONE) {
        _sprites[id] = std::move(sprite);
    } else {
        Log::Error("The rig {} has no picture {}", GetRig().name, picture);
    }
}

void SkeletonRenderer::SetSlotVisible(std::string_view slot, bool visible) {
    if (const int index = GetRig().FindSlot(slot); index != Rig::NONE) {
        _skeleton.SetSlotVisible(index, visible);
    } else {
        Log::Error("The rig {} has no slot {}", GetRig().name, slot);
    }
}

Placement SkeletonRenderer::BonePlacement(std::string_view bone) {
    const int index = GetRig().FindBone(bone);
    if (index == Rig::NONE) {
        Log::Error("The rig {} has no bone {}", GetRig().name, bone);
    }
    const glm::mat3& matrix = _skeleton.BoneMatrix(std::max(index, 0));
    // The columns are the bone's x axis, y axis and origin. An x axis of (0, 2) gives a rotation
    // of 90 and a scale.x of 2. Lengths are never negative and skew stays 0, so a mirrored or
    // skewed bone is not described in full.
    return {.position = Vec2(matrix[2]) * _nodeUnitsPerArtUnit,
            .rotation = glm::degrees(std::atan2(matrix[0].y, matrix[0].x)),
            .scale = {glm::length(matrix[0]), glm::length(matrix[1])}};
}

Vec3 SkeletonRenderer::BoneWorldPosition(std::string_view bone) {
    return GetNode().LocalToWorld(Vec3(BonePlacement(bone).position, 0));
}

std::optional<Bounds> SkeletonRenderer::LocalBounds() const {
    if (_bounds && _boundsAge < BOUNDS_LIFE) {
        return _bounds;
    }
    _bounds.reset();
    _boundsAge = 0;
    for (const Skeleton::Piece& piece : _skeleton.Pieces()) {
        const Sprite& sprite = SpriteOf(piece.picture);
        const Vec2 min = sprite.Min();
        const Vec2 max = sprite.Max();
        // All four corners are needed, since a rotated piece can reach furthest with any of them.
        for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
            const Vec3 point(Vec2(piece.matrix * Vec3(corner, 1)) * _nodeUnitsPerArtUnit, 0);
            // The first point seeds the box, so the node's origin is not included by accident.
            _bounds = _bounds.value_or(Bounds{point, point});
            _bounds->Include(point);
        }
    }
    // With no pieces _bounds stays empty, so the next query tries again instead of waiting for the
    // age to run out.
    return _bounds.value_or(Bounds{});
}

void SkeletonRenderer::OnUpdate() {
    _boundsAge += Time::Delta();
    SkeletonPhase::AdvanceThisFrame(*this, _skeleton);
}

void SkeletonRenderer::OnLateUpdate() {
    const Vec3 position = GetNode().Position();
    // On the first call there is no earlier position, so before equals position and nothing is
    // carried.
    const Vec3 before = std::exchange(_lastPosition, position).value_or(position);
    if (before != position) {
        // The old position seen from the node's new place points backwards, hence the minus. An
        // unrotated, unscaled node in the world that moves 0.5 to the right sees it at -0.5, and
        // -0.5 / -0.01 gives 50 art units. A move of 2 would give 200 and be skipped.
        const Vec2 distance = Vec2(GetNode().WorldToLocal(before)) / -_nodeUnitsPerArtUnit;
        if (glm::length(distance) < LONGEST_CARRY) {
            _skeleton.Carry(distance);
        }
    }
}

void SkeletonRenderer::Emit(DrawList& list) {
    // Axes and positions scale differently: in the world the factors are 1 and 0.01, on a canvas
    // 100 and 1.
    const float axisScale = _nodeUnitsPerArtUnit * ART_UNITS_PER_WORLD_UNIT;
    for (const Skeleton::Piece& piece : _skeleton.Pieces()) {
        if (const Sprite& sprite = SpriteOf(piece.picture)) {
            list.AddSprite(sprite, Vec3(Vec2(piece.matrix[2]) * _nodeUnitsPerArtUnit, 0), piece.matrix[0] * axisScale,
                           piece.matrix[1] * axisScale, piece.color, piece.additive ? Blend::Additive : Blend::Normal);
        }
    }
}

// Looks a sprite up once and remembers the result. A miss is stored as an empty Sprite, which
// differs from no entry, so the name is not searched again; Emit skips such pictures.
const Sprite& SkeletonRenderer::SpriteOf(int picture) const {
    std::optional<Sprite>& sprite = _sprites[picture];
    if (!sprite) {
        // A picture that only other skins define has no sprite of its own name.
        const std::string& name = _skeleton.AttachmentOf(picture).sprite;
        sprite = Sprite::Exists(name) ? Sprite(name) : Sprite();
    }
    return *sprite;
}

} // namespace engine
