#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

namespace engine {
class SkeletonRenderer;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace lumbrook::hub {

struct FoodItemsData;

/// The picture of one reward, which sits in a container and then flies out of it.
class BoxItem : public engine::Component {
public:
    /// It starts in its container, hidden.
    BoxItem(engine::Node& trailParticles, int sortingOrder);

    /// Takes it out of the container, to fly above the world with its trail.
    void Detach();
    void EnableTrail();
    void ResetParent();

private:
    engine::Node& _trailParticles;
    engine::Node& _initialParent;
    engine::SortingGroup& _sorting;
    int _initialOrder;
};

class BoxCapsule final : public BoxItem {
public:
    BoxCapsule(engine::Node& trailParticles, int sortingOrder, engine::SkeletonRenderer& skeleton)
        : BoxItem(trailParticles, sortingOrder), _skeleton(skeleton) {}

    void Init(PombleType type);
    PombleType Type() const { return _type; }

private:
    engine::SkeletonRenderer& _skeleton;
    PombleType _type{};
};

class BoxFood final : public BoxItem {
public:
    BoxFood(engine::Node& trailParticles, int sortingOrder, engine::SpriteRenderer& spriteRenderer)
        : BoxItem(trailParticles, sortingOrder), _spriteRenderer(spriteRenderer) {}

    void Init(FoodTypes type, const FoodItemsData& foodItemsData);
    FoodTypes Type() const { return _type; }

private:
    engine::SpriteRenderer& _spriteRenderer;
    FoodTypes _type{};
};

} // namespace lumbrook::hub
