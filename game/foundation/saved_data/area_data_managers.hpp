#pragma once

#include "game/foundation/saved_data/chars_saved_data_manager_base.hpp"
#include "game/foundation/saved_data/hub_data_manager_base.hpp"
#include "game/foundation/saved_data/rewards_saved_data_manager_base.hpp"

namespace lumbrook {

/// The saved state of one particular area. The areas differ only in the prefix of their keys and, for the
/// characters, in the five kinds that an empty count is seeded with.
template <class Base, HubAreaType Area>
class AreaDataManager final : public Base {
public:
    AreaDataManager() : Base(Area) {}
};

using HomeHubDataManagerBase = AreaDataManager<HubDataManagerBase, HubAreaType::Home>;
using YardHubDataManagerBase = AreaDataManager<HubDataManagerBase, HubAreaType::Yard>;
using BeachHubDataManagerBase = AreaDataManager<HubDataManagerBase, HubAreaType::Beach>;

using HomeRewardsSavedDataManager = AreaDataManager<RewardsSavedDataManagerBase, HubAreaType::Home>;
using YardRewardsSavedDataManager = AreaDataManager<RewardsSavedDataManagerBase, HubAreaType::Yard>;
using BeachRewardsSavedDataManager = AreaDataManager<RewardsSavedDataManagerBase, HubAreaType::Beach>;

using HomeCharsSavedDataManager = AreaDataManager<CharsSavedDataManagerBase, HubAreaType::Home>;
using YardCharsSavedDataManager = AreaDataManager<CharsSavedDataManagerBase, HubAreaType::Yard>;
using BeachCharsSavedDataManager = AreaDataManager<CharsSavedDataManagerBase, HubAreaType::Beach>;

} // namespace lumbrook
