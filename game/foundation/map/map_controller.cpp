/*
 * Connects the tiles, the camera, the touch input and the tutorials of the map. `OnActivate` makes
 * the camera controller and subscribes to the tiles; `OnFirstRun` then relies on that controller,
 * initialises the tiles and keeps them locked until the screen is uncovered. Each update fades the
 * tiles by the camera's position and then pans with the finger. A tap on a tile locks them all,
 * sends the camera there and loads the area's scene.
 */
#include "game/foundation/map/map_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/map/areas/map_area_base.hpp"
#include "game/foundation/shared/input_helper.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/ui/hints/hint_map.hpp"
#include "game/foundation/utils/enum_converter.hpp"

namespace lumbrook::map {
namespace {

using namespace engine;

} // namespace

MapController::MapController(Definition fitting, std::vector<MapAreaData> areasData, std::vector<MapAreaBase*> mapAreas,
                             HintMap& hint)
    : AspectRatioManager(std::move(fitting)), _areasData(std::move(areasData)), _mapAreas(std::move(mapAreas)),
      _hint(hint) {}

MapController::~MapController() = default;

void MapController::OnActivate() {
    if (!_cameraController) {
        _cameraController.emplace(MainCamera(), CAMERA_BOUND_LEFT, CAMERA_BOUND_RIGHT);
    }
    InputHelper::Instance()->ApplicationInputLoss.Subscribe(this, [this] { _inputController.CancelTouch(); });
    for (MapAreaBase* tile : _mapAreas) {
        tile->Click.Subscribe(this, &MapController::OnAreaClick);
        tile->AreaTouch.Subscribe(this, &MapController::OnAreaTouch);
        tile->AreaRelease.Subscribe(this, &MapController::OnAreaRelease);
    }
    AspectRatioManager::OnActivate();
}

void MapController::OnDeactivate() {
    AspectRatioManager::OnDeactivate();
    // The helper is checked here because it may already be gone when the map is deactivated.
    if (InputHelper* input = InputHelper::Instance()) {
        input->ApplicationInputLoss.Unsubscribe(this);
    }
    for (MapAreaBase* tile : _mapAreas) {
        tile->Click.Unsubscribe(this);
        tile->AreaTouch.Unsubscribe(this);
        tile->AreaRelease.Unsubscribe(this);
    }
}

void MapController::OnFirstRun() {
    for (MapAreaBase* tile : _mapAreas) {
        // The result is used unchecked, so each tile's area needs an entry in `_areasData`.
        const MapAreaData& data = *std::ranges::find(_areasData, tile->AreaType(), &MapAreaData::Type);
        // Held by pointer so that the object stays in place when the vector grows, since the tile
        // is given a reference to it.
        const auto& progress = _areasProgress.emplace_back(
            std::make_unique<MergeProgressDataManager>(data.AreaPombles(), tile->AreaType()));
        tile->Init(data, *progress);
    }
    _cameraController->SetToPosition(GetMapArea(PlayerData().CurrentArea()).GetNode().Position().x);
    ToggleAreasInput(true);
    _tutorialsManager.emplace(*this);
    PlayBackgroundTracks(_soundtrackData);
    // When this returns false, the step that unlocks the tiles is run directly; otherwise they
    // would stay locked.
    if (!TransitionController::Instance().TryHideLoadingScreen(0, {},
                                                               WhileAlive(this, [this] { OnScreenUncovered(); }))) {
        OnScreenUncovered();
    }
}

void MapController::OnScreenUncovered() {
    SoundManager::Instance()->FadeInSfx();
    ToggleAreasInput(false);
    _tutorialsManager->CheckAndTryExecuteTutorial(MapTutorials::FirstUseTutorial);
}

void MapController::OnUpdate() {
    for (MapAreaBase* tile : _mapAreas) {
        tile->UpdateOnDrag(_cameraController->CameraPosition(), _cameraController->CamHalfWidth());
    }
    _inputController.UpdateManually();
    // In the frame where a touch begins, the camera only takes hold of the point. Panning at once
    // would use the offset left over from the previous touch.
    if (const std::optional<Vec2> began = _inputController.TryGetNewTouchPosition()) {
        _cameraController->UpdateDelta(*began);
    } else if (const std::optional<Vec2> held = _inputController.TryGetActiveTouchPosition()) {
        _cameraController->UpdateManually(*held);
    }
}

void MapController::UpdateAssets() {
    AspectRatioManager::UpdateAssets();
    // Before the first activation there is no camera controller to update.
    if (_cameraController) {
        _cameraController->UpdateCameraBounds();
    }
}

void MapController::MoveCameraToArea(HubAreaType area, std::function<void()> onComplete) {
    _cameraController->MoveToPosition(GetMapArea(area).GetNode().Position().x, CAMERA_MOVE_TIME, std::move(onComplete));
}

void MapController::ShowAreaHint(HubAreaType area) {
    _hint.Show(GetMapArea(area).GetNode(), HintAnimations::Tap);
}

MapAreaBase& MapController::GetMapArea(HubAreaType area) const {
    return **std::ranges::find(_mapAreas, area, &MapAreaBase::AreaType);
}

void MapController::ToggleAreasInput(bool isLocked, std::optional<HubAreaType> except) const {
    for (MapAreaBase* tile : _mapAreas) {
        // An empty `except` differs from every area, so the default reaches all the tiles.
        if (tile->AreaType() != except) {
            tile->ToggleInputLock(isLocked);
        }
    }
}

void MapController::OnAreaClick(HubAreaType area) {
    if (!GetMapArea(area).IsUnlocked()) {
        return;
    }
    // Locks the tapped tile too, so that a second tap cannot start another move and another load.
    ToggleAreasInput(true);
    MoveCameraToArea(area, [this] { _cameraController->ZoomTo(CAMERA_ZOOM_TARGET, CAMERA_ZOOM_TIME); });
    // Runs beside the camera, not after it: the load starts 0.4 s after the tap, while the glide
    // takes 0.65 s and the zoom follows for another 0.25 s.
    tween::Delay(this, TRANSITION_FADE_DELAY,
                 [this, area] { _sceneLoader.LoadScene(EnumConverter::SceneFromHub(area), true); });
    if (area != HubAreaType::Home) {
        _tutorialsManager->ForceCompleteTutorial(MapTutorials::FirstUseTutorial);
    }
    PlaySound(UISounds::Click, _soundsPack);
}

} // namespace lumbrook::map
