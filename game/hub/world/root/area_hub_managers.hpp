#pragma once

#include "game/hub/ui/tutorials/tutorial_factories.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/root/hub_manager_base.hpp"

// The roots of the three areas differ only in what they teach.

namespace lumbrook::hub {

class HomeHubManager final : public HubManagerBase {
public:
    using HubManagerBase::HubManagerBase;

private:
    std::unique_ptr<ITutorialFactory> TutorialFactory(const TutorialServices& services) const override {
        return std::make_unique<HomeTutorialFactory>(
            services, ActiveEnergyAccumulationData().InitialEnergyAccumulation(), ActiveCharactersData());
    }
};

/// For an area whose tutorials need nothing but the scene.
template <class Factory>
class AreaHubManager final : public HubManagerBase {
public:
    using HubManagerBase::HubManagerBase;

private:
    std::unique_ptr<ITutorialFactory> TutorialFactory(const TutorialServices& services) const override {
        return std::make_unique<Factory>(services);
    }
};

using YardHubManager = AreaHubManager<YardTutorialFactory>;
using BeachHubManager = AreaHubManager<BeachTutorialFactory>;

} // namespace lumbrook::hub
