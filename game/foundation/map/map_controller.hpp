#pragma once

#include "engine/time/time.hpp"

#include "game/foundation/loading/scene_loader.hpp"
#include "game/foundation/map/camera_controller.hpp"
#include "game/foundation/map/input_controller.hpp"
#include "game/foundation/map/map_tutorials_manager.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"
#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"

namespace lumbrook {
class HintMap;
}

namespace lumbrook::map {

class MapAreaBase;
struct MapAreaData;

/// The root of the map, on which the player pans from area to area and taps one to go there.
class MapController final : public AspectRatioManager {
public:
    static constexpr float CAMERA_ZOOM_TARGET = 3.15f;
    static constexpr engine::Seconds CAMERA_ZOOM_TIME = 0.25f;
    static constexpr engine::Seconds CAMERA_MOVE_TIME = 0.65f;
    static constexpr engine::Seconds TRANSITION_FADE_DELAY = 0.4f;

    static constexpr float CAMERA_BOUND_LEFT = -14;
    static constexpr float CAMERA_BOUND_RIGHT = 32.5f;

    /// One tile for each area, and the data of each tile's area.
    MapController(Definition fitting, std::vector<MapAreaData> areasData, std::vector<MapAreaBase*> mapAreas,
                  HintMap& hint);
    ~MapController() override;

    void MoveCameraToArea(HubAreaType area, std::function<void()> onComplete);
    void ShowAreaHint(HubAreaType area);
    /// The first tile of the area.
    MapAreaBase& GetMapArea(HubAreaType area) const;
    /// True locks the tiles: all of them, or all but one.
    void ToggleAreasInput(bool isLocked, std::optional<HubAreaType> except = {}) const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    void UpdateAssets() override;
    void OnScreenUncovered();
    void OnAreaClick(HubAreaType area);
    /// Only the pressed tile reacts until the finger leaves it.
    void OnAreaTouch(HubAreaType area) const { ToggleAreasInput(true, area); }
    void OnAreaRelease(HubAreaType area) const { ToggleAreasInput(false, area); }

    std::vector<MapAreaData> _areasData;
    std::vector<MapAreaBase*> _mapAreas;
    /// The tiles' merge progress.
    std::vector<std::unique_ptr<MergeProgressDataManager>> _areasProgress;
    const UISoundsPackData& _soundsPack = UISoundsPackData::Get();
    SceneSoundtrackData _soundtrackData = SceneSoundtrack(Scene::Map);
    HintMap& _hint;
    SceneLoader _sceneLoader{Scene::Map};
    InputController _inputController;
    /// Made when the root first becomes active.
    std::optional<CameraController> _cameraController;
    /// Made when the scene starts, once the tiles show their areas.
    std::optional<MapTutorialsManager> _tutorialsManager;
};

} // namespace lumbrook::map
