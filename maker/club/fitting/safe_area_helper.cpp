#include "maker/club/fitting/safe_area_helper.hpp"

#include "engine/core/screen.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {
namespace {

using engine::Orientation;
using engine::Screen;
using engine::Vec2;

constinit engine::Rect lastSafeArea;
constinit std::optional<Orientation> lastScreenOrientation;

Vec2 InsetAxis() {
    return SubscriptionRoot::PortraitMode() ? Vec2(0, 1) : Vec2(1, 0);
}

float NotchUnless(Orientation farSide, float inset) {
    return Screen::GetOrientation() == farSide ? 0 : std::abs(inset);
}

engine::Routine CheckEveryFrame() {
    while (true) {
        co_await engine::NextFrame();
        SafeAreaHelper::CheckSafeArea();
    }
}

} // namespace

void SafeAreaHelper::AutoInit() {
    engine::StartAsync(CheckEveryFrame());
}

void SafeAreaHelper::CheckSafeArea() {
    if (lastSafeArea != Screen::SafeArea() || lastScreenOrientation != Screen::GetOrientation()) {
        lastSafeArea = Screen::SafeArea();
        lastScreenOrientation = Screen::GetOrientation();
        OnSafeAreaChanged.Raise();
    }
}

Vec2 SafeAreaHelper::OffsetMin() {
    return Screen::SafeArea().Min() * InsetAxis();
}

Vec2 SafeAreaHelper::OffsetMax() {
    return (Screen::SafeArea().Max() - Screen::Size()) * InsetAxis();
}

float SafeAreaHelper::TopNotchSize() {
    return NotchUnless(Orientation::PortraitUpsideDown, OffsetMax().y);
}

float SafeAreaHelper::BottomNotchSize() {
    return NotchUnless(Orientation::Portrait, OffsetMin().y);
}

float SafeAreaHelper::LeftNotchSize() {
    return NotchUnless(Orientation::LandscapeRight, OffsetMin().x);
}

SafeAreaHelper::SafeAreaHelper() {
    UpdateRectTransform(GetRect());
    OnSafeAreaChanged.Subscribe(this, [this] { UpdateRectTransform(GetRect()); });
}

} // namespace quillora::subscription
