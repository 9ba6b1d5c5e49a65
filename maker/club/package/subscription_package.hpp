#pragma once

#include "engine/scene/node.hpp"
#include "maker/club/config/club_settings.hpp"

namespace quillora::subscription {

/// The games club's three start-up hooks.
class SubscriptionPackage {
public:
    static void InstallAtProcessStart(const ClubSettings& settings);
    static void AddPersistentObjects(engine::Node& firstScene);
    static void StartAfterFirstScene();
};

} // namespace quillora::subscription
