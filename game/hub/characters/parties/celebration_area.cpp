/*
 * Keeps the dance spots of one celebration: a ring laid out on an ellipse around the node, and an
 * optional seat held as a copy. Callers get pointers into both, so the ring must not grow while a
 * spot is in use.
 */
#include "game/hub/characters/parties/celebration_area.hpp"

#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::hub {

using namespace engine;

void CelebrationArea::InitCelebrationSpots() {
    float angle = 0;
    for (const SpotPositionOffset& row : _definition.positionOffsets) {
        // Angles add up along the rows: 0, 45 and 45 put the spots at 0, 45 and 90 degrees.
        angle += row.angle;
        _predefinedSpots.emplace_back(GetPositionOnEllipse(row.position, angle), false);
    }
}

std::vector<Spot*> CelebrationArea::GetFreeCelebrationSpots() {
    std::vector<Spot*> free;
    for (Spot& spot : _predefinedSpots) {
        if (!spot.IsOccupied()) {
            free.push_back(&spot);
        }
    }
    return free;
}

void CelebrationArea::SetCustomSpot(const Spot& spot) {
    // Whoever still sits on the last party's ball moves over to the new one.
    CharControllerBase* sitter = _customSpot ? _customSpot->CharController() : nullptr;
    // The assignment overwrites the occupant too, which is why the sitter is read first.
    _customSpot = spot;
    _customSpot->SetOccupiedBy(sitter);
}

Vec3 CelebrationArea::GetPositionOnEllipse(Vec3 offset, float angle) const {
    const Vec3 center = GetNode().Position() + offset + Vec3(Offset().x, 0, Offset().y);
    return MathHelper::GetPosOnEllipse(center, _definition.spotRadiusX, _definition.spotRadiusY, angle);
}

bool CelebrationArea::IsResetDelayed() const {
    return _definition.stateResetDelay > MathHelper::DEFAULT_FLOAT_PRECISION;
}

} // namespace lumbrook::hub
