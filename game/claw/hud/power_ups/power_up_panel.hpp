#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/builders.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <vector>

namespace lumbrook::claw {

class PowerUpButton;

/// The row of power-up buttons.
class PowerUpPanel final : public engine::Component {
public:
    engine::Event<ClawType> PowerUpSelected;

    explicit PowerUpPanel(std::vector<PowerUpButton*> buttons);

    void OnActivate() override;
    void OnDeactivate() override;

    /// Gives the buttons their types, amounts and icons, in the order of the amounts.
    void Init(const engine::OrderedMap<ClawType, int>& powerUpsData,
              const engine::OrderedMap<ClawType, engine::Sprite>& sprites);
    /// The basic claw has no button, so it only clears the highlight.
    void SelectButton(ClawType type);
    void ToggleAllButtonsInteraction(bool isEnabled);
    /// Each button's rectangle, in the row's order.
    const std::vector<engine::ui::RectTransform*>& ButtonRectTransforms() const;
    /// Built once the buttons have their types.
    const engine::OrderedMap<ClawType, PowerUpButton*>& PowerUpButtons() const;

private:
    std::vector<PowerUpButton*> powerUpButtons;
    /// The buttons' presses, heard while active.
    engine::Lifetime _selections;
    bool _isEnabled = false;
    ClawType _selectedType = ClawType::BasicClaw;
    mutable std::vector<engine::ui::RectTransform*> _cachedButtonRectTransforms;
    mutable std::optional<engine::OrderedMap<ClawType, PowerUpButton*>> _cachedButtonsMap;
};

/// Four sockets in the middle of the parent's bottom edge.
PowerUpPanel& BuildPowerUpPanel(engine::ui::Parent parent);

} // namespace lumbrook::claw
