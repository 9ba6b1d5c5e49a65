#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

namespace engine::ui {
class Text;
}

namespace lumbrook::claw {

/// Shows one power-up claw, lit while that claw is in play. It can be pressed only while the player has some in store.
class PowerUpButton final : public BaseUIButton {
public:
    static constexpr int MAX_AMOUNT = 99;

    /// With its own type, or the basic claw's when it is selected already.
    engine::Event<ClawType> PowerUpSelected;

    /// The text's parent is the count badge.
    PowerUpButton(engine::ui::Image& icon, engine::ui::Text& amountText, std::vector<engine::Node*> selectionIcons);

    void OnActivate() override;
    void OnDeactivate() override;

    void Init(ClawType type, int amount, engine::Sprite sprite);
    ClawType Type() const { return _type; }
    int Amount() const { return _amount; }
    bool IsSelected() const { return _isSelected; }
    /// The count badge.
    engine::Node& BorderRect() const;
    void SetAmount(int amount);
    void Select();
    void Deselect();
    void UpdateState(bool isSelected);

private:
    engine::ui::Image& _icon;
    engine::ui::Text& _amountText;
    std::vector<engine::Node*> _selectionIcons;
    ClawType _type = ClawType::BasicClaw;
    int _amount = 0;
    bool _isSelected = false;
    /// Its own presses, heard while active.
    engine::Lifetime _clicks;
};

} // namespace lumbrook::claw
