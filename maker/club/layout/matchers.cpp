/*
 * Copies sizes, scales and positions between rectangles and nodes. Most of the work repeats in
 * `OnUpdate`, so the followers keep up with later changes; `MatchSizeDelta` acts only when
 * `Execute` is called.
 */
#include "maker/club/layout/matchers.hpp"

#include "maker/club/fitting/safe_area_helper.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

void SizeMatcher::Execute() {
    if (referenceRect) {
        Match(*referenceRect);
    }
}

void SizeMatcher::OnActivate() {
    SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, [this] {
        updateNextFrame = true;
        updatedNextFrame = false;
        Execute();
    });
    // Changes of the safe area go unheard while this is inactive, so it matches afresh on
    // activation.
    Execute();
}

void SizeMatcher::OnUpdate() {
    if (updateNextFrame) {
        Execute();
        updatedNextFrame = true;
    }
}

void SizeMatcher::OnDeactivate() {
    SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this);
}

void MatchHeight::Match(const ui::RectTransform& reference) {
    // A reference 200 high at a scale of 0.5 gives 100.
    localRT.SetHeight(reference.Height() * reference.GetNode().LocalScale().y);
}

void MatchWidth::Match(const ui::RectTransform& reference) {
    const float scale =
        GetNode().LocalScale().x * GetNode().Parent()->LocalScale().x * reference.GetNode().LocalScale().x;
    // At a scale of zero the old width stays, which avoids a division by zero.
    if (scale != 0) {
        localRT.SetWidth(reference.Width() / scale);
    }
}

void MatchSizeDelta::Execute() {
    if (target && reference) {
        target->SetWidth(reference->Width());
        target->SetHeight(reference->Height());
    }
}

void MatchLocalScale::OnUpdate() {
    if (target && reference) {
        target->SetLocalScale(reference->LocalScale());
    }
}

void MatchPosition::OnUpdate() {
    if (target && reference) {
        target->SetPosition(reference->Position());
    }
}

void MatchWidestTarget::OnUpdate() {
    float widest = 0;
    for (const auto& target : targets) {
        // A target that is gone counts as 0, and with none left the width becomes 0.
        widest = std::max(widest, target ? target->Width() : 0);
    }
    local.SetWidth(widest);
}

void FitRemainingSpace::OnUpdate() {
    if (target && targetParent) {
        // The mask picks per axis: true takes the remaining room, false keeps the present size. By
        // default, a parent 1000 high with a target of 300 gives a height of 700 and leaves the
        // width alone.
        local.SetSize(glm::mix(local.Size(), targetParent->Size() - target->Size(), glm::bvec2(width, height)));
    }
}

} // namespace quillora::subscription
