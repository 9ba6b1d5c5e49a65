#include "game/foundation/map/areas/map_area_base.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"

namespace lumbrook::map {
namespace {

using namespace engine;

constexpr Seconds SCALE_ANIMATION_TIME = 0.2f;
constexpr float SCALE_MULTIPLIER = 1.1f;
/// A finger that slides more pixels than this was panning, not tapping.
constexpr float DRAG_SENSITIVITY = 30;

} // namespace

void MapAreaBase::Init() {
    const HubAreaType area = AreaType();
    _progress.emplace(CharactersData::Of(area).CharacterTypes(), area);
    _parts.progressBar->Init(*_progress, area);
    if (_parts.progressBar->TryUpdateMilestones(true)) {
        _parts.progressBar->Show(0);
    }
    ShowHouse();
    _parts.areaCompleteObject->SetActive(PlayerData().IsAreaComplete(area));
    for (const auto& [type, renderer] : _parts.toyData) {
        renderer->SetEnabled(SavedDataManager::Instance().SpecificHubDataManager(area).IsToyUnlocked(type));
    }
}

void MapAreaBase::ShowHouse() const {
    // Locked spots are saved too, from the first visit on, but their part of the house is not built yet.
    const auto built = std::ranges::count_if(
        SavedDataManager::Instance().SpecificCharsDataManager(AreaType()).CapsuleSpots(),
        [](const CapsuleSpotData& spot) { return spot.capsuleSpotState != CapsuleSpotState::Locked; });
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
    _scaleTween.OnComplete([this] { ScaleDown(); });
    Click.Raise(AreaType());
}

bool MapAreaBase::SwipedOnArea(Vec2 position) const {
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
    _scaleTween.Kill();
    _scaleTween = tween::Scale(*_parts.pivot, SCALE_MULTIPLIER, SCALE_ANIMATION_TIME).SetEase(Ease::InOutSine);
}

void MapAreaBase::ScaleDown() {
    _scaleTween.Kill();
    _scaleTween = tween::Scale(*_parts.pivot, 1, SCALE_ANIMATION_TIME / 2).SetEase(Ease::InSine);
}

} // namespace lumbrook::map
