#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

#include <deque>

namespace lumbrook {
class IEffectsManager;
}

namespace lumbrook::hub {

ENGINE_ENUM(VendingMachineAnimations, Idle01, Idle02, IdleActive01, IdleActive02, ItemAppear, ItemHide, OnClick01,
            OnClick02);

struct VendingMachineAnimationData final : SpineAnimationData<VendingMachineAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct VendingMachineAnimationsDataHolder final
    : SpineAnimationsDataHolder<VendingMachineAnimationData, VendingMachineAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class VendingMachineAnimator final
    : public SpineSkeletonAnimatorBase<VendingMachineAnimationsDataHolder, VendingMachineAnimationData,
                                       VendingMachineAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// The coin shop's place in the world. It shows the shop's goods in its globe, one after another.
class VendingMachineController final : public InteractableWorldObject {
public:
    static constexpr engine::Seconds APPEAR_ANIMATION_TIME = 0.45F;
    static constexpr std::string_view CUSTOM_SKIN_NAME = "Vending_Machine_Custom";
    static constexpr float FX_POSITION_Y_OFFSET = 1.15F;
    static constexpr engine::Seconds ITEM_HIDE_ANIMATION_DELAY = 0.1F;
    static constexpr engine::Seconds ITEM_SHOWCASE_DURATION = 10;
    static constexpr std::string_view ITEM_SLOT_NAME = "itemTemplate";

    struct Definition {
        WorldObjectDefinition object;
        VendingMachineAnimator& animator;
        /// All different.
        std::vector<engine::Sprite> itemSprites;
    };

    explicit VendingMachineController(const Definition& definition);

    VendingMachineAnimator& Animator() const { return _animator; }

    /// Pops the machine into view; it ignores touches until it stands.
    void Init(IEffectsManager& fxManager);
    /// The active idle beckons, for when something can be bought.
    void ToggleActiveIdleAnimation(bool isActive);

    void OnTouchStart() override;
    void OnTouchEnd() override;
    float ScaleOnTouch() const override { return 1.1F; }
    void PlayScaleUpAnimation() override;

private:
    void PlayIdleAnimation();
    engine::Routine DisplayItems();
    /// Puts the picture in the machine's window.
    void ShowItem(const engine::Sprite& item);

    VendingMachineAnimator& _animator;
    std::vector<engine::Sprite> _itemSprites;
    engine::RoutineHandle _itemsDisplayRoutine;
    /// The pictures already shown in this round of them.
    std::deque<const engine::Sprite*> _shownItems;
    bool _isInitializing = false;
    bool _isPlayingActiveIdle = false;
    /// The machine's own skin, made on the first showing, that wears the item in the window.
    std::optional<engine::Skin> _customSkin;
};

} // namespace lumbrook::hub
