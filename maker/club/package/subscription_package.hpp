#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

/// The games club's three start-up hooks.
class SubscriptionPackage {
public:
    static void InstallAtProcessStart();
    static void AddPersistentObjects(engine::Node& firstScene);
    static void StartAfterFirstScene();
};

} // namespace quillora::subscription
