#pragma once

#include "game/hub/characters/parties/spot.hpp"

#include <optional>

namespace lumbrook::hub {

enum class CelebrationType { ClawReward, Party };

struct SpotPositionOffset {
    engine::Vec3 position{0};
    /// Degrees on from the spot before.
    float angle = 0;
};

/// A ring of dance spots, and the circle from which dancers are called to it.
class CelebrationArea final : public engine::Component {
public:
    struct Definition {
        CelebrationType type = CelebrationType::ClawReward;
        bool applyCustomSkins = false;
        /// Around the node, and also the longest walk to a spot.
        float detectionRadius = 0;
        /// The ring's centre from the node, as (x, z).
        engine::Vec2 offset{0};
        float spotRadiusX = 0;
        float spotRadiusY = 0;
        std::vector<SpotPositionOffset> positionOffsets{};
        engine::Seconds stateResetDelay = 0;
    };

    explicit CelebrationArea(Definition definition) : _definition(std::move(definition)) {}

    /// Once, when the node stands in its place.
    void InitCelebrationSpots();
    std::vector<Spot>& Spots() { return _predefinedSpots; }
    std::vector<Spot*> GetFreeCelebrationSpots();
    /// The seat on the disco ball. The area keeps its own copy, which outlives the ball.
    Spot* CustomSpot() { return _customSpot ? &*_customSpot : nullptr; }
    void SetCustomSpot(const Spot& spot);
    engine::Vec3 GetPositionOnEllipse(engine::Vec3 offset, float angle) const;

    CelebrationType Type() const { return _definition.type; }
    engine::Vec2 Offset() const { return _definition.offset; }
    bool IsCustomSkinApplied() const { return _definition.applyCustomSkins; }
    float DetectionRadius() const { return _definition.detectionRadius; }
    /// How long the dancers go on after the celebration's end.
    engine::Seconds StateResetDelay() const { return _definition.stateResetDelay; }
    void SetResetDelay(engine::Seconds delay) { _definition.stateResetDelay = delay; }
    bool IsResetDelayed() const;

private:
    Definition _definition;
    std::vector<Spot> _predefinedSpots;
    std::optional<Spot> _customSpot;
};

} // namespace lumbrook::hub
