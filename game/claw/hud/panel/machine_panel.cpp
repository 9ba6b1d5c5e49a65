#include "game/claw/hud/panel/machine_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/machine/i_camera_controller.hpp"
#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float PANEL_WIDTH_PADDING = 0.26f;
constexpr Seconds PANEL_GRADIENT_ANIM_TIME = 3.5f;

} // namespace

MachinePanel::MachinePanel(Definition definition) : _parts(std::move(definition)) {
    for (const PanelGraphicsData& graphics : _parts.panelGraphicsData) {
        if (_panelGraphics.contains(graphics.type)) {
            Log::Error("[MachinePanel]: Two sets of extras for {}", graphics.type);
            continue;
        }
        _panelGraphics[graphics.type] = graphics;
        graphics.graphicsParent->SetActive(false);
    }
}

void MachinePanel::SetPanelSkin(const PanelSkinData& skin) {
    AnimatePanelGradient(_parts.panelImage, skin.panel, skin.GradientColors());
    for (const PanelImagePair& border : _parts.panelBorderImages) {
        AnimatePanelGradient(border, skin.panelBorder,
                             &border == &_parts.panelBorderImages.front() ? skin.GradientColorsOverrideLB()
                                                                          : skin.GradientColorsOverrideRB());
    }
    // An area with no places for extras shows none.
    if (const PanelGraphicsData* graphics = _panelGraphics.Find(skin.type)) {
        graphics->graphicsParent->SetActive(true);
        for (std::size_t index = 0; index < std::min(graphics->graphics.size(), skin.extras.size()); ++index) {
            graphics->graphics[index]->SetSprite(skin.extras[index]);
            graphics->graphics[index]->SetEnabled(true);
        }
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
    const auto blend = [&image, from = colors[0], to = colors[1]](float t) {
        image.SetVerticalGradient(Lerp(from.Item1(), to.Item1(), t), Lerp(from.Item2(), to.Item2(), t));
    };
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
    for (const PanelGraphicsData& graphics : _parts.panelGraphicsData) {
        if (graphics.graphicsParent->IsActiveSelf()) {
            for (ui::Image* extra : graphics.graphics) {
                extra->SetSprite({});
                extra->SetEnabled(false);
            }
            graphics.graphicsParent->SetActive(false);
        }
    }
}

void MachinePanel::Follow(const ICameraController& camera) {
    // Worked out anew each time, as the window may change its shape.
    const float rootWidth = GetRect().ParentRect()->Width();
    const float unitsPerWorldUnit = rootWidth / camera.GameCamera().ViewSizeAt(0).x;
    GetRect().SetWidth((_walls.y - _walls.x - 2 * PANEL_WIDTH_PADDING) * unitsPerWorldUnit);

    const float half = (GetRect().Width() - rootWidth) / 2;
    const Vec2 bounds = camera.Bounds();
    GetRect().SetAnchoredX(bounds.x < bounds.y ? MathHelper::Remap(camera.GameCamera().GetNode().Position().x, bounds.x,
                                                                   bounds.y, half, -half)
                                               : 0);
}

} // namespace lumbrook::claw
