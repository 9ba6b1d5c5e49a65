#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "game/claw/items/item_base.hpp"

#include <array>

namespace lumbrook::claw {

/// Floats an item up through the machine, again and again, until a tap frees it.
class ItemBubble final : public engine::Component, public engine::ui::ClickHandler {
public:
    static constexpr float INITIAL_ITEM_SCALE_OFFSET = 1.1f;
    static constexpr float TARGET_POSITION_Y_OFFSET = 0.025f;
    static constexpr engine::Seconds PULSATE_ANIMATION_TIME = 0.45f;
    static constexpr engine::Seconds HIDE_ANIMATION_TIME = 0.15f;
    static constexpr engine::Vec2 MOVE_SPEED_RANGE{0.045f, 0.115f};

    /// The listener takes the item over. With no listener, taps are ignored.
    engine::Event<ItemBase&> BubbleClicked;

    /// `film` draws the bubble.
    explicit ItemBubble(engine::SpriteRenderer& renderer) : bubbleRenderer(renderer) {}

    /// `item` is a child of the bubble. It first appears once the machine's fill level is down to `threshold`.
    void Init(ItemBase& item, engine::Seconds showDelay, float targetHeight, float threshold);
    void SetBubbleSprite(std::string_view sprite);
    void UpdateManually(float currentItemsPercentage);

    /// None once it has been tapped.
    const ItemBase* Item() const { return _item.Get(); }
    bool HasItem() const { return Item() != nullptr; }
    /// Empty once it has been tapped.
    std::string ItemKey() const { return HasItem() ? Item()->Key() : std::string(); }
    /// An empty bubble counts as a balloon.
    claw::ItemType ItemType() const { return HasItem() ? Item()->Type() : claw::ItemType::Balloon; }
    engine::Seconds Delay() const { return _showDelay; }
    float BubbleSpawnItemsThreshold() const { return _threshold; }
    bool IsDeactivated() const { return _currentState == States::Deactivated; }
    bool IsHiding() const { return _currentState == States::Hiding; }
    /// Takes taps: it holds an item, somebody listens, and it is neither hiding nor gone.
    bool IsInteractable() const {
        return !IsHiding() && !IsDeactivated() && HasItem() && BubbleClicked.HasSubscribers();
    }

    /// No pulsation runs, and it has been a while in this state.
    bool IsAbleToPulsate() const;
    bool IsReadyToShowUp() const { return stateDurationCounter >= _showDelay; }
    /// Empty, and its hiding is over.
    bool IsReadyToDeactivate() const;
    bool HasReachedTarget() const;

    void OnPointerClick(const engine::ui::PointerEvent& event) override;

private:
    enum class States { Waiting, Showing, Hiding, Deactivated };

    void SetState(States state);
    void ShowUp();
    void Rise();
    void Pulsate();
    void Hide();
    void UpdateHiding();

    engine::SpriteRenderer& bubbleRenderer;
    engine::Ref<ItemBase> _item;
    engine::Seconds _showDelay = 0;
    float _threshold = 1;
    float _moveSpeed = 0;
    float _initialScale = 1;
    engine::Vec3 _initialPosition{0};
    engine::Vec3 _targetPosition{0};
    States _currentState = States::Waiting;
    engine::Seconds stateDurationCounter = 0;
    bool _hasAppeared = false;
    engine::Tween _pulsateSequence;
    const std::array<engine::Vec3, 2> pulsateAnimationScale{engine::Vec3(0.96f, 1.04f, 1),
                                                            engine::Vec3(1.03f, 0.97f, 1)};
    /// Its full scale, by the size of its item.
    const std::array<std::pair<ItemSize, float>, 3> scaleByItemSize{
        {{ItemSize::Big, 1.0f}, {ItemSize::Medium, 0.55f}, {ItemSize::Small, 0.25f}}};
};

} // namespace lumbrook::claw
