#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.hpp"

namespace quillora::subscription {

/// The views that a list shows, in order, and the hidden ones that it keeps for reuse. A view has a `Dispose()`.
template <class View>
class ViewPool {
public:
    explicit ViewPool(std::function<View&()> make) : _make(std::move(make)) {}

    const std::vector<View*>& Views() const { return _views; }

    /// Shows one more view, after the others.
    View& GetView() {
        View& view = _pooled.empty() ? _make() : *_pooled.front();
        std::erase(_pooled, &view);
        view.GetNode().SetActive(true);
        view.GetNode().SetAsLastSibling();
        _views.push_back(&view);
        return view;
    }

    void Release(View& view) {
        std::erase(_views, &view);
        _pooled.push_back(&view);
        view.Dispose();
        view.GetNode().SetActive(false);
    }

    void ReleaseAll() {
        while (!_views.empty()) {
            Release(*_views.front());
        }
    }

private:
    std::function<View&()> _make;
    std::vector<View*> _views;
    std::vector<View*> _pooled;
};

} // namespace quillora::subscription
