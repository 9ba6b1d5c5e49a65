#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.hpp"

namespace quillora::subscription {

/// The views that a list shows, in order, and the hidden ones that it keeps for reuse. A view has a `Dispose()`.
/// A list derives from it, so that both lists are its own.
template <class View>
class ViewPool {
public:
    explicit ViewPool(std::function<View&()> make) : _make(std::move(make)) {}

    /// Shown, in order.
    std::vector<View*> views;
    /// Hidden, kept for reuse.
    std::vector<View*> pooled;

    /// A pooled view, activated, or a new one; it is shown after the others. The list places it among its
    /// siblings.
    View& GetView() {
        View& view = pooled.empty() ? _make() : *pooled.front();
        std::erase(pooled, &view);
        view.GetNode().SetActive(true);
        views.push_back(&view);
        return view;
    }

    void Release(View& view) {
        std::erase(views, &view);
        pooled.push_back(&view);
        view.Dispose();
        view.GetNode().SetActive(false);
    }

    void ReleaseAll() {
        while (!views.empty()) {
            Release(*views.front());
        }
    }

private:
    std::function<View&()> _make;
};

} // namespace quillora::subscription
