#pragma once

#include "engine/tween/tween.hpp"
#include "game/foundation/ui/buttons/buttons_manager_base.hpp"
#include "game/hub/ui/buttons/claw_button.hpp"
#include "game/hub/ui/buttons/hub_buttons.hpp"
#include "game/hub/ui/buttons/shop_button.hpp"

#include <functional>

namespace lumbrook {
class LayoutGroupResizer;
}

namespace lumbrook::hub {

/// The hub's four buttons. The claw button is always there; the shop's and the map's appear once they are switched on.
/// Shows the UI hint on a rect, with an offset.
using HintShowAction = std::function<void(engine::ui::RectTransform&, engine::Vec2)>;

class ButtonsManager final : public ButtonsManagerBase {
public:
    struct Definition {
        hub::ClawButton& clawButton;
        hub::ShopButton& shopButton;
        hub::CollectionButton& collectionButton;
        hub::MapButton& mapButton;
        LayoutGroupResizer& layoutGroupResizer;
    };

    explicit ButtonsManager(const Definition& definition) : _parts(definition) {}

    hub::ClawButton& ClawButton() const { return _parts.clawButton; }
    hub::ShopButton& ShopButton() const { return _parts.shopButton; }
    hub::CollectionButton& CollectionButton() const { return _parts.collectionButton; }
    hub::MapButton& MapButton() const { return _parts.mapButton; }

    /// Present only while the interface shows and the area or the player has them switched on.
    bool IsShopButtonEnabled() const;
    bool IsMapButtonEnabled() const;

    void SetShopButtonInteractable(bool interactable) const { ShopButton().SetInteractable(interactable); }
    static void SetButtonInteractable(BaseUIButton& button, bool interactable) { button.SetInteractable(interactable); }
    void SetAllButtonsInteractable(bool interactable) const;

    /// These two leave the claw button alone.
    void ShowButtons() override;
    void HideButtons() override;
    void UpdateShopButton() const;
    void UpdateMapButton() const;

    /// `showHint` runs once the button has its full size.
    void EnableShopButtonAndShowHint(const HintShowAction& hintShowAction) const;
    /// Grows the button to its full size.
    static engine::Tween ScaleUpButton(BaseUIButton& button);

private:
    void UpdateButton(BaseUIButton& button, bool isSwitchedOn) const;

    Definition _parts;
};

} // namespace lumbrook::hub
