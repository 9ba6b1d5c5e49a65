/*
 * Runs one turn of the claw game, from the grab to the decision on what follows. GrabItems pays
 * for the grab and locks the power-up buttons, detected items give sound and effects, and
 * ObtainItems books the catch. ObtainItems ends in ProcessGrabSequenceEndAction, which unlocks the
 * buttons for the next turn or leaves the scene. A catch can change the current claw and its
 * turns, so the decision must come after all items are booked.
 */
#include "engine/render/camera.hpp"
#include "game/claw/claws/types/basic_claw_controller.hpp"
#include "game/claw/game_manager.hpp"
#include "game/claw/hud/ui_manager.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/claw/machine/background_manager.hpp"
#include "game/claw/machine/camera_controller.hpp"
#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

// Keeps the sound from piling up when many items are touched in quick succession.
constexpr Seconds GRAB_SOUND_COOLDOWN = 0.1f;

} // namespace

ClawGameSound GameManager::GetItemGrabSound(ItemType type) {
    switch (type) {
    case ItemType::BonusEnergy:
    case ItemType::PowerUp:
    case ItemType::Egg:
    case ItemType::Diamond: return ClawGameSound::GrabSpecial;
    case ItemType::Food: return ClawGameSound::GrabFood;
    case ItemType::Coin: return ClawGameSound::GrabCoin;
    case ItemType::Balloon: return ClawGameSound::GrabBalloon;
    // Any type not listed above sounds like a material, including one added later.
    default: return ClawGameSound::GrabMaterial;
    }
}

// Starts a turn if the claw accepts the target. The target has to be found first, as TryGrab takes
// it, but nothing is charged, counted or locked until TryGrab has succeeded.
void GameManager::GrabItems() {
    const ClawType type = _currentClaw->Type();
    ICollideable& target = type == ClawType::BalloonShooter
                               ? _items.GetRandomTargetInRange(GameManager::RANDOM_TARGET_RANGE)
                               : _items.GetTargetAtPosition(_currentClaw->Position().x);
    // A grab begun during an exit would be cut short after it has been paid for.
    if (_sceneLoadRoutine || !_currentClaw->TryGrab(target)) {
        return;
    }
    // Only the basic claw costs a battery bar and counts as used energy.
    if (type == ClawType::BasicClaw) {
        _ui.RemoveBatteryBar();
        ++TempDataManager::Instance().UsedEnergyInClaw;
    }
    ToggleBackgroundFade(type, true);
    _items.TogglePhysicsDelayed(true, 0, _currentClaw->PhysicsModeUpdateDelay());
    _ui.HideHint();
    // The type is captured by value, as another claw may be current when the callback ends the
    // fade that was begun above.
    _ui.TryShowPomble(GetClawScreenPosition().x, [this, type] { ToggleBackgroundFade(type, false); });
    _ui.TogglePowerUpButtonsInteraction(false);
    // The manager exists from OnCreate on, so no grab may come before that.
    tutorialsManager->ForceCompleteTutorial(ClawTutorials::GrabButtonTutorial);
}

void GameManager::ToggleBackgroundFade(ClawType type, bool isEnabled) {
    if (type == ClawType::Magnet || type == ClawType::RainbowVacuum) {
        _background.ToggleFade(isEnabled, type == ClawType::Magnet ? FadeColor::Blue : FadeColor::Purple);
    }
}

void GameManager::ProcessDetectedItemAction(IDetectableItem& item) {
    if (item.Type() == ItemType::Balloon) {
        if (!_ignoredTypesByExplosionForce.contains(_currentClaw->Type())) {
            _items.AddExplosionForceAtPosition(item.Position(), -_config.PhysicsModeUpdateTime());
        }
        _effects.PlayEffect(item.EffectOnCollision(), Vec3(item.Position(), 0));
    }
    PlayLimitedSound(GetItemGrabSound(item.Type()), _soundsPack, GRAB_SOUND_COOLDOWN);
}

void GameManager::ObtainItems(std::span<const CollectedItemData> items) {
    // `trails` counts only trails that are really started, so their indices have no gaps. With a
    // limit of 3 and five accepted items they are 0, 1 and 2, and index 0 exists whenever there is
    // a trail at all, which OnTrailSequenceComplete relies on.
    for (int trails = 0; const CollectedItemData& item : items) {
        ProcessUniqueItemAction(item);
        // The inventory call must stay on the left of the condition: it has to run for every item,
        // also once the trails are used up.
        if (_items.TryUpdateInventoryData(item) && trails < _effects.MaxTrailsCount()) {
            PlayTrailSequence(trails++, item);
        }
    }
    _ui.ShowItemsPopup(items, false);
    const auto inventory = std::as_const(_items).InventoryItemsData();
    _ui.UpdateInventory(std::vector<InventoryItemData>(inventory.begin(), inventory.end()));
    ProcessGrabSequenceEndAction();
}

void GameManager::ProcessUniqueItemAction(const CollectedItemData& item) {
    if (!ItemsManager::IsItemUnique(item.size)) {
        return;
    }
    if (item.type == ItemType::BonusEnergy) {
        // Bonus energy is added to what is left: 2 turns and a bonus of 3 make 5.
        _basicClaw.SetRemainingTurnsCount(_basicClaw.RemainingTurns() + _config.BonusEnergyAmount());
    } else if (const std::optional<ClawType> type = ParseEnum<ClawType>(item.name);
               type && item.type == ItemType::PowerUp) {
        // The count is replaced, not added to, and must be set before TrySetClaw, which refuses a
        // claw without turns.
        ClawOfType(*type).SetRemainingTurnsCount(_config.GetClawData(*type).TurnsAmount());
        TrySetClaw(ClawOfType(*type));
    }
    _ui.PlayPombleHappyAnimation();
}

void GameManager::PlayTrailSequence(int index, const CollectedItemData& item) {
    // The trail flies to the inventory button, and its size follows the item's; `at` throws for a
    // size that the table lacks.
    const Vec2 button = _ui.GetButtonPosition(ButtonType::Inventory);
    _effects.SpawnTrail(index, _trailScaleBySize.at(item.size), {item.position, 0},
                        Vec3(button.x, button.y + GameManager::TRAIL_HEIGHT_OFFSET, 0),
                        EffectsManager::DEFAULT_TRAIL_SEQUENCE_DURATION, EffectsManager::DEFAULT_TRAIL_DELAY,
                        [this](int arrived, Vec3 target) { OnTrailSequenceComplete(arrived, target); });
}

void GameManager::OnTrailSequenceComplete(int index, Vec3) {
    // The first to arrive announces the whole catch.
    if (index != 0) {
        return;
    }
    std::vector<CollectedItemData> increased;
    for (InventoryItemData& entry : _items.InventoryItemsData()) {
        if (entry.HasTotalAmountIncreased()) {
            increased.push_back(entry);
        }
    }
    // If no amount has grown, the button stays as it is.
    if (!increased.empty()) {
        SortByType(increased);
        _ui.UpdateInventoryButton(increased);
        _ui.PlayButtonPulsate(ButtonType::Inventory);
    }
}

void GameManager::AddIgnoredColliderToClaw(RigidBody& collider, Seconds delay) {
    // `ignored` is filled by the call and is used only when that returns true.
    if (IgnoredCollider* ignored = nullptr; _currentClaw->ToggleCollision(collider, true, ignored)) {
        ignored->SetDelay(delay);
    }
}

void GameManager::EnableItemsCollectionForClaw(bool isClawAnimated, Vec3 position) {
    if (isClawAnimated) {
        _currentClaw->PlayFlashColorAnimation();
        _effects.PlayEffect(EffectType::SparklesExplode, position);
        PlaySound(ClawSound::ActivatePowerUp, _clawSoundsPack);
    }
    // Both are needed: the first acts now, the second keeps collection on when a claw that is
    // still coming in has arrived. RechargeBasicClaw had turned both off.
    _currentClaw->ToggleItemsCollection(true);
    _currentClaw->SetEnableItemsCollectingOnTransitionEnd(true);
}

// Decides how the turn ends, and may recharge or change the claw on the way, so it must be asked
// exactly once per turn. Example: a magnet with 0 turns, no regular energy, a basic claw with 4
// turns and no egg left. The basic claw takes over, and as the machine has no egg, the result is
// Reload.
GameManager::GrabSequenceEndAction GameManager::GetGrabSequenceEndAction() {
    using enum GrabSequenceEndAction;
    if (HasCurrentClawEnergyDrainedOut()) {
        if (HubData().HasRegularEnergy()) {
            RechargeBasicClawWithRegularEnergy(HubData().AccumulatedEnergy());
            return Continue;
        }
        if (IsCurrentClawBasic()) {
            return ExitWithDelay;
        }
        // A refusal is an ordinary outcome here, meaning that the basic claw is empty too, so no
        // error is logged.
        if (!TrySetClaw(_basicClaw, true)) {
            return Exit;
        }
    }
    if (IsDebug() || _items.IsAnyItemOfTypeExists(ItemType::Egg, false)) {
        return Continue;
    }
    // A refill is worth it only if the basic claw has turns left to play it.
    return HasBasicClawEnergyDrainedOut() ? Exit : Reload;
}

void GameManager::ProcessGrabSequenceEndAction() {
    switch (GetGrabSequenceEndAction()) {
    case GrabSequenceEndAction::Exit: ExitGame(HubScene(), 0, IsEnergyAdPopupEnabled()); break;
    case GrabSequenceEndAction::ExitWithDelay:
        _basicClaw.PlayExhaustedAnimation();
        // The delay leaves time for the exhausted animation that has just started.
        ExitGame(HubScene(), GameManager::BASIC_CLAW_DELAY_ON_EXIT, IsEnergyAdPopupEnabled());
        break;
    case GrabSequenceEndAction::Reload:
        // Counted before the reload, which ends this scene.
        HubData().SetClawMinigameRefills(HubData().ClawMinigameRefills() + 1);
        TrackingManager::TrackClawRefill(CurrentArea());
        ReloadGame();
        break;
    case GrabSequenceEndAction::Continue:
        // Takes back the physics and the button lock that GrabItems switched on.
        _items.TogglePhysics(false, 0);
        _ui.TogglePowerUpButtonsInteraction(true);
        break;
    }
}

} // namespace lumbrook::claw
