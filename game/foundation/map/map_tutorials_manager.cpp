/*
 * Gives the map's tutorial manager its single lesson, which moves the camera to the Yard and turns
 * active once the hint is shown.
 */
#include "game/foundation/map/map_tutorials_manager.hpp"

#include "game/foundation/map/map_controller.hpp"

namespace lumbrook::map {
namespace {

class FirstUseTutorial final : public MapTutorialBase {
public:
    explicit FirstUseTutorial(MapController& mapController) : _mapController(mapController) {}

    MapTutorials Tutorial() const override { return MapTutorials::FirstUseTutorial; }
    bool CanExecute() override { return true; }

    bool TryExecute(bool canActivate) override {
        if (!canActivate) {
            return false;
        }
        // The hint waits for the camera's callback, which captures `this`, so the lesson must
        // still exist when it runs.
        _mapController.MoveCameraToArea(HubAreaType::Yard, [this] {
            _mapController.ShowAreaHint(HubAreaType::Yard);
            SetActive(true);
        });
        // True only if the lesson is active by the time `MoveCameraToArea` returns.
        return IsActive();
    }

private:
    MapController& _mapController;
};

} // namespace

MapTutorialsManager::MapTutorialsManager(MapController& mapController) {
    AddTutorial(std::make_unique<FirstUseTutorial>(mapController));
}

} // namespace lumbrook::map
