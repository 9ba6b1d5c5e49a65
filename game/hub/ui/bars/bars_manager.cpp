/*
 * Shows currency as icons that fly between a place in the world and a bar, and changes the bar's
 * number as they land. Gains and spending both end up in FlyAndCount, which launches the icons,
 * registers their arrivals and waits for the last one; the sign of the flight's change decides the
 * direction. The number of free trails in the effect manager limits the icons, so the routines
 * that lead there may first wait for one. The saved amounts are only read here.
 */
#include "game/hub/ui/bars/bars_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

#include <algorithm>
#include <memory>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Icons that fly to a bar start up to this far to either side of their place.
constexpr float SPAWN_SCATTER = 0.5F;
constexpr Seconds SPEND_FLIGHT_TIME = 0.4F;
constexpr Seconds SPEND_LINGER_TIME = 1;

void Notify(const IHubBarsManager::StepNotice& onStep) {
    // The notice is optional, and SpendMaterials passes none. Calling an empty std::function would
    // throw.
    if (onStep) {
        onStep();
    }
}

} // namespace

const Sprite& BarsManager::GetCurrencySprite(BarTypes type) const {
    // Anything but coins is shown as materials, and GetCompleteSound splits the types the same
    // way, so a new currency needs a case in both.
    return type == BarTypes::Coins ? _coinSprite : _materialSprite;
}

PackSound BarsManager::GetCompleteSound(BarTypes type) {
    return type == BarTypes::Coins ? UISounds::GainCoin : UISounds::GainMaterial;
}

void BarsManager::Init(HubAreaEffectManager& fxManager, const UISoundsPackData& soundsPack) {
    BarsManagerBase::Init(soundsPack);
    // Has to be set before the first flight, since the routines use the pointer without a check.
    _fxManager = &fxManager;
}

Routine BarsManager::GetMaterialsSpawnSubroutine(int materialsToAdd, Seconds timeBetweenSteps, Vec3 spawnPos,
                                                 StepNotice onStep) {
    // This is a plain function and not a coroutine, so the balance is read during the call, even
    // if the returned routine is awaited much later.
    return GetCollectablesSpawnSubroutine(PlayerData().Materials(), materialsToAdd, timeBetweenSteps,
                                          BarTypes::Materials, spawnPos, std::move(onStep));
}

Routine BarsManager::GetCoinsSpawnSubroutine(int coinsToAdd, Seconds timeBetweenSteps, Vec3 spawnPos,
                                             StepNotice onStep) {
    return GetCollectablesSpawnSubroutine(PlayerData().Coins(), coinsToAdd, timeBetweenSteps, BarTypes::Coins, spawnPos,
                                          std::move(onStep));
}

void BarsManager::PlayCurrencySpendSequence(int removedPrice, Vec3 fxTargetPos) {
    // The sequence runs by itself: the caller gets nothing to await and is not told when it ends.
    StartRoutine(SpendMaterials(removedPrice, fxTargetPos));
}

Routine BarsManager::GetCollectablesSpawnSubroutine(int startAmount, int amountToAdd, Seconds timeBetweenSteps,
                                                    BarTypes bar, Vec3 spawnPos, StepNotice onStep) {
    // Nothing to add ends the routine before the bar is shown or a notice is sent.
    if (amountToAdd <= 0) {
        co_return;
    }
    const Flight flight{bar, startAmount, amountToAdd, timeBetweenSteps, spawnPos};
    CurrencyBar& target = *GetCurrencyBar(bar);
    TryShowBar(target, true);
    // With no free trail FlyAndCount would launch nothing and finish at once, leaving the bar at
    // its old number.
    while (_fxManager->AvailableTrailsCount() == 0) {
        Notify(onStep);
        co_await NextFrame();
        TryShowBar(target, true);
    }
    co_await FlyAndCount(flight, std::move(onStep));
}

Routine BarsManager::GetCollectablesSpendSubroutine(int startAmount, int amountToRemove, Seconds timeBetweenSteps,
                                                    BarTypes bar, Vec3 targetPos, StepNotice onStep) {
    if (amountToRemove <= 0) {
        co_return;
    }
    // The minus sign is all that marks spending: it makes Launch start at the bar and the arrivals
    // count down.
    const Flight flight{bar, startAmount, -amountToRemove, timeBetweenSteps, targetPos};
    // A bar that is only now sliding in takes what trails there are, none perhaps.
    if (!TryShowBar(*GetCurrencyBar(bar))) {
        while (_fxManager->AvailableTrailsCount() == 0) {
            Notify(onStep);
            co_await NextFrame();
        }
    }
    co_await FlyAndCount(flight, std::move(onStep));
}

Routine BarsManager::SpendMaterials(int price, Vec3 target) {
    CurrencyBar& bar = *GetCurrencyBar(BarTypes::Materials);
    co_await GetCollectablesSpendSubroutine(PlayerData().Materials(), price, SPEND_FLIGHT_TIME, BarTypes::Materials,
                                            target, {});
    // This waits for all of the manager's trails, not just those of this flight, so other flights
    // hold it up as well.
    while (!_fxManager->IsAllTrailsAvailable()) {
        co_await NextFrame();
    }
    co_await WaitSeconds(SPEND_LINGER_TIME);
    // Sets the saved amount outright, because a flight that found no free trail has counted
    // nothing down.
    bar.SetAmount(PlayerData().Materials());
    UpdatePermanentBarVisibility();
}

Routine BarsManager::FlyAndCount(Flight flight, StepNotice onStep) {
    // One icon per unit as long as the trails last: 5 units with 8 free trails fly as 5 icons, 20
    // units as 8.
    const int count = std::min(std::abs(flight.change), _fxManager->AvailableTrailsCount());
    std::vector<std::shared_ptr<const INonTargetTrailCustomization>> trails;
    for (int i = 0, trail = -1; i < count && _fxManager->TryGetAvailableTrail(trail); ++i) {
        trails.push_back(Launch(trail, flight));
    }
    // Icons landing in one frame land in the trails' order, not in launch order: it is the last to arrive, not the
    // last launched, that makes up the remainder, so the bar never shows more than the total.
    const auto countArrival = [flight, count, &bar = *GetCurrencyBar(flight.currency),
                               arrived = std::make_shared<int>(0)] {
        // The counter is shared because each trail's handler holds its own copy of this lambda; a
        // plain captured number would be counted separately in each.
        ++*arrived;
        // The whole-number division comes first. With 20 units on 8 icons each arrival counts 2,
        // so seven of them make 14, and the eighth jumps to the full 20. Spending runs the same
        // way with negative numbers.
        const int counted = *arrived == count ? flight.change : flight.change / count * *arrived;
        bar.SetAmountWithAnimation(flight.startAmount + counted);
    };
    // One arrival handler a frame.
    for (const auto& trail : trails) {
        if (trail->IsCompleted()) {
            // On slow frames an icon can land before its turn; it still counts.
            countArrival();
        } else {
            trail->OnComplete(this, [countArrival](int, Vec3, const INonTargetTrailCustomization&) { countArrival(); });
        }
        Notify(onStep);
        co_await NextFrame();
    }
    // The handlers are all set by now, but icons may still be in the air. An empty list passes at
    // once.
    while (!std::ranges::all_of(
        trails, &INonTargetTrailCustomization::IsCompleted, [](const auto& trail) -> const auto& { return *trail; })) {
        Notify(onStep);
        co_await NextFrame();
    }
}

std::shared_ptr<const INonTargetTrailCustomization> BarsManager::Launch(int trailIndex, const Flight& flight) const {
    ui::RectTransform& bar = GetCurrencyBar(flight.currency)->Icon().GetRect();
    // Only x is scattered, and only icons flying to the bar use the result; those flying out head
    // for the exact place.
    const Vec3 scattered = flight.place + Vec3(Random::Range(-SPAWN_SCATTER, SPAWN_SCATTER), 0, 0);
    std::shared_ptr<const INonTargetTrailCustomization> trail;
    if (flight.change > 0) {
        const auto toBar = _fxManager->SpawnCustomTrail(trailIndex, scattered, false, flight.duration);
        toBar->SetTarget(bar);
        trail = toBar;
    } else {
        // The start is the bar's icon here, so the target is given at the spawn and needs no
        // SetTarget.
        trail = _fxManager->SpawnCustomTrail(trailIndex, bar, flight.place, flight.duration);
    }
    trail->SetCustomSprite(GetCurrencySprite(flight.currency))
        .ToggleGlow(false)
        .SetCustomCompleteSound(GetCompleteSound(flight.currency))
        .SetScale(COLLECTABLES_TRAIL_SCALE)
        .SetTrailLength(COLLECTABLES_TRAIL_LENGTH);
    return trail;
}

} // namespace lumbrook::hub
