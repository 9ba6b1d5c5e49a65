#pragma once

#include "game/hub/ui/tutorials/tutorial_factories.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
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
    std::unique_ptr<ITutorialFactory> TutorialFactory(const TutorialServices& services) const override {
        return std::make_unique<HomeTutorialFactory>(
            services, ActiveEnergyAccumulationData().InitialEnergyAccumulation(), ActiveCharactersData());
    }
};

/// For an area whose tutorials need nothing but the scene.
template <class Factory, float StartingPosition>
class AreaHubManager final : public HubManagerBase {
public:
    using HubManagerBase::HubManagerBase;

private:
    float CameraStartingPosition() const override { return StartingPosition; }
    std::unique_ptr<ITutorialFactory> TutorialFactory(const TutorialServices& services) const override {
        return std::make_unique<Factory>(services);
    }
};

using YardHubManager = AreaHubManager<YardTutorialFactory, 2.0F>;
using BeachHubManager = AreaHubManager<BeachTutorialFactory, 0.0F>;

} // namespace lumbrook::hub
