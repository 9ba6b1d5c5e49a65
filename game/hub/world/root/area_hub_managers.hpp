/*
 * Gives each hub area its own root by overriding the hooks of `HubManagerBase`. The base asks for
 * the tutorial factory once, in `OnCreate`, and for the camera's start when it sets up the
 * sequences and at each celebration. The factories get references to the scene's objects, so these
 * must outlive the tutorials made from them.
 */
#pragma once

#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "game/hub/ui/tutorials/tutorial_factories.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/house/house_controller.hpp"
#include "game/hub/world/input/input_manager.hpp"
#include "game/hub/world/root/hub_manager_base.hpp"

// The roots of the three areas differ only in what they teach.

namespace lumbrook::hub {

class HomeHubManager final : public HubManagerBase {
public:
    /// Just left of the middle, where the first capsules wait.
    static constexpr float INIITAL_CAMERA_POSITION = -0.87F;

    using HubManagerBase::HubManagerBase;

private:
    float CameraStartingPosition() const override { return INIITAL_CAMERA_POSITION; }
    // Dereferences the mediator, so it can be called only after `OnCreate` has set one. The energy
    // figure is that of the variant the balance test picks, which may differ from the standard
    // one.
    std::unique_ptr<ITutorialFactory> TutorialFactory() override {
        const Definition& scene = Scene();
        return std::make_unique<HomeTutorialFactory>(
            scene.gameCamera, scene.uiManager, House(), scene.worldFade,
            ActiveEnergyAccumulationData().InitialEnergyAccumulation(), scene.hint, scene.pomblesManager,
            ActiveCharactersData(), *OccupiableObjectsMediator(), scene.inputManager, scene.sequencesManager);
    }
};

class YardHubManager final : public HubManagerBase {
public:
    using HubManagerBase::HubManagerBase;

private:
    // On the same axis as the home area's -0.87, which lies left of the middle, so this area opens
    // to the right of it.
    float CameraStartingPosition() const override { return 2; }
    std::unique_ptr<ITutorialFactory> TutorialFactory() override {
        const Definition& scene = Scene();
        return std::make_unique<YardTutorialFactory>(scene.uiManager, House(), scene.gameCamera, scene.inputManager,
                                                     scene.sequencesManager, scene.worldFade, scene.hint);
    }
};

// Does not override the camera's start, so the area opens at the base's 0.
class BeachHubManager final : public HubManagerBase {
public:
    using HubManagerBase::HubManagerBase;

private:
    std::unique_ptr<ITutorialFactory> TutorialFactory() override {
        const Definition& scene = Scene();
        return std::make_unique<BeachTutorialFactory>(scene.uiManager, House(), scene.inputManager,
                                                      scene.sequencesManager);
    }
};

} // namespace lumbrook::hub
