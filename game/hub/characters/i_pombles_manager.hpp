#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <vector>

namespace engine {
class Component;
}

namespace lumbrook::hub {

class CharControllerBase;
class IRenderer;
class OccupiableObject;

enum class MergeResult { AdultSpawned, BlobSpawned, ActivatedParty };

/// Character objects are pooled and live as long as the scene, so plain pointers to them never dangle.
using PombleList = std::vector<CharControllerBase*>;

class IPomblesHolder {
public:
    virtual ~IPomblesHolder() = default;

    /// The live characters. Hatches and merges change the list, so walk a copy across either.
    virtual const PombleList& Pombles() const = 0;
};

class IRenderersHolder {
public:
    virtual ~IRenderersHolder() = default;

    virtual std::vector<IRenderer*> Renderers() const = 0;
};

/// What toys and behaviours may ask of an area's characters.
class IPomblesManager : public IPomblesHolder {
public:
    virtual engine::Component& SceneComponent() = 0;
    virtual bool IsAllAdultsUnlocked() const = 0;
    virtual void SetAllAdultsUnlocked(bool isUnlocked) = 0;
    virtual float MaxPosZ() const = 0;

    /// These two put a live character in a place at once and reserve the cell for it. Any other is left alone.
    virtual std::optional<engine::Vec3> SetPombleWalkTargetPos(CharControllerBase& character, engine::Vec2i cell) = 0;
    virtual void SetPombleWalkTargetPos(CharControllerBase& character, engine::Vec3 position) = 0;
    virtual engine::Vec3 GetRandomNonRestrictedOffscreenGridPosition() const = 0;
    /// Sends those who stand before the object running to either side.
    virtual void ClearPomblesFromOccupiableObject(const OccupiableObject& object) = 0;
};

} // namespace lumbrook::hub
