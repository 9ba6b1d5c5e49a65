/*
 * Ties the hub, rewards and character managers to one area each. The area passed to the base picks
 * the save keys, and the hub and character bases load their state, upgrade old data and may write
 * it back before their constructors end. The character classes add one step of their own after
 * that load, the seeding of empty counts.
 */
#pragma once

#include "game/foundation/saved_data/chars_saved_data_manager_base.hpp"
#include "game/foundation/saved_data/hub_data_manager_base.hpp"
#include "game/foundation/saved_data/rewards_saved_data_manager_base.hpp"
#include "game/foundation/saved_data/saved_value_checks.hpp"

// The saved state of each particular area. The areas differ only in the prefix of their keys and, for the
// characters, in the five kinds that an empty count is seeded with.

namespace lumbrook {

class HomeHubDataManagerBase final : public HubDataManagerBase {
public:
    HomeHubDataManagerBase() : HubDataManagerBase(HubAreaType::Home) {}
};

class YardHubDataManagerBase final : public HubDataManagerBase {
public:
    YardHubDataManagerBase() : HubDataManagerBase(HubAreaType::Yard) {}
};

class BeachHubDataManagerBase final : public HubDataManagerBase {
public:
    BeachHubDataManagerBase() : HubDataManagerBase(HubAreaType::Beach) {}
};

class HomeRewardsSavedDataManager final : public RewardsSavedDataManagerBase {
public:
    HomeRewardsSavedDataManager() : RewardsSavedDataManagerBase(HubAreaType::Home) {}
};

class YardRewardsSavedDataManager final : public RewardsSavedDataManagerBase {
public:
    YardRewardsSavedDataManager() : RewardsSavedDataManagerBase(HubAreaType::Yard) {}
};

class BeachRewardsSavedDataManager final : public RewardsSavedDataManagerBase {
public:
    BeachRewardsSavedDataManager() : RewardsSavedDataManagerBase(HubAreaType::Beach) {}
};

class HomeCharsSavedDataManager final : public CharsSavedDataManagerBase {
public:
    // Seeding has to follow the base constructor, which loads and renumbers the counts; before
    // that it is not known whether a count is empty. Blobs and adults are judged apart, so a save
    // with blobs but no adults gets zeros for the adults alone.
    HomeCharsSavedDataManager() : CharsSavedDataManagerBase(HubAreaType::Home) {
        SeedCounts(SavedValueChecks::KindsOf(HubAreaType::Home));
    }
};

class YardCharsSavedDataManager final : public CharsSavedDataManagerBase {
public:
    YardCharsSavedDataManager() : CharsSavedDataManagerBase(HubAreaType::Yard) {
        SeedCounts(SavedValueChecks::KindsOf(HubAreaType::Yard));
    }
};

class BeachCharsSavedDataManager final : public CharsSavedDataManagerBase {
public:
    BeachCharsSavedDataManager() : CharsSavedDataManagerBase(HubAreaType::Beach) {
        SeedCounts(SavedValueChecks::KindsOf(HubAreaType::Beach));
    }
};

} // namespace lumbrook
