#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

/// Keeps released scene objects for reuse. The scene owns them; any that it destroys meanwhile are forgotten.
template <class T>
class Pool {
public:
    struct Hooks {
        std::function<T&()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        /// For an object released while `maxSize` are kept already: it is not kept, and should be destroyed.
        std::function<void(T&)> onDestroy;
        std::size_t defaultCapacity = 10;
        std::size_t maxSize = std::numeric_limits<std::size_t>::max();
    };

    Pool() = default;
    explicit Pool(Hooks hooks) : _hooks(std::move(hooks)) { _idle.reserve(_hooks.defaultCapacity); }

    /// The object released last, or a new one.
    T& Get() {
        T* item = nullptr;
        for (; !item && !_idle.empty(); _idle.pop_back()) {
            item = _idle.back().Get();
        }
        item = item ? item : &_hooks.create();
        if (_hooks.onGet) {
            _hooks.onGet(*item);
        }
        return *item;
    }

    /// Releasing an object twice does nothing.
    void Release(T& item) {
        if (std::find(_idle.begin(), _idle.end(), &item) != _idle.end()) {
            return;
        }
        std::erase_if(_idle, [](const Ref<T>& kept) { return !kept; });
        if (_idle.size() >= _hooks.maxSize) {
            if (_hooks.onDestroy) {
                _hooks.onDestroy(item);
            }
            return;
        }
        _idle.emplace_back(&item);
        if (_hooks.onRelease) {
            _hooks.onRelease(item);
        }
    }

private:
    Hooks _hooks;
    std::vector<Ref<T>> _idle;
};

} // namespace engine
