/*
 * Presents collected prizes on slots over a backdrop of sun, particles and fade. Init must run
 * before Show, which reads the slot positions, the sounds and the limit stored there. Each shown
 * slot pops in through ShowItemSlot and then either shrinks where it is or flies to the battery or
 * the claw; both ways end by raising ItemSlotSequenceCompleted. The slots share one sun, one trail
 * and one fade, and the steps run on as tween callbacks after Show has returned.
 */
#include "game/claw/hud/item_popup.hpp"

#include "engine/core/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/claw/claws/i_claw_properties.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include <memory>

namespace lumbrook::claw {
namespace {

using SlotHideAction = ItemPopup::SlotHideAction;

using namespace engine;

constexpr float LATER_SLOT_SCALE = 0.85f;
constexpr Seconds SOUND_COOLDOWN = 0.1f;

SlotHideAction HideActionOf(ItemType type) {
    if (type == ItemType::BonusEnergy) {
        return SlotHideAction::MoveToRegularBattery;
    }
    return type == ItemType::PowerUp ? SlotHideAction::MoveToClaw : SlotHideAction::ScaleDown;
}

void FadeIn(ui::Image& image, float alpha) {
    // Stopping the running fade also drops a pending FadeOut callback, which would otherwise
    // switch the image off again after it is shown.
    tween::Kill(image);
    image.GetNode().SetActive(true);
    tween::Fade(image, alpha, ItemPopup::FADE_TIME);
}

void FadeOut(ui::Image& image) {
    tween::Kill(image);
    tween::Fade(image, 0, ItemPopup::FADE_TIME).OnComplete([&image] { image.GetNode().SetActive(false); });
}

} // namespace

ClawUISound ItemPopup::GetItemCollectSound(ItemType type) {
    switch (type) {
    case ItemType::BonusEnergy:
    case ItemType::Egg:
    case ItemType::Diamond: return ClawUISound::CollectSpecial;
    case ItemType::PowerUp: return ClawUISound::CollectPowerUp;
    case ItemType::Food: return ClawUISound::CollectFood;
    case ItemType::Coin: return ClawUISound::CollectCoins;
    default: return ClawUISound::CollectMaterial;
    }
}

ItemPopup::ItemPopup(Definition definition) : _parts(std::move(definition)) {
    for (const ItemGraphic* slot : _parts.itemSlots) {
        slot->GetNode().SetActive(false);
    }
    // The sun fades in from its current alpha, so it has to begin at 0.
    _parts.sunEffect->SetAlpha(0);
    _parts.sunEffect->GetNode().SetActive(false);
    _parts.trailRenderer->GetNode().SetActive(false);
}

void ItemPopup::Init(int maxCollectedItems, std::vector<const ui::RectTransform*> uiTargets,
                     const ClawUISoundsPackData& soundsPack) {
    _maxCollectedItems = maxCollectedItems;
    _soundsPack = &soundsPack;
    // The first target must be the battery, since GetItemSlotTarget reads it by index.
    _persistentUITargets = std::move(uiTargets);
    if (_persistentUITargets.empty()) {
        Log::Error("[ItemPopup]: No targets to fly to");
    }
    // Positions are noted here before a flight can move a slot; Show puts each slot back with
    // them.
    for (const ItemGraphic* slot : _parts.itemSlots) {
        initialSlotPositions.push_back(slot->GetRect().AnchoredPosition());
    }
    coinsGraphic = ItemGraphicData(_parts.coinsSprite);
}

int ItemPopup::Show(std::span<const CollectedItemData> items, bool isObtainedAsReward) {
    this->isObtainedAsReward = isObtainedAsReward;
    int order = ItemPopup::DEFAULT_CANVAS_ORDER;
    std::size_t shown = 0;
    int toBattery = 0;
    for (const CollectedItemData& item : items) {
        if (shown >= _parts.itemSlots.size()) {
            break;
        }
        ItemGraphic& slot = *_parts.itemSlots[shown];
        slot.GetRect().SetAnchoredPosition(initialSlotPositions.at(shown));
        const SlotHideAction hideAction = HideActionOf(item.type);
        if (item.type == ItemType::PowerUp) {
            order = ItemPopup::POWER_UP_CANVAS_ORDER;
        }
        // Small items take no slot of their own: shown stays as it is, and the next item gets this
        // slot.
        if (item.size == ItemSize::Small) {
            continue;
        }
        const bool isBig = IsItemUnique(item.size);
        // The first slot is full size and starts at once; the third is at 0.85 and waits two show
        // delays.
        ShowItemSlot(slot, item.graphicData, isBig ? ItemPopup::BIG_ITEM_SIZE : ItemPopup::MEDIUM_ITEM_SIZE,
                     shown == 0 ? 1 : LATER_SLOT_SCALE, static_cast<float>(shown) * ItemPopup::ITEM_SHOW_DELAY,
                     isObtainedAsReward, hideAction);
        toBattery += hideAction == SlotHideAction::MoveToRegularBattery ? 1 : 0;
        PlayLimitedSound(GetItemCollectSound(item.type), *_soundsPack, SOUND_COOLDOWN);
        ++shown;
        // Outside a reward, a big item is the last one shown; a reward goes on to fill the
        // remaining slots.
        if (isBig && !isObtainedAsReward) {
            break;
        }
    }
    if (shown == 0) {
        // A haul without a larger item becomes a coin pile if it is at least half the limit: with
        // a limit of 10, five items show it, while four return here with no backdrop and no
        // completion event.
        if (2 * std::ssize(items) < _maxCollectedItems) {
            return 0;
        }
        ShowItemSlot(*_parts.itemSlots.front(), coinsGraphic, ItemPopup::SMALL_ITEM_SIZE, 1, 0, isObtainedAsReward,
                     SlotHideAction::ScaleDown);
    }
    _parts.canvas->SetSortingOrder(order);
    ShowBackdrop();
    return toBattery;
}

void ItemPopup::ShowBackdrop() {
    _parts.particles->GetNode().SetActive(true);
    _parts.particles->Play();
    ShowSunEffect();
    ShowFade();
}

void ItemPopup::ShowSunEffect() {
    if (_parts.sunEffect->GetNode().IsActiveSelf()) {
        return;
    }
    // A flight leaves the sun's holder where the prize arrived, so it is brought back to the
    // centre.
    _parts.sunEffect->GetNode().Parent()->SetLocalPosition({0, 0, 0});
    FadeIn(*_parts.sunEffect, 1);
}

void ItemPopup::HideSunEffect() {
    if (_parts.sunEffect->GetNode().IsActiveSelf()) {
        FadeOut(*_parts.sunEffect);
    }
}

void ItemPopup::ShowFade() {
    FadeIn(*_parts.fade, ItemPopup::FADE_ALPHA);
}

void ItemPopup::HideFade() {
    FadeOut(*_parts.fade);
}

void ItemPopup::ShowItemSlot(ItemGraphic& slot, const ItemGraphicData& graphicData, Vec2 size, float scaleTo,
                             Seconds delay, bool isObtainedAsReward, SlotHideAction hideAction) {
    Node& node = slot.GetNode();
    slot.SetGraphic(graphicData);
    // Movement and scale run on the node and the alpha on the slot, so both are stopped before
    // reuse. The colour is reset because a flight leaves the picture at alpha 0.
    tween::Kill(node);
    tween::Kill(slot);
    slot.Graphic().SetColor(colors::WHITE);
    node.SetLocalScale(0);
    slot.GetRect().SetSize(size);
    node.SetActive(true);
    tween::Scale(node, scaleTo, ItemPopup::ITEM_SHOW_TIME)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnComplete([this, &slot, hideAction, isObtainedAsReward] {
            if (hideAction == SlotHideAction::ScaleDown) {
                ScaleDownItemSlot(slot, isObtainedAsReward);
                return;
            }
            // The trail is cleared before it is activated, or it would draw a streak from the
            // place it last had.
            _parts.trailRenderer->Clear();
            _parts.trailRenderer->GetNode().SetActive(hideAction == SlotHideAction::MoveToRegularBattery);
            MoveItemSlotToTarget(slot, GetItemSlotTarget(hideAction), hideAction, isObtainedAsReward);
        });
}

void ItemPopup::ScaleDownItemSlot(ItemGraphic& slot, bool isObtainedAsReward) {
    tween::Scale(slot.GetNode(), 0, ItemPopup::ITEM_HIDE_TIME)
        .SetEase(Ease::InBack)
        .SetDelay(ItemPopup::ITEM_HIDE_DELAY)
        .OnStart([this] { HideSunEffect(); })
        .OnComplete([this, &slot, isObtainedAsReward] {
            HideFade();
            ItemSlotSequenceCompleted.Raise(SlotHideAction::ScaleDown, {0, 0, 0}, isObtainedAsReward);
            slot.GetNode().SetActive(false);
        });
}

void ItemPopup::MoveItemSlotToTarget(ItemGraphic& slot, Vec3 target, SlotHideAction hideAction,
                                     bool isObtainedAsReward) {
    Node& node = slot.GetNode();

    // The lambda is copied into both callbacks below, and the shared flag lets just one of the
    // copies raise the event.
    const auto arrive = [this, hideAction, target, isObtainedAsReward, hasArrived = std::make_shared<bool>(false)] {
        if (!std::exchange(*hasArrived, true)) {
            ItemSlotSequenceCompleted.Raise(hideAction, target, isObtainedAsReward);
        }
    };
    tween::Move(node, target, ItemPopup::ITEM_HIDE_TIME * ItemPopup::ITEM_MOVE_TIME_MODIFIER)
        .SetEase(Ease::InOutCubic)
        .SetDelay(ItemPopup::ITEM_HIDE_DELAY)
        .OnStart([this, &slot, &node] {
            HideSunEffect();
            tween::Scale(node, ItemPopup::HIDDEN_ITEM_SCALE, 2 * ItemPopup::ITEM_HIDE_TIME).SetDelay(0.25f);
            tween::Value(slot, 1, 0, 2 * ItemPopup::ITEM_HIDE_TIME,
                         [&slot](float alpha) { slot.Graphic().SetAlpha(alpha); })
                .SetDelay(0.4f)
                .OnComplete([&node] { node.SetActive(false); });
        })
        .OnUpdate([this, &node, target, arrive] {
            // The limit is compared with a squared distance: a value of 4 would mean 2 units.
            if (const Vec3 left = target - node.Position(); glm::dot(left, left) <= ItemPopup::ITEM_TARGET_MAGNITUDE) {
                arrive();
            }
            _parts.sunEffect->GetNode().Parent()->SetPosition(node.Position());
        })
        .OnComplete([this, arrive] {
            HideFade();
            _parts.trailRenderer->GetNode().SetActive(false);
            arrive();
        });
}

Vec3 ItemPopup::GetItemSlotTarget(SlotHideAction hideAction) const {
    // Read for the claw too, because its z becomes the depth of that target.
    const Vec3 battery = _persistentUITargets.at(0)->GetNode().Position();
    if (hideAction == SlotHideAction::MoveToRegularBattery) {
        return battery;
    }
    if (hideAction != SlotHideAction::MoveToClaw) {
        return Vec3(0);
    }
    const Vec3 claw = _claw->Position();
    // A claw type without an entry gets offset 0; with the claw at y 3 and an offset of -1, the
    // prize flies to y 2.
    const float* offset = clawTargetYOffsets.Find(_claw->Type());
    return {claw.x, claw.y + (offset ? *offset : 0), battery.z};
}

} // namespace lumbrook::claw
