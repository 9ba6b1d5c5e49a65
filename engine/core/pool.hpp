#pragma once

#include <algorithm>
#include <functional>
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
    };

    Pool() = default;
    explicit Pool(Hooks hooks) : _hooks(std::move(hooks)) {}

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
