#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/event.hpp"

namespace quillora::subscription {

/// The addresses that have a request under way.
class CurrentlyRunningRequestsList {
public:
    bool Contains(const std::string& url) const { return currentRequests.contains(url); }
    void Add(const std::string& url) {
        currentRequests.insert(url);
        RunningChanged(url).Raise(true);
    }
    void Remove(const std::string& url) {
        currentRequests.erase(url);
        RunningChanged(url).Raise(false);
    }
    engine::Event<bool>& RunningChanged(const std::string& url) { return actions[url]; }
    /// Without a listener, nothing is added and the id is empty.
    engine::SubscriptionId AddEvent(const std::string& url, engine::Owner owner, std::function<void(bool)> listener) {
        return listener ? RunningChanged(url).Subscribe(owner, std::move(listener)) : engine::SubscriptionId::None;
    }
    void RemoveEvent(const std::string& url, engine::SubscriptionId listener) {
        if (const auto found = actions.find(url); found != actions.end()) {
            found->second.Unsubscribe(listener);
        }
    }

    /// The addresses now in flight.
    std::set<std::string> currentRequests;
    /// For each address, the listeners told whether it is running.
    std::map<std::string, engine::Event<bool>> actions;
};

} // namespace quillora::subscription
