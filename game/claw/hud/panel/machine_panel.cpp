/*
 * Dresses the cabinet in a skin and keeps it lined up with the machine as the camera moves.
 * SetPanelSkin sets the sprites and starts endless gradient loops that share one lifetime;
 * UnloadPanelSkin ends them, so it belongs between two skins. Follow turns the walls stored by
 * SetPanelWidth into interface units, so they have to be set first.
 */
#include "game/claw/hud/panel/machine_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/machine/camera_controller.hpp"
#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float PANEL_WIDTH_PADDING = 0.26f;
constexpr Seconds PANEL_GRADIENT_ANIM_TIME = 3.5f;

} // namespace

void MachinePanel::SetPanelSkin(const PanelSkinData& skin) {
    AnimatePanelGradient(_parts.panelImage, skin.panel, skin.colors);
    for (const PanelImagePair& border : _parts.panelBorderImages) {
        // The borders are told apart by address, so the loop must go by reference. The first takes
        // the LB override and the others the RB one; an empty override falls back on the skin's
        // own colours.
        const auto& colors =
            &border == &_parts.panelBorderImages.front() ? skin.colorsOverrideLB : skin.colorsOverrideRB;
        AnimatePanelGradient(border, skin.panelBorder, colors.empty() ? skin.colors : colors);
    }
    for (std::size_t index = 0; index < std::min(_parts.extras.size(), skin.extras.size()); ++index) {
        _parts.extras[index]->SetSprite(skin.extras[index]);
        _parts.extras[index]->SetEnabled(true);
    }
}

void MachinePanel::AnimatePanelGradient(const PanelImagePair& pair, const std::string& sprite,
                                        const PanelSkinData::Colors& colors) {
    pair.graphic->SetSprite(sprite);
    AnimatePanelGradient(*pair.gradient, colors);
}

void MachinePanel::AnimatePanelGradient(ui::Image& image, const PanelSkinData::Colors& colors) {
    if (colors.size() < 2) {
        Log::Error("Gradient colors list must contain at least 2 items!");
        return;
    }
    // The colours are copied because the loop outlives this call. Colours after the second are
    // ignored.
    const auto blend = [&image, from = colors[0], to = colors[1]](float t) {
        image.SetVerticalGradient(Lerp(from.Item1(), to.Item1(), t), Lerp(from.Item2(), to.Item2(), t));
    };
    // Shows the first pair of colours at once, before the loop's first step.
    blend(0);
    tween::Value(_gradientTweens, 0, 1, PANEL_GRADIENT_ANIM_TIME, blend)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void MachinePanel::UnloadPanelSkin() {
    tween::Kill(_gradientTweens);
    _parts.panelImage.graphic->SetSprite({});
    for (const PanelImagePair& border : _parts.panelBorderImages) {
        border.graphic->SetSprite({});
    }
    for (ui::Image* extra : _parts.extras) {
        extra->SetEnabled(false);
    }
}

void MachinePanel::Follow(const CameraController& camera) {
    // Worked out anew each time, as the window may change its shape.
    const float rootWidth = GetRect().ParentRect()->Width();
    const float unitsPerWorldUnit = rootWidth / camera.GameCamera().ViewSizeAt(0).x;
    // Walls at -5 and 5, a root 1000 wide and a view of 8 give 9.48 * 125 = 1185.
    GetRect().SetWidth((_walls.y - _walls.x - 2 * PANEL_WIDTH_PADDING) * unitsPerWorldUnit);

    const float half = (GetRect().Width() - rootWidth) / 2;
    const Vec2 bounds = camera.Bounds();
    // In that example half is 92.5, so the panel goes from 92.5 at the left bound to -92.5 at the
    // right one, against the camera's own movement. Without a range to move in it stays at 0,
    // which spares Remap an empty range.
    GetRect().SetAnchoredX(
        bounds.x < bounds.y ? MathHelper::Remap(camera.GetNode().Position().x, bounds.x, bounds.y, half, -half) : 0);
}

} // namespace lumbrook::claw
