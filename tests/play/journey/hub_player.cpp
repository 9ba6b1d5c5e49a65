/*
 * Plays the hub by trying a fixed list of activities each turn until one reports that it used the
 * turn. Activities read the live world and the saved data to choose a thing, then reach it through
 * touch. Whether a touch worked is mostly judged by comparing saved numbers before and after it,
 * and that is what goes into the diary as a reward. Lessons shown by the game come before free
 * play and reuse the same activities, so hatching, merging and building behave a little
 * differently while one is on.
 */
#include "tests/play/journey/hub_player.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/toys/rewards/claw_reward_box.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/input/input_manager.hpp"
#include "game/hub/world/root/area_balance.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"
#include "tests/play/journey/diary.hpp"
#include "tests/play/journey/finger.hpp"
#include "tests/play/journey/offers.hpp"
#include "tests/play/journey/progress.hpp"
#include "tests/play/journey/sight.hpp"

#include <algorithm>

namespace journey {
namespace {

using namespace engine;
using namespace lumbrook;
using namespace lumbrook::hub;
using Pomble = CharControllerBase;

constexpr int TAPS_IN_A_ROW = 10;
/// After so long of mere charging, the child plays with the energy that there is.
constexpr Seconds PATIENCE = 150;
constexpr Seconds LOOKING_TIME = 10;
constexpr Seconds DELIVERY_TIME = 10;

/// Those of a type that no lesson has dimmed and that pass the test.
template <class T, class Test>
std::vector<T*> Those(Test test) {
    const WorldFade& fade = *Find<WorldFade>();
    std::vector<T*> things = All<T>();
    // The test goes through std::invoke so that callers can pass a lambda, a plain function or a
    // pointer to a member function.
    std::erase_if(things, [&](T* thing) { return !fade.CanHit(thing->GetNode()) || !std::invoke(test, *thing); });
    return things;
}

/// None of none.
template <class T>
T* Nearest(const std::vector<T*>& things, float x) {
    // Only the horizontal distance counts. Of two equally near things the first in the list wins.
    const auto distance = [x](const T* thing) { return std::abs(thing->GetNode().Position().x - x); };
    return things.empty() ? nullptr : std::ranges::min(things, {}, distance);
}

float CameraX() {
    return Find<CameraMove>()->GetNode().Position().x;
}

const CharactersData& Kinds() {
    return CharactersData::Of(PlayerData().CurrentArea());
}

/// The place of a kind in the area's chain, from 0.
int RankOf(PombleType kind) {
    return static_cast<int>(std::ranges::find(Kinds().CharacterTypes(), kind) - Kinds().CharacterTypes().begin());
}

// Blobs and adults of the current area's kinds together. A rise in this sum is how a hatch is
// recognised.
int Population() {
    int count = 0;
    for (const PombleType kind : Kinds().CharacterTypes()) {
        count += CharsData().BlobCount(kind) + CharsData().AdultCount(kind);
    }
    return count;
}

int AdultsOf(const Pomble& pomble) {
    return CharsData().AdultCount(pomble.PombleType());
}

bool IsBatteryFull() {
    const float most = BalanceOf(PlayerData().CurrentArea()).energy.Active().MaxEnergyAccumulationInHub();
    return static_cast<float>(HubData().AccumulatedEnergy()) >= most;
}

bool IsAreaComplete() {
    return PlayerData().IsAreaComplete(PlayerData().CurrentArea());
}

/// One that has taken the world for itself.
bool IsLessonShown() {
    return Find<Hint>()->IsShown() && Find<CameraMove>()->IsLocked();
}

// Free to be picked up or fed: not sitting in anything, not eating and not talking.
bool IsStanding(const Pomble& pomble) {
    return !pomble.IsPlacedInOccupiableObject() && !pomble.IsEating() && !pomble.IsTalking();
}

bool IsReady(const CapsuleController& capsule) {
    return !capsule.Timer().IsActive() && !capsule.IsCapsuleBeingOpened();
}

bool IsWaiting(const CapsuleController& capsule) {
    return capsule.Timer().IsActive();
}

/// The further of the two furthest kinds on sale that the coins are enough for. Lesser ones are not worth a trip.
const CharacterData* CapsuleToBuy() {
    // A kind is on sale once it has an adult, and the search walks back from the first kind
    // without one. With adult counts 3, 2, 1, 0 it tries the third kind, then the second, and
    // never the first. If the first kind has no adult yet, there is nothing to buy.
    const std::vector<CharacterData>& kinds = Kinds().Characters();
    const auto notOnSale =
        std::ranges::find(kinds, 0, [](const CharacterData& kind) { return CharsData().AdultCount(kind.Type()); });
    for (auto kind = notOnSale; kind != kinds.begin() && notOnSale - kind < 2;) {
        if ((--kind)->Price() <= PlayerData().Coins()) {
            return &*kind;
        }
    }
    return nullptr;
}

bool CanAffordATreat() {
    const FoodTypes treat = BalanceOf(PlayerData().CurrentArea()).availableFoods.front();
    return FoodCatalogue().FoodMap().at(treat).Price() <= PlayerData().Coins();
}

} // namespace

void HubPlayer::Act() {
    using Self = HubPlayer;
    // The order is the priority. An activity that returns false passes the turn on, even if it has
    // already touched something, so a later one may act in the same turn.
    for (const auto activity : {&Self::WatchTheShow, &Self::FollowTheLesson, &Self::GoToTheMap, &Self::Hatch,
                                &Self::Merge, &Self::Build, &Self::LookAround, &Self::GoShopping, &Self::GoToTheClaw,
                                &Self::AskForAnOffer, &Self::Feed, &Self::PutSomeoneOnAToy, &Self::PlayWithAToy}) {
        if ((this->*activity)()) {
            return;
        }
    }
    _finger.Ponder();
}

bool HubPlayer::WatchTheShow() {
    if (!Find<SequenceManager>()->IsAnySequencePlaying() && Find<InputManager>()->State() != InputState::Disabled) {
        return false;
    }
    const std::vector<ClawRewardBox*> boxes = All<ClawRewardBox>();
    // A reward box within reach is pressed even while input is otherwise waited for, and the turn
    // is used up either way.
    if (const std::optional<Vec2> box = boxes.empty() ? std::nullopt : HubReach::WayTo(*boxes.front())) {
        _finger.Press(*box);
    } else {
        _finger.Ponder();
    }
    return true;
}

bool HubPlayer::FollowTheLesson() {
    if (IsShown("TransparentFade") && IsShown("UIHint")) {
        // Asked before the press, because the press may move the lesson on and take the pointer
        // away from the button.
        const bool isShop = IsPointedAt("ShopButton");
        _finger.Press("UIHint");
        if (isShop) {
            BuyCapsules();
        }
        return true;
    }
    if (!IsLessonShown()) {
        return false;
    }
    _finger.Ponder();
    const Hint& hand = *Find<Hint>();
    if (hand.IsTargetOfType<CapsuleController>()) {
        return Hatch();
    }
    if (hand.IsTargetOfType<Pomble>()) {
        return Merge();
    }
    if (hand.IsTargetOfType<SeatSpot>()) {
        const std::vector<Pomble*> hungry = Those<Pomble>(IsStanding);
        const std::vector<SeatSpot*> seats = Those<SeatSpot>(&SeatSpot::IsOccupiable);
        return !hungry.empty() && !seats.empty() && _reach.Carry(*hungry.front(), *seats.front());
    }
    // A lesson step that cannot be done yet returns false, and the ordinary activities then get
    // their chance.
    return hand.IsTargetOfType<ToyBase>() ? PlayWithAToy() : Build();
}

bool HubPlayer::GoToTheMap() {
    // With every area finished there is no first unfinished one, which differs from any current
    // area, so this holds then too.
    const bool isDoneHere = _progress.FirstUnfinishedArea() != PlayerData().CurrentArea();
    return (isDoneHere || IsPointedAt("MapButton")) && _finger.TryPress("MapButton");
}

bool HubPlayer::Hatch() {
    // The reminder to hatch comes to whoever returns to a ready capsule, so one is left until it has come.
    const bool isSavingOne = _progress.HasLearnt(HubTutorials::FoodTutorial) && !IsLessonShown() &&
                             !_progress.HasLearnt(HubTutorials::RecurrentHatchTutorial);
    const std::vector<CapsuleController*> ready = Those<CapsuleController>(IsReady);
    // With two capsules ready one of them is still hatched. Only the last is held back.
    const CapsuleController* capsule = isSavingOne && ready.size() == 1 ? nullptr : _finger.AnyOf(ready);
    return capsule && _reach.Approach(*capsule) && Crack(*capsule);
}

bool HubPlayer::Crack(const CapsuleController& capsule) {
    const int before = Population();
    // Readiness and position are looked up again before each tap, since the capsule may open or
    // move out of reach in between.
    while (const std::optional<Vec2> point = IsReady(capsule) ? HubReach::WayTo(capsule) : std::nullopt) {
        const int stage = capsule.Stage();
        _finger.Drum(*point);
        if (Population() > before) {
            _diary.NoteReward("hatch");
            _finger.Ponder();
            return true;
        }
        // A tap that changed neither the population nor the stage had no effect. Without this
        // exit, a ready capsule that ignores taps would hold the loop forever.
        if (capsule.Stage() == stage) {
            break;
        }
    }
    return false;
}

bool HubPlayer::IsMergeWanted(int rank) const {
    // The lesson on adults comes only while the first two are alone.
    return rank == 0 || _progress.HasLearnt(HubTutorials::MergeAdultTutorial) || IsLessonShown();
}

bool HubPlayer::Merge() {
    const auto partnersOf = [](const Pomble& one) {
        return Those<Pomble>([&one](const Pomble& other) { return one.CanMergePombles(other); });
    };
    // Cheap first test: at least two of the same kind at the same age, by the saved counts.
    // Whether a particular pair can merge is asked later, for the chosen one only.
    const auto hasTwin = [](const Pomble& one) {
        return (one.IsAdult() ? AdultsOf(one) : CharsData().BlobCount(one.PombleType())) >= 2;
    };
    const Pomble* one = _finger.AnyOf(Those<Pomble>(
        [&](const Pomble& pomble) { return hasTwin(pomble) && IsMergeWanted(RankOf(pomble.PombleType())); }));
    const Pomble* other = one ? Nearest(partnersOf(*one), one->Position().x) : nullptr;
    if (!other) {
        return false;
    }
    // Kind and count are taken before the carry, so that nothing afterwards has to read from a
    // pomble that the merge may have used up.
    const PombleType kind = one->PombleType();
    const int adultsBefore = AdultsOf(*one);
    const bool wasCarried = _reach.Carry(*one, *other);
    // The adult count decides, not the carry: a changed count is a reward even if the carry
    // reports failure. The return value still follows the carry.
    if (CharsData().AdultCount(kind) != adultsBefore) {
        _diary.NoteReward("merge");
    } else if (wasCarried) {
        _diary.Count("merge that missed");
    }
    return wasCarried;
}

bool HubPlayer::Build() {
    const int materials = PlayerData().Materials();
    std::vector<const HubReach::Thing*> affordable;
    std::ranges::copy(Those<GiftBox>([&](const GiftBox& box) { return !box.IsOpened() && box.Price() <= materials; }),
                      std::back_inserter(affordable));
    std::ranges::copy(Those<CapsuleSpot>(&CapsuleSpot::IsPurchasable), std::back_inserter(affordable));
    const HubReach::Thing* wish = _finger.AnyOf(affordable);
    if (!wish || !_reach.Press(*wish)) {
        return false;
    }
    // Materials that went down prove the purchase. A press that bought nothing still uses the
    // turn.
    if (PlayerData().Materials() < materials) {
        _diary.NoteReward("toy or spot");
    }
    return true;
}

bool HubPlayer::LookAround() {
    // Once after each brood. It is also what lets the lessons show that wait for idle hands.
    const int hatches = _diary.CountOf("hatch");
    // The exchange runs only when all the spots are empty, so hatches made earlier do not use up
    // the look. If the last look was at 2 hatches and there are now 3, it stores 3 and looks. The
    // next call finds 3 again and declines.
    if (!CharsData().AllCapsulesSpotsAreEmpty() || std::exchange(_hatchesAtLastLook, hatches) == hatches) {
        return false;
    }
    _finger.Wait(LOOKING_TIME);
    return true;
}

bool HubPlayer::GoShopping() {
    // Capsules still in the inventory are to be used up before more are bought.
    if (!HubData().IsCoinsShopEnabled() || !HubData().InventoryCapsules().empty()) {
        return false;
    }
    // The lesson on food follows only a delivery that leaves nothing to hatch.
    if (!_progress.HasLearnt(HubTutorials::FoodTutorial)) {
        const bool isTreatTime = CharsData().AllCapsulesSpotsAreEmpty() && CanAffordATreat();
        if (!isTreatTime || !_finger.TryPress("ShopButton")) {
            return false;
        }
        BuyATreat();
        return true;
    }
    // The button comes last in the condition because trying it is already a touch. It must happen
    // only once there is something to buy.
    if (IsAreaComplete() || !CapsuleToBuy() || !_finger.TryPress("ShopButton")) {
        return false;
    }
    BuyCapsules();
    return true;
}

void HubPlayer::BuyCapsules() {
    _finger.TryPress("CapsulesTab");
    // The choice is made afresh after each purchase, as the coins shrink. Buttons count from 1 and
    // ranks from 0, so the kind of rank 2 is "BuyCapsule#3".
    while (const CharacterData* kind = CapsuleToBuy()) {
        const int coins = PlayerData().Coins();
        _finger.TryPress(fmt::format("BuyCapsule#{}", RankOf(kind->Type()) + 1));
        // Coins that stay the same mean that nothing was bought. Trying again would repeat the
        // same choice without end.
        if (PlayerData().Coins() == coins) {
            break;
        }
        _diary.NoteReward("bought capsule");
    }
    _finger.TryPress("Close");
}

void HubPlayer::BuyATreat() {
    _finger.TryPress("FoodTab");
    _finger.TryPress("BuyFood#1");
    _finger.TryPress("BagButton");
    // Twenty seconds in all: time for the delivery, then idle time in which a lesson can show.
    _finger.Wait(DELIVERY_TIME + LOOKING_TIME);
}

bool HubPlayer::GoToTheClaw() {
    // The toys give nothing before the first game, and its lesson waits for idle hands.
    if (!_progress.HasLearnt(HubTutorials::ClawButtonTutorial)) {
        _finger.Ponder();
        // Returning true holds back everything further down the list, such as feeding and toys,
        // until the lesson has been learnt.
        return true;
    }
    // A trip is due when the battery is full, when the game points at the button, or after 150
    // seconds without a reward. Even then it needs regular energy.
    const bool isTime = IsBatteryFull() || IsPointedAt("ClawButton") || _diary.SinceLastReward() > PATIENCE;
    if (!isTime || !HubData().HasRegularEnergy() || !_finger.TryPress("ClawButton")) {
        return false;
    }
    _diary.Count("trip to the claw");
    return true;
}

bool HubPlayer::AskForAnOffer() {
    if (!_offers.WouldTakeOne()) {
        return false;
    }
    std::vector<const HubReach::Thing*> wishes;
    std::ranges::copy(Those<CapsuleController>(IsWaiting), std::back_inserter(wishes));
    std::ranges::copy(Those<GiftBox>(std::not_fn(&GiftBox::IsOpened)), std::back_inserter(wishes));
    const HubReach::Thing* wish = _finger.AnyOf(wishes);
    // With energy left, the wish is a capsule still on its timer or an unopened gift box. Without
    // energy, it is the claw button. The offer counts as asked for only if the press went through.
    const bool hasAsked = HubData().HasRegularEnergy() ? wish && _reach.Press(*wish) : _finger.TryPress("ClawButton");
    if (hasAsked) {
        _offers.Ask();
    }
    return hasAsked;
}

bool HubPlayer::Feed() {
    // A full battery makes feeding pointless here, so no food is even chosen. Otherwise the food
    // is picked first and the eater is whoever stands nearest to it.
    const FoodItem* food = IsBatteryFull() ? nullptr : _finger.AnyOf(Those<FoodItem>(&FoodItem::IsReady));
    const Pomble* eater = food ? Nearest(Those<Pomble>(IsStanding), food->GetNode().Position().x) : nullptr;
    if (!eater || !_reach.Carry(*food, *eater)) {
        return false;
    }
    _diary.Count("food carried");
    return true;
}

bool HubPlayer::PutSomeoneOnAToy() {
    // One rider at a time is enough. A toy already taken is left to the next activity, which taps
    // it.
    if (!Those<ToyBase>(&ToyBase::IsOccupied).empty()) {
        return false;
    }
    const Pomble* rider = Nearest(Those<Pomble>(IsStanding), CameraX());
    const ToyBase* toy = rider ? Nearest(Those<ToyBase>(&ToyBase::IsOccupiable), rider->Position().x) : nullptr;
    return toy && _reach.Carry(*rider, *toy);
}

bool HubPlayer::PlayWithAToy() {
    const ToyBase* toy = Nearest(Those<ToyBase>(&ToyBase::IsOccupied), CameraX());
    if (!toy || !_reach.Approach(*toy)) {
        return false;
    }
    // Turns are counted even when the toy is out of reach, so the round ends after ten at most. It
    // ends sooner if the rider gets off.
    for (int tap = 0; tap < TAPS_IN_A_ROW && toy->IsOccupied(); ++tap) {
        if (const std::optional<Vec2> point = HubReach::WayTo(*toy)) {
            _finger.Drum(*point);
        }
    }
    _diary.Count("round of taps on a toy");
    _finger.Ponder();
    return true;
}

} // namespace journey
