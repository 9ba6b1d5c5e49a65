#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"

namespace engine {
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace lumbrook::hub {

class CapsuleSpineAnimator;
struct FoodData;

/// The picture of one reward, which sits in a container and then flies out of it.
class BoxItem : public engine::Component {
public:
    /// It starts in its container, hidden.
    BoxItem(engine::Node& trailParticles, int sortingOrder);

    /// Remembers where it sits now as its place in the container and hides its trail.
    virtual void Init();
    virtual void EnableTrail();
    /// Puts it back into its place in the container.
    virtual void ResetParent();
    /// Takes it out of the container, to fly above the world with its trail.
    void Detach();

private:
    engine::Node& _trailParticles;
    engine::Node* _initialParent;
    engine::SortingGroup& _sorting;
    int _initialOrder;
};

class BoxCapsule final : public BoxItem {
public:
    BoxCapsule(engine::Node& trailParticles, int sortingOrder, CapsuleSpineAnimator& animator)
        : BoxItem(trailParticles, sortingOrder), animator(animator) {}

    /// Every capsule in a container wears the home look of its kind, whatever the area.
    void Init(lumbrook::PombleType type, hub::RewardContainerType containerType);
    lumbrook::PombleType PombleType() const { return _pombleType; }
    /// Which container it came from, which decides its hatch timer.
    hub::RewardContainerType RewardContainerType() const { return _rewardContainerType; }

    CapsuleSpineAnimator& animator;

private:
    lumbrook::PombleType _pombleType{};
    hub::RewardContainerType _rewardContainerType{};
};

class BoxFood final : public BoxItem {
public:
    BoxFood(engine::Node& trailParticles, int sortingOrder, engine::SpriteRenderer& spriteRenderer)
        : BoxItem(trailParticles, sortingOrder), _spriteRenderer(spriteRenderer) {}

    /// Shows the food of the catalogue's `entry`.
    void Init(const FoodData& entry);
    FoodTypes FoodType() const { return _foodType; }

private:
    engine::SpriteRenderer& _spriteRenderer;
    FoodTypes _foodType{};
};

} // namespace lumbrook::hub
