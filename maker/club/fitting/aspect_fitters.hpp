#pragma once

#include "maker/club/fitting/safe_area_follower.hpp"

namespace quillora::subscription {

/// The two ends of a value, and the aspects (width over height) that they belong to.
template <class T>
struct ByAspect {
    T atNarrowestResolution{};
    T atWidestResolution{};
    float narrowestAspect = 1;
    float widestAspect = 1;

    T At(float aspect) const {
        return engine::Lerp(atWidestResolution, atNarrowestResolution,
                            engine::InverseLerp(widestAspect, narrowestAspect, aspect));
    }
};

// A change of the window's shape changes the safe area too, so these three follow it.

class SizeDeltaBasedOnAspectRatio final : public SafeAreaFollower {
public:
    explicit SizeDeltaBasedOnAspectRatio(ByAspect<engine::Vec2> size, bool affectWidth = true, bool affectHeight = true)
        : _size(size), _affects(affectWidth, affectHeight) {}

    void UpdateLayout() override;

private:
    ByAspect<engine::Vec2> _size;
    glm::bvec2 _affects;
};

class AspectPositionInterpolator final : public SafeAreaFollower {
public:
    explicit AspectPositionInterpolator(ByAspect<engine::Vec2> position, bool affectX = true, bool affectY = true)
        : _position(position), _affects(affectX, affectY) {}

    void UpdateLayout() override;

private:
    ByAspect<engine::Vec2> _position;
    glm::bvec2 _affects;
};

class AspectRatioScaler final : public SafeAreaFollower {
public:
    engine::Event<> onScaleChanged;

    explicit AspectRatioScaler(ByAspect<float> scale = {1, 0.6F}, glm::bvec3 axes = {true, true, true})
        : _scale(scale), _affects(axes) {}

    void UpdateLayout() override;

private:
    ByAspect<float> _scale;
    glm::bvec3 _affects;
    engine::Vec3 _initialScale = GetNode().LocalScale();
};

} // namespace quillora::subscription
