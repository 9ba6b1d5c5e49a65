/*
 * Shows an area's saved progress on its tile and turns pointer events into area events. `Init` has
 * to come first: until then the tile does not count as unlocked and its pivot does not scale. A
 * press raises `AreaTouch` and swells the tile, and the click that follows is either dropped as a
 * swipe or raised as `Click`. The input lock silences all three handlers, and one tween at a time
 * owns the pivot's scale.
 */
#include "game/foundation/map/areas/map_area_base.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"

namespace lumbrook::map {
namespace {

using namespace engine;

} // namespace

const std::vector<PombleType>& MapAreaData::AreaPombles() const {
    return charactersData->CharacterTypes();
}

void MapAreaBase::Init(const MapAreaData&, const IMergeProgressData& progress) {
    const HubAreaType area = AreaType();
    _parts.progressBar->Init(progress, area);
    if (_parts.progressBar->TryUpdateMilestones(true)) {
        _parts.progressBar->Show(0);
    }
    _isUnlocked = true;
    for (SpriteRenderer* renderer : {_parts.mainRenderer, _parts.houseRenderer}) {
        renderer->SetColor(colors::WHITE);
    }
    for (const ToyDisplayData& toy : _parts.toyData) {
        toy.renderer->SetColor(colors::WHITE);
    }
    for (SpriteRenderer* renderer : _parts.hideableRenderers) {
        renderer->SetEnabled(false);
    }
    ShowHouse();
    _parts.areaCompleteObject->SetActive(PlayerData().IsAreaComplete(area));
    for (const auto& [type, renderer] : _parts.toyData) {
        if (SavedDataManager::Instance().SpecificHubDataManager(area).IsToyUnlocked(type)) {
            renderer->SetEnabled(true);
        }
    }
}

void MapAreaBase::ShowHouse() const {
    if (_parts.houseUpgradeImages.empty()) {
        return;
    }
    // Every spot of a visited area has a record, bought or still locked, so counting the records would show the
    // finished house on the first visit. Only the spots that are bought count.
    const auto built = std::ranges::count_if(
        SavedDataManager::Instance().SpecificCharsDataManager(AreaType()).CapsuleSpots(),
        [](const CapsuleSpotData& spot) { return spot.CapsuleSpotState() != CapsuleSpotState::Locked; });
    // At least the first picture and at most the last: with five pictures, 0 or 1 bought spots
    // give index 0, 3 give index 2 and 7 give index 4. The early return above keeps the upper
    // limit from falling below 1.
    const auto picture = Clamp(built, 1, std::ssize(_parts.houseUpgradeImages)) - 1;
    _parts.houseRenderer->SetSprite(_parts.houseUpgradeImages.at(static_cast<std::size_t>(picture)));
}

void MapAreaBase::OnPointerDown(const ui::PointerEvent& event) {
    if (_inputLocked || !event.pressHit.IsValid()) {
        return;
    }
    _areaTouchPosition = event.position;
    AreaTouch.Raise(AreaType());
    ScaleUp();
}

void MapAreaBase::OnPointerClick(const ui::PointerEvent& event) {
    if (_inputLocked || !event.pressHit.IsValid()) {
        return;
    }
    if (SwipedOnArea(event.position)) {
        ScaleDown();
        return;
    }
    ScaleUp();
    // `Click` may lock this tile, as `MapController` does, and `OnPointerExit` then does nothing.
    // Shrinking from the tween's end does not depend on that event.
    _scaleTween.OnComplete([this] { ScaleDown(); });
    Click.Raise(AreaType());
}

bool MapAreaBase::SwipedOnArea(Vec2 position) const {
    // Each axis is judged alone: a slide of 25 by 25 pixels is still a tap, one of 31 by 0 is not.
    const Vec2 slide = glm::abs(position - _areaTouchPosition);
    return slide.x > DRAG_SENSITIVITY || slide.y > DRAG_SENSITIVITY;
}

void MapAreaBase::OnPointerExit(const ui::PointerEvent&) {
    if (!_inputLocked) {
        AreaRelease.Raise(AreaType());
        ScaleDown();
    }
}

void MapAreaBase::ScaleUp() {
    if (!_isUnlocked) {
        return;
    }
    // The running tween must go first, or both would write the same scale.
    _scaleTween.Kill();
    _scaleTween = tween::Scale(*_parts.pivot, SCALE_MULTIPLIER, SCALE_ANIMATION_TIME).SetEase(Ease::InOutSine);
}

void MapAreaBase::ScaleDown() {
    if (!_isUnlocked) {
        return;
    }
    _scaleTween.Kill();
    _scaleTween = tween::Scale(*_parts.pivot, 1, SCALE_ANIMATION_TIME / 2).SetEase(Ease::InSine);
}

} // namespace lumbrook::map
