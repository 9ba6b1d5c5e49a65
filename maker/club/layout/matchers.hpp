#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

// Each of these does nothing while something that it needs is gone.

/// Takes a size from another rectangle: at first once, and from the first change of the safe area on, every frame.
class SizeMatcher : public engine::ui::WithRect<> {
public:
    explicit SizeMatcher(engine::Ref<engine::ui::RectTransform> referenceRect) : referenceRect(referenceRect) {}

    void Execute();

    void OnActivate() override;
    void OnFirstRun() override { Execute(); }
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    virtual void Match(const engine::ui::RectTransform& reference) = 0;

    engine::Ref<engine::ui::RectTransform> referenceRect;

protected:
    /// Its own rectangle, which it sizes.
    engine::ui::RectTransform& localRT{GetRect()};

private:
    /// Set by the first change of the safe area; from then on it matches every frame.
    bool updateNextFrame = false;
    /// Whether the frame's match has run since the safe area last changed.
    bool updatedNextFrame = true;
};

class MatchHeight final : public SizeMatcher {
public:
    using SizeMatcher::SizeMatcher;

private:
    void Match(const engine::ui::RectTransform& reference) override;
};

class MatchWidth final : public SizeMatcher {
public:
    using SizeMatcher::SizeMatcher;

private:
    void Match(const engine::ui::RectTransform& reference) override;
};

/// Gives a rectangle, by default its own, another's size when told to.
class MatchSizeDelta final : public engine::ui::WithRect<> {
public:
    explicit MatchSizeDelta(engine::Ref<engine::ui::RectTransform> reference,
                            engine::Ref<engine::ui::RectTransform> target = nullptr)
        : target(target ? target : engine::Ref<engine::ui::RectTransform>(GetRect())), reference(reference) {}

    void Execute();

private:
    engine::Ref<engine::ui::RectTransform> target;
    engine::Ref<engine::ui::RectTransform> reference;
};

/// Gives a node, by default its own, another's scale every frame.
class MatchLocalScale final : public engine::Component {
public:
    explicit MatchLocalScale(engine::Ref<engine::Node> reference, engine::Ref<engine::Node> target = nullptr)
        : target(target ? target : engine::Ref<engine::Node>(GetNode())), reference(reference) {}

    void OnUpdate() override;

private:
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> reference;
};

/// Puts a node, by default its own, where another stands, every frame.
class MatchPosition final : public engine::Component {
public:
    explicit MatchPosition(engine::Ref<engine::Node> reference, engine::Ref<engine::Node> target = nullptr)
        : target(target ? target : engine::Ref<engine::Node>(GetNode())), reference(reference) {}

    void OnUpdate() override;

private:
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> reference;
};

class MatchWidestTarget final : public engine::ui::WithRect<> {
public:
    explicit MatchWidestTarget(std::vector<engine::Ref<engine::ui::RectTransform>> targets)
        : targets(std::move(targets)) {}

    void OnUpdate() override;

private:
    std::vector<engine::Ref<engine::ui::RectTransform>> targets;
    engine::ui::RectTransform& local{GetRect()};
};

/// Takes the room that `target` leaves in `targetParent`.
class FitRemainingSpace final : public engine::ui::WithRect<> {
public:
    FitRemainingSpace(engine::Ref<engine::ui::RectTransform> target,
                      engine::Ref<engine::ui::RectTransform> targetParent, bool height = true, bool width = false)
        : target(target), targetParent(targetParent), height(height), width(width) {}

    void OnUpdate() override;

private:
    engine::Ref<engine::ui::RectTransform> target;
    engine::Ref<engine::ui::RectTransform> targetParent;
    engine::ui::RectTransform& local{GetRect()};
    /// Which of its sizes it fits.
    bool height;
    bool width;
};

} // namespace quillora::subscription
