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
    bool Contains(const std::string& url) const { return _currentRequests.contains(url); }
    void Add(const std::string& url) {
        _currentRequests.insert(url);
        RunningChanged(url).Raise(true);
    }
    void Remove(const std::string& url) {
        _currentRequests.erase(url);
        RunningChanged(url).Raise(false);
    }
    engine::Event<bool>& RunningChanged(const std::string& url) { return _actions[url]; }
    /// Without a listener, nothing is added and the id is empty.
    engine::SubscriptionId AddEvent(const std::string& url, engine::Owner owner, std::function<void(bool)> listener) {
        return listener ? RunningChanged(url).Subscribe(owner, std::move(listener)) : engine::SubscriptionId::None;
    }
    void RemoveEvent(const std::string& url, engine::SubscriptionId listener) {
        if (const auto found = _actions.find(url); found != _actions.end()) {
            found->second.Unsubscribe(listener);
        }
    }

private:
    std::set<std::string> _currentRequests;
    std::map<std::string, engine::Event<bool>> _actions;
};

} // namespace quillora::subscription
