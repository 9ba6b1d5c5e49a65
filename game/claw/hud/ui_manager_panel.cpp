/*
 * Puts a skin's sprites, extras and looping gradients on the panel and takes them off again, and
 * fits the panel's width and offset to the camera. BuildPanelGraphics must have indexed the extras
 * by area before SetPanelSkin looks for its own. UnloadPanelSkin belongs between two skins,
 * because SetPanelSkin only adds gradient tweens and does not end earlier ones.
 */
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/hud/ui_manager.hpp"
#include "game/claw/machine/i_camera_controller.hpp"
#include "game/foundation/utils/math_helper.hpp"

// The cabinet around the glass: dressed for the area, as wide as the machine, and sliding against the camera.

namespace lumbrook::claw {
namespace {

using namespace engine;

void ShowSprite(ui::Image& image, const std::string& sprite, SpriteMode mode) {
    image.SetSprite(sprite);
    image.SetMode(mode, UIManager::PANEL_PIXELS_PER_UNIT_MULTIPLIER);
}

} // namespace

void UIManager::BuildPanelGraphics() {
    _panelGraphics = {};
    for (const PanelGraphicsData& graphics : _hud.panelGraphicsData) {
        // The first set for an area is kept, and a later one is logged and skipped.
        if (_panelGraphics.contains(graphics.Type())) {
            Log::Error("[UIManager]: Two sets of extras for {}", graphics.Type());
            continue;
        }
        // The map holds a copy, but its pointers lead to the same nodes, so UnloadPanelSkin can go
        // through the original list.
        _panelGraphics[graphics.Type()] = graphics;
        graphics.GraphicsParent().SetActive(false);
    }
}

void UIManager::SetPanelSkin(const PanelSkinData& data) {
    ShowSprite(_hud.panelImage.Graphic(), data.Panel(), SpriteMode::Tiled);
    AnimatePanelGradient(_hud.panelImage.Gradient(), data.GradientColors(), false);
    for (const PanelImagePair& border : _hud.panelBorderImages) {
        ShowSprite(border.Graphic(), data.PanelBorder(), SpriteMode::Sliced);
        // Borders are told apart by address: the first in the list takes the LB colours and any
        // other the RB ones, so the list's order matters.
        AnimatePanelGradient(border.Gradient(),
                             &border == &_hud.panelBorderImages.front() ? data.GradientColorsOverrideLB()
                                                                        : data.GradientColorsOverrideRB(),
                             true);
    }
    // An area with no places for extras shows none.
    if (const PanelGraphicsData* graphics = _panelGraphics.Find(data.Type())) {
        graphics->GraphicsParent().SetActive(true);
        const std::span<ui::Image* const> images = graphics->Graphics();
        // The shorter list sets the limit: with three places and two extras, the third place is
        // not touched.
        for (std::size_t index = 0; index < std::min(images.size(), data.Extras().size()); ++index) {
            images[index]->SetSprite(data.Extras()[index]);
            images[index]->SetEnabled(true);
        }
    }
}

void UIManager::AnimatePanelGradient(ui::Image& panelImage, const PanelSkinData::Colors& gradientColors,
                                     bool isMaskUpdated) {
    if (gradientColors.size() < 2) {
        Log::Error("Gradient colors list must contain at least 2 items!");
        return;
    }
    // Masks cut what they cover as the canvas draws it, so a border's new colours need no refresh of its mask.
    static_cast<void>(isMaskUpdated);
    // The two colour pairs are copied, so the tween does not lean on the skin's data, but the
    // image is held by reference and must outlive the tween.
    const auto blend = [&panelImage, from = gradientColors[0], to = gradientColors[1]](float t) {
        panelImage.SetVerticalGradient(Lerp(from.Item1(), to.Item1(), t), Lerp(from.Item2(), to.Item2(), t));
    };
    blend(0);
    // Yoyo runs there and back, 3.5 seconds each way, so the colours return to the first pair
    // every 7 seconds.
    panelGradientTweens.push_back(tween::Value(panelImage.GetNode(), 0, 1, UIManager::PANEL_GRADIENT_ANIM_TIME, blend)
                                      .SetEase(Ease::InOutSine)
                                      .SetLoops(Tween::FOREVER, LoopType::Yoyo));
}

void UIManager::SetPanelWidth(Vec2 leftBoundPosition, Vec2 rightBoundPosition) {
    const Camera& camera = MainCamera();
    // The padding is in world units and moves each wall inwards: walls at -4 and 4 are measured
    // from -3.74 to 3.74.
    const Vec2 left(camera.WorldToScreen({leftBoundPosition.x + PANEL_WIDTH_PADDING, leftBoundPosition.y, 0}));
    const Vec2 right(camera.WorldToScreen({rightBoundPosition.x - PANEL_WIDTH_PADDING, rightBoundPosition.y, 0}));
    const ui::Canvas* canvas = _hud.panel->GetNode().GetInParents<ui::Canvas>();
    // Screen pixels become canvas units here: 1000 pixels at a scale factor of 2 make a width of
    // 500.
    _hud.panel->SetWidth(glm::distance(left, right) / (canvas ? canvas->ScaleFactor() : 1));
}

void UIManager::UnloadPanelSkin() {
    // The exchange leaves the member empty, ready for the next skin's tweens.
    for (const Tween& gradient : std::exchange(panelGradientTweens, {})) {
        gradient.Kill();
    }
    _hud.panelImage.Graphic().SetSprite({});
    for (const PanelImagePair& border : _hud.panelBorderImages) {
        border.Graphic().SetSprite({});
    }
    for (const PanelGraphicsData& graphics : _hud.panelGraphicsData) {
        if (graphics.GraphicsParent().IsActiveSelf()) {
            for (ui::Image* extra : graphics.Graphics()) {
                extra->SetSprite({});
                extra->SetEnabled(false);
            }
            graphics.GraphicsParent().SetActive(false);
        }
    }
}

void UIManager::UpdatePanelPosition() {
    ui::RectTransform& panel = *_hud.panel;
    const float rootWidth = panel.ParentRect()->Width();

    // Half of what sticks out beyond the parent is the furthest the panel may slide. A panel of
    // 1400 in a parent of 1000 gives 200: it sits at 200 when the camera is at bounds.x and at
    // -200 when it is at bounds.y, so one edge of the panel just meets the parent's edge at either
    // end.
    const float half = (panel.Width() - rootWidth) / 2;
    const Vec2 bounds = _cameraController->Bounds();
    const float cameraX = _cameraController->GameCamera().GetNode().Position().x;
    // A view exactly as wide as the machine gives equal bounds, whose remap would divide by zero: the panel stays
    // centred then.
    panel.SetAnchoredX(bounds.x != bounds.y ? MathHelper::Remap(cameraX, bounds.x, bounds.y, half, -half) : 0);
}

} // namespace lumbrook::claw
