#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace engine {

/// Plays and draws a rig at its node, in the world or on a canvas. Its time runs while its node is active, seen or
/// not; out of sight it is posed only a few times a second.
class SkeletonRenderer : public Renderer {
public:
    struct Definition {
        std::string rig;
        std::string skin{};
        /// Loops on track 0 from the start.
        std::string animation{};
        /// On a canvas one art unit is one unit of the node; in the world it takes 100.
        bool onCanvas = false;
    };

    explicit SkeletonRenderer(const Definition& definition);
    explicit SkeletonRenderer(std::string_view rig) : SkeletonRenderer(Definition{std::string(rig)}) {}

    const Rig& GetRig() const { return _skeleton.GetRig(); }
    AnimationState& Tracks() { return _skeleton.Tracks(); }
    const AnimationState& Tracks() const { return _skeleton.Tracks(); }
    /// In seconds; 0 for an animation that the rig lacks.
    float DurationOf(std::string_view animation) const;

    const Skin& GetSkin() const { return _skeleton.GetSkin(); }
    /// Wears a copy of the skin.
    void SetSkin(const Skin& skin);
    /// Wears one of the rig's own skins; an unknown name is logged and changes nothing.
    void SetSkin(std::string_view name);
    /// Shows any sprite in place of a picture, until the skin changes.
    void ReplacePicture(std::string_view picture, Sprite sprite);
    void SetSlotVisible(std::string_view slot, bool visible);
    /// Shows hidden slots again and stills the trailing bones. What no animation keys is in its setup pose anyway.
    void SetToSetupPose() { _skeleton.SetToSetupPose(); }
    void SetSlotsToSetupPose() { _skeleton.SetSlotsToSetupPose(); }

    /// The bone as it is posed now, in the node's space. An unknown name is logged and gives the root.
    Placement BonePlacement(std::string_view bone);
    Vec3 BoneWorldPosition(std::string_view bone);

    std::optional<Bounds> LocalBounds() const override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Emit(DrawList& list) override;

private:
    const Sprite& SpriteOf(int picture) const;

    // Posing and looking sprites up are put off until somebody needs them, which may be a const query.
    mutable Skeleton _skeleton;
    mutable std::vector<std::optional<Sprite>> _sprites;
    mutable std::optional<Bounds> _bounds;
    mutable float _boundsAge = 0;
    float _nodeUnitsPerArtUnit;
    std::optional<Vec3> _lastPosition;
};

} // namespace engine
