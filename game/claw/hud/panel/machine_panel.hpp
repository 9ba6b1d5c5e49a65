#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/claw/config/panel_skin_data.hpp"

namespace lumbrook::claw {

class ICameraController;

/// The cabinet around the glass. It is part of the interface, but as wide as the machine, and slides with it.
class MachinePanel final : public engine::ui::WithRect<> {
public:
    /// A skin's sprite over a slowly changing gradient.
    struct PanelImagePair {
        engine::ui::Image* graphic = nullptr;
        engine::ui::Image* gradient = nullptr;
    };

    /// The places of one area's extras, under a holder that is shown only with that area's skin.
    struct PanelGraphicsData {
        HubAreaType type = HubAreaType::Home;
        engine::Node* graphicsParent = nullptr;
        /// For the skin's extras, in their order.
        std::vector<engine::ui::Image*> graphics{};
    };

    struct Definition {
        PanelImagePair panelImage{};
        std::vector<PanelImagePair> panelBorderImages{};
        /// At most one for each area.
        std::vector<PanelGraphicsData> panelGraphicsData{};
    };

    explicit MachinePanel(Definition definition);

    void SetPanelSkin(const PanelSkinData& skin);
    void UnloadPanelSkin();
    /// With the x of the machine's left and right wall.
    void SetPanelWidth(engine::Vec2 walls) { _walls = walls; }
    /// Each frame, after the camera has moved.
    void Follow(const ICameraController& camera);

private:
    void AnimatePanelGradient(const PanelImagePair& pair, const std::string& sprite,
                              const PanelSkinData::Colors& colors);
    void AnimatePanelGradient(engine::ui::Image& image, const PanelSkinData::Colors& colors);

    Definition _parts;
    engine::OrderedMap<HubAreaType, PanelGraphicsData> _panelGraphics;
    engine::Vec2 _walls{0};
    engine::Lifetime _gradientTweens;
};

MachinePanel& BuildMachinePanel(engine::ui::Parent canvas);

} // namespace lumbrook::claw
