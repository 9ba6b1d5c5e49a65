#pragma once

#include "engine/render/camera.hpp"
#include "maker/club/fitting/safe_area_follower.hpp"

namespace quillora::subscription {

/// The base of the components that pick a value between a narrow-screen and a wide-screen one by the main camera's
/// aspect (width over height). They apply once each time the aspect changes, and again after a change of the safe
/// area or being enabled again.
class AspectFollower : public engine::ui::WithRect<> {
public:
    /// Outside the editor they apply only when the aspect changed.
    static inline bool onAspectChange = true;

    AspectFollower(float narrowestAspect, float widestAspect)
        : narrowestAspect(narrowestAspect), widestAspect(widestAspect), cam(engine::Camera::Main()) {}

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

protected:
    /// `t` is 0 at the widest aspect and 1 at the narrowest.
    virtual void Apply(float t) = 0;
    virtual bool HasTarget() const = 0;

private:
    float narrowestAspect;
    float widestAspect;
    engine::Ref<engine::Camera> cam;
    float previousAspect = 0;
};

class SizeDeltaBasedOnAspectRatio final : public AspectFollower {
public:
    struct Definition {
        /// Its own rectangle unless given.
        engine::ui::RectTransform* targetTransform = nullptr;
        float narrowestAspect = 1;
        float widestAspect = 1;
        engine::Vec2 sizeDeltaAtNarrowestResolution{0};
        engine::Vec2 sizeDeltaAtWidestResolution{0};
        bool affectWidth = true;
        bool affectHeight = true;
    };

    explicit SizeDeltaBasedOnAspectRatio(const Definition& definition);

private:
    void Apply(float t) override;
    bool HasTarget() const override { return static_cast<bool>(_definition.targetTransform); }

    Definition _definition;
};

class AspectPositionInterpolator final : public AspectFollower {
public:
    struct Definition {
        engine::ui::RectTransform* targetTransform = nullptr;
        engine::Vec2 positionAtNarrowestResolution{0};
        engine::Vec2 positionAtWidestResolution{0};
        bool affectX = true;
        bool affectY = true;
        float narrowestAspect = 1;
        float widestAspect = 1;
    };

    explicit AspectPositionInterpolator(const Definition& definition);

private:
    void Apply(float t) override;
    bool HasTarget() const override { return static_cast<bool>(_definition.targetTransform); }

    Definition _definition;
};

class AspectRatioScaler final : public AspectFollower {
public:
    struct Definition {
        /// Its own node unless given.
        engine::Node* targetTransform = nullptr;
        float scaleAtNarrowestResolution = 1;
        float scaleAtWidestResolution = 0.6F;
        float narrowestAspect = 1;
        float widestAspect = 1;
        bool x = true;
        bool y = true;
        bool z = true;
    };

    engine::Event<> onScaleChanged;

    explicit AspectRatioScaler(const Definition& definition);

private:
    void Apply(float t) override;
    bool HasTarget() const override { return static_cast<bool>(_definition.targetTransform); }

    Definition _definition;
    engine::Vec3 initialScale;
    engine::Vec3 newScale{1};
};

} // namespace quillora::subscription
