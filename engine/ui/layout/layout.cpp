/*
 * Queues rectangles whose layout is out of date and lays out their trees once a frame. MarkDirty
 * climbs to the topmost group that a change can affect; Update refits the active canvases first,
 * then works through the queue in passes, as laying out can queue more. LayOut goes from parent to
 * child on one axis at a time, so a child is handled after the group above has settled its size on
 * that axis.
 */
#include "engine/ui/layout/layout.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/layout/size_fitter.hpp"

#include <unordered_set>

namespace engine::ui {
namespace {

/// Laying out changes sizes, which makes things dirty again. What has not settled by then waits for the next frame.
constexpr int MAX_PASSES = 4;

std::vector<Ref<RectTransform>>& DirtyRoots() {
    static std::vector<Ref<RectTransform>> roots;
    return roots;
}

LayoutGroup* WorkingGroupOn(const Node* node) {
    auto* group = node ? node->Get<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

bool FitsContent(const RectTransform& rect, Axis axis) {
    const auto* fitter = rect.GetNode().Get<SizeFitter>();
    return fitter && fitter->Fits(axis);
}

void LayOut(RectTransform& rect, Axis axis) {
    const Node& node = rect.GetNode();
    if (FitsContent(rect, axis)) {
        const LayoutGroup* above = WorkingGroupOn(node.Parent());
        // A group that dictates this size has already set it in its own Arrange; fitting here
        // would overwrite that.
        if (!above || !above->Dictates(rect, axis)) {
            rect.SetSize(axis, Layout::WantedSize(rect, axis));
        }
    }
    // Comes after the fitting, since Arrange measures its room from the size just set, and before
    // the children, whose sizes it may change.
    if (LayoutGroup* group = WorkingGroupOn(&node)) {
        group->Arrange(axis);
    }
    // The descent ends at a child that is inactive or has no rectangle, so nothing beneath such a
    // child is visited.
    for (const Node* child : node.Children()) {
        if (auto* childRect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr) {
            LayOut(*childRect, axis);
        }
    }
}

} // namespace

void Layout::Rebuild(RectTransform& rect) {
    LayOut(rect, Horizontal);
    LayOut(rect, Vertical);
}

void Layout::MarkDirty(RectTransform& rect) {
    // Groups and fitters ask again when they become active.
    if (!rect.GetNode().IsActiveInScene()) {
        return;
    }
    RectTransform* root = &rect;
    // A changed child can change its group's size, and so the group above that. For a text in a
    // row in a column, the column is queued. The climb stops at the first parent without an
    // enabled group.
    while (LayoutGroup* above = WorkingGroupOn(root->GetNode().Parent())) {
        root = &above->GetRect();
    }
    const bool hasWork = WorkingGroupOn(&root->GetNode()) || root->GetNode().Get<SizeFitter>();
    // Comparing with the last entry cheaply drops repeated marks in a row; other duplicates are
    // caught by `done` in Update.
    if (hasWork && (DirtyRoots().empty() || DirtyRoots().back() != root)) {
        DirtyRoots().emplace_back(root);
    }
}

void Layout::Update() {
    // A size notice may add canvases.
    for (size_t index = 0; index < Canvas::All().size(); ++index) {
        if (Canvas* canvas = Canvas::All()[index]; canvas->IsActiveAndEnabled()) {
            canvas->Refit();
        }
    }
    for (int pass = 0; pass < MAX_PASSES && !DirtyRoots().empty(); ++pass) {
        std::unordered_set<const RectTransform*> done;
        // Takes the whole queue and leaves an empty one, so marks made during Rebuild wait for the
        // next pass and do not disturb this loop.
        for (const Ref<RectTransform>& root : std::exchange(DirtyRoots(), {})) {
            // A queued rectangle may have been destroyed or deactivated since it was marked.
            if (root && root->GetNode().IsActiveInScene() && done.insert(root.Get()).second) {
                Rebuild(*root);
            }
        }
    }
}

float Layout::WantedSize(const RectTransform& rect, Axis axis) {
    const Node& node = rect.GetNode();
    if (const auto* element = node.Get<LayoutElement>(); element && element->Preferred(axis)) {
        return *element->Preferred(axis);
    }
    if (FitsContent(rect, axis)) {
        // The group is asked for first, since an image on the same node is a ContentSize too and
        // could be found instead.
        const ContentSize* group = node.Get<LayoutGroup>();
        if (const ContentSize* content = group ? group : node.Get<ContentSize>()) {
            return content->PreferredSize(axis);
        }
    }
    return rect.Size()[axis];
}

} // namespace engine::ui
