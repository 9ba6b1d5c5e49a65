/*
 * Watches the screen's safe area and orientation and derives the notch sizes from them. A check
 * each frame compares both with the last values seen; on a change it refits the registered
 * rectangles first and then raises the event for other listeners. Notch sizes are worked out anew
 * on each call, top and bottom being nonzero only in portrait mode, left and right only in
 * landscape.
 */
#include "maker/club/fitting/safe_area_helper.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/widgets/conditions.hpp"

namespace quillora::subscription {
namespace {

using engine::Orientation;
using engine::Screen;
using engine::Vec2;

constexpr bool IOS_BUILD = IsIOSCondition::GetValue();

// Used as a factor, it zeroes the offset across the axis that is not inset in the current mode.
Vec2 InsetAxis() {
    return SubscriptionRoot::PortraitMode() ? Vec2(0, 1) : Vec2(1, 0);
}

/// The screen's size, or the main camera's where the safe area reaches past the screen.
Vec2 ScreenBounds(const engine::Rect& safeArea) {
    Vec2 bounds = Screen::Size();
    const engine::Camera* camera = engine::Camera::Main();
    if (camera && safeArea.width > bounds.x) {
        bounds.x = camera->PixelSize().x;
    }
    if (camera && safeArea.height > bounds.y) {
        bounds.y = camera->PixelSize().y;
    }
    return bounds;
}

/// On the far side from the camera an iPhone has only its home indicator; elsewhere its margin is taken off.
float Notch(bool inMode, Orientation farSide, float inset) {
    if (!inMode) {
        return 0;
    }
    if (Screen::GetOrientation() == farSide) {
        return IOS_BUILD && inset != 0 ? SafeAreaHelper::IOS_SAFE_AREA_BOTTOM_MARGIN : 0;
    }
    const float notch = std::abs(inset);
    // A margin larger than the notch gives 0 instead of a negative inset.
    return IOS_BUILD ? std::max(notch - SafeAreaHelper::IOS_SAFE_AREA_TOP_MARGIN, 0.0F) : notch;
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
    // Orientation is compared too, since a half turn can leave an equal rectangle while the camera
    // changes sides.
    if (lastSafeArea == Screen::SafeArea() && lastScreenOrientation == Screen::GetOrientation()) {
        return;
    }
    // Drops rectangles that are gone before the loop dereferences the rest.
    std::erase_if(safeAreaTransforms, [](const auto& rect) { return !rect; });
    for (const engine::Ref<engine::ui::RectTransform>& rect : safeAreaTransforms) {
        UpdateRectTransform(*rect);
    }
    // Stored before the event is raised, so a listener that calls this check again returns early
    // instead of recursing.
    lastSafeArea = Screen::SafeArea();
    lastScreenOrientation = Screen::GetOrientation();
    OnSafeAreaChanged.Raise();
}

Vec2 SafeAreaHelper::OffsetMin() {
    return Screen::SafeArea().Min() * InsetAxis();
}

Vec2 SafeAreaHelper::OffsetMax() {
    const engine::Rect safeArea = Screen::SafeArea();
    // Zero or negative: a safe area ending at 1900 on a screen 2000 high gives -100.
    return (safeArea.Max() - ScreenBounds(safeArea)) * InsetAxis();
}

float SafeAreaHelper::TopNotchSize() {
    const engine::Rect safeArea = Screen::SafeArea();
    return Notch(SubscriptionRoot::PortraitMode(), Orientation::PortraitUpsideDown,
                 safeArea.Max().y - ScreenBounds(safeArea).y);
}

float SafeAreaHelper::BottomNotchSize() {
    return Notch(SubscriptionRoot::PortraitMode(), Orientation::Portrait, Screen::SafeArea().Min().y);
}

float SafeAreaHelper::LeftNotchSize() {
    return Notch(!SubscriptionRoot::PortraitMode(), Orientation::LandscapeRight, Screen::SafeArea().Min().x);
}

// Does not go through Notch, because it depends on the platform and is converted to canvas units
// when a canvas is given.
float SafeAreaHelper::RightNotchSize(const engine::ui::Canvas* canvas) {
    const engine::Rect safeArea = Screen::SafeArea();
    if (SubscriptionRoot::PortraitMode()) {
        return 0;
    }
    if (Screen::GetOrientation() == Orientation::LandscapeLeft) {
        return IOS_BUILD && safeArea.Max().x != ScreenBounds(safeArea).x ? IOS_SAFE_AREA_BOTTOM_MARGIN : 0;
    }
    if (!IOS_BUILD && !IsEditorCondition::GetValue()) {
        return 0;
    }
    const float scale = canvas ? canvas->GetNode().LocalScale().y : 1;
    // An inset of 90 pixels at a canvas scale of 1.5 becomes 60.
    const float notch = (Screen::Size().x - safeArea.Max().x) / scale;
    return notch > IOS_SAFE_AREA_X_OFFSET ? notch - IOS_SAFE_AREA_X_OFFSET : notch;
}

void SafeAreaHelper::OnActivate() {
    safeAreaTransforms.emplace_back(GetRect());
    // Fitted at once, because the frame check touches the registered rectangles only after a
    // change.
    UpdateRectTransform(GetRect());
}

void SafeAreaHelper::OnDeactivate() {
    std::erase_if(safeAreaTransforms, [this](const auto& rect) { return !rect || &*rect == &GetRect(); });
}

} // namespace quillora::subscription
