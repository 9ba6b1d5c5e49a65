#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/items/collected_item_data.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"

#include <span>

namespace engine {
class ParticleSystem;
class TrailRenderer;
namespace ui {
class Canvas;
}
} // namespace engine

namespace lumbrook::claw {

class IClawProperties;

/// Celebrates a catch or a reward over the dimmed screen. Prizes then shrink away; energy flies to the battery and a
/// power-up to the claw.
class ItemPopup final : public engine::Component {
public:
    /// Where a slot goes once it has been shown.
    enum class SlotHideAction { ScaleDown, MoveToRegularBattery, MoveToClaw };

    static constexpr int DEFAULT_CANVAS_ORDER = 1;
    /// Beneath the interface, so that the power-up's button can be seen to light up.
    static constexpr int POWER_UP_CANVAS_ORDER = -1;
    /// A squared distance.
    static constexpr float ITEM_TARGET_MAGNITUDE = 2.5f;
    static constexpr engine::Seconds ITEM_SHOW_TIME = 0.75f;
    static constexpr engine::Seconds ITEM_SHOW_DELAY = 0.075f;
    static constexpr engine::Seconds ITEM_HIDE_TIME = 0.45f;
    static constexpr engine::Seconds ITEM_HIDE_DELAY = 0.5f;
    static constexpr float ITEM_MOVE_TIME_MODIFIER = 1.8f;
    static constexpr float HIDDEN_ITEM_SCALE = 0.8f;
    static constexpr float FADE_ALPHA = 0.35f;
    static constexpr engine::Seconds FADE_TIME = 0.5f;
    static constexpr engine::Vec2 BIG_ITEM_SIZE{315, 315};
    static constexpr engine::Vec2 MEDIUM_ITEM_SIZE{215, 215};
    static constexpr engine::Vec2 SMALL_ITEM_SIZE{490, 260};

    struct Definition {
        engine::ui::Canvas* canvas = nullptr;
        engine::ui::Image* fade = nullptr;
        /// The first is the main one.
        std::vector<ItemGraphic*> itemSlots{};
        /// Stands for a catch of many small things.
        engine::Sprite coinsSprite{};
        /// Its parent follows a flying item.
        engine::ui::Image* sunEffect = nullptr;
        engine::ParticleSystem* particles = nullptr;
        engine::TrailRenderer* trailRenderer = nullptr;
    };

    /// Once for each slot that was shown: how it left, where it flew to, and whether it was a reward.
    using SequenceCompletedCallback = engine::Event<SlotHideAction, engine::Vec3, bool>;
    SequenceCompletedCallback ItemSlotSequenceCompleted;

    explicit ItemPopup(Definition definition);

    /// `maxCollectedItems` is how many small items make a full claw. Of the targets, the first is where energy flies.
    void Init(int maxCollectedItems, std::vector<const engine::ui::RectTransform*> uiTargets,
              const ClawUISoundsPackData& soundsPack);
    void SetCurrentClaw(const IClawProperties& claw) { _claw = &claw; }
    /// Of a catch it shows no small items, and nothing that comes after the first big one.
    /// Gives how many of the shown slots fly to the battery.
    int Show(std::span<const CollectedItemData> items, bool isObtainedAsReward);
    static ClawUISound GetItemCollectSound(ItemType type);

private:
    void ShowItemSlot(ItemGraphic& slot, const ItemGraphicData& graphicData, engine::Vec2 size, float scaleTo,
                      engine::Seconds delay, bool isObtainedAsReward, SlotHideAction hideAction);
    void ScaleDownItemSlot(ItemGraphic& slot, bool isObtainedAsReward);
    void MoveItemSlotToTarget(ItemGraphic& slot, engine::Vec3 target, SlotHideAction hideAction,
                              bool isObtainedAsReward);
    engine::Vec3 GetItemSlotTarget(SlotHideAction hideAction) const;
    void ShowBackdrop();
    void ShowSunEffect();
    void HideSunEffect();
    void ShowFade();
    void HideFade();

    Definition _parts;
    /// Where each slot sat when the popup was set up.
    std::vector<engine::Vec2> initialSlotPositions;
    /// How far above a claw's position its head is, where a power-up flies to.
    const engine::OrderedMap<ClawType, float> clawTargetYOffsets{{ClawType::BasicClaw, 0},
                                                                 {ClawType::RainbowVacuum, 4.3f},
                                                                 {ClawType::BalloonShooter, 3.9f},
                                                                 {ClawType::Magnet, 3.2f},
                                                                 {ClawType::BigClaws, 3.5f}};
    const IClawProperties* _claw = nullptr;
    bool isObtainedAsReward = false;
    /// Stands for a catch of many small things.
    ItemGraphicData coinsGraphic;
    std::vector<const engine::ui::RectTransform*> _persistentUITargets;
    int _maxCollectedItems = 0;
    const ClawUISoundsPackData* _soundsPack = &ClawUISoundsPackData::Get();
};

} // namespace lumbrook::claw
