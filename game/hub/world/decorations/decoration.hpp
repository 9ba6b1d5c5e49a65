#pragma once

#include "engine/core/enum_names.hpp"
#include "game/hub/world/decorations/decoration_animator_base.hpp"
#include "game/hub/world/objects/rendered_object_base.hpp"

#include <string_view>

namespace lumbrook::hub {

/// The first five belong to the first five kinds of an area, in this order.
ENGINE_ENUM(DecorationType, Flags, Balloon, Ball, Cloud, BubbleMaker, DiscoBall);

/// An ornament of a hub area. It cannot be touched.
class Decoration final : public RenderedObjectBase {
public:
    static constexpr engine::Seconds APPEAR_ANIMATION_TIME = 0.45F;

    /// `fxSpawnPoint` is local. The pivot hides a queued decoration; it should be the node that the animator pops
    /// up, or the decoration stays hidden.
    Decoration(DecorationType type, engine::Node& pivot, DecorationAnimatorBase& animator, engine::Vec3 fxSpawnPoint)
        : _type(type), pivot(pivot), _animator(animator), _fxSpawnPoint(fxSpawnPoint) {}

    DecorationType Type() const { return _type; }
    engine::Vec3 FXSpawnPosition() const { return GetNode().LocalToWorld(_fxSpawnPoint); }
    void SetScale(engine::Vec3 scale) { pivot.SetLocalScale(scale); }
    void PlayAppearAnimation() { _animator.PlayAppearAnimation(); }
    template <class TAnimator>
    TAnimator* GetAnimatorOfType() const {
        return dynamic_cast<TAnimator*>(&_animator);
    }

private:
    DecorationType _type;
    engine::Node& pivot;
    DecorationAnimatorBase& _animator;
    engine::Vec3 _fxSpawnPoint;
};

/// Puts up a single decoration, which the caller may destroy again.
class IDecorationSpawner {
public:
    virtual ~IDecorationSpawner() = default;

    /// By the name of its template. With `isSequenceShown` it pops up with an effect; otherwise the caller plays its
    /// appearance.
    virtual Decoration& SpawnDecoration(std::string_view prefabName, engine::Vec3 position, bool isSequenceShown) = 0;
};

} // namespace lumbrook::hub
