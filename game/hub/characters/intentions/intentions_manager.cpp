/*
 * Owns a character's behaviours and switches between them, on request or when a random timer runs
 * out. The start operations check restrictions, pick an object, partner or spot, store it in the
 * behaviour, and only then call `SetCurrentIntention`, which starts it at once. Meetings set up
 * two managers, one per character, with mirrored data. `Init` has to come first, since the other
 * operations use the pointers and behaviours that it sets.
 */
#include "game/hub/characters/intentions/intentions_manager.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/intentions/broom_idle_intention.hpp"
#include "game/hub/characters/intentions/bubble_blow_idle_intention.hpp"
#include "game/hub/characters/intentions/hold_position_intention.hpp"
#include "game/hub/characters/intentions/standing_intentions.hpp"
#include "game/hub/characters/intentions/try_open_gift_idle_intention.hpp"
#include "game/hub/characters/intentions/use_item_intention.hpp"
#include "game/hub/characters/merging/merge_intention.hpp"
#include "game/hub/characters/parties/celebration_intention.hpp"
#include "game/hub/characters/population/pombles_detector.hpp"
#include "game/hub/characters/talk/talk_intention.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SLIDE_TIME = 0.1F;
constexpr float MIN_SPOT_DISTANCE = 2;
constexpr float MAX_SPOT_DISTANCE = 10;
constexpr float SPOT_LIMIT_ANGLE = 70;

Seconds WaitToSelect() {
    return Random::Range(IntentionsManager::MIN_WAIT_TO_SELECT_TIME, IntentionsManager::MAX_WAIT_TO_SELECT_TIME);
}

/// Two places side by side, on the row between the two characters or on one next to it.
std::optional<std::vector<Vec3>> FindMeetingPoints(const IGridSystem& grid, Vec3 first, Vec3 second, CellType types) {
    // Averages x and z and drops the height: (2, 1, 4) and (6, 0, 8) give (4, 0, 6). The loop then
    // tries the rows at z = 6, 5 and 7, and the first with room for two wins.
    const Vec3 midpoint = (first + second) * Vec3(0.5F, 0, 0.5F);
    for (const float shift : {0.0F, -1.0F, 1.0F}) {
        if (auto points = grid.TryGetEmptyPositionsInLine(midpoint + Vec3(0, 0, shift), true, types,
                                                          ActorIntentionBase::MIN_DISTANCE_APART,
                                                          ActorIntentionBase::MAX_DISTANCE_APART, 2)) {
            return points;
        }
    }
    return {};
}

void JoinMeeting(IntentionsManager& manager, IntentionType type, Vec3 ownPoint, std::optional<ActorInfo> partner) {
    // Dereferenced unchecked: the type must be registered and derive from `ActorIntentionBase`.
    // The callers here pass `TryTalk` or `BubbleBlowIdle`.
    auto& intention = *manager.TryGetIntention<ActorIntentionBase>(type);
    intention.SetTargetPos(ownPoint);
    intention.SetValue(partner);
    manager.SetCurrentIntention(type);
}

} // namespace

template <class T, class V>
void IntentionsManager::Register(IntentionType type, V value) {
    // Registering a type again destroys its old behaviour, to which `_currentIntention` may still
    // point, so this must not happen while it runs.
    _intentions[type] = std::make_unique<T>(std::move(value), *_controller, *_gridSystem);
}

void IntentionsManager::Init(CharControllerBase& controller, IPomblesManager& pomblesManager,
                             OccupiableObjectsMediator& occupiableObjectsMediator, IGridSystem& gridSystem) {
    using enum IntentionType;
    // The controller and the grid must be set before the first `Register`, which dereferences
    // both.
    _controller = &controller;
    _pomblesManager = &pomblesManager;
    _occupiableObjectsMediator = &occupiableObjectsMediator;
    _gridSystem = &gridSystem;

    // `None` is already the current type, but its behaviour has not been started: setting `None`
    // before another type returns early and does nothing.
    Register<NoneIntention>(None, true);
    Register<UseItemIntention>(UseItem, Ref<OccupiableObject>());
    Register<BroomIdleIntention>(BroomIdle, Vec3(0));
    Register<TryOpenGiftIdleIntention>(TryOpenGiftBoxIdle, Ref<GiftBoxBase>());
    Register<TalkIntention>(IntentionType::TryTalk, std::optional<ActorInfo>());
    Register<BubbleBlowIdleIntention>(BubbleBlowIdle, std::optional<ActorInfo>());
    Register<HoldPositionIntention>(HoldPosition, Vec3(0));
    Register<HoldCurrentPositionIntention>(HoldCurrentPosition, Vec3(0));
    Register<CelebrationIntention>(Celebration, static_cast<Spot*>(nullptr));
    Register<MergeIntention>(Merge, Vec3(0));

    // Picking `None` changes nothing, so a turn can pass without a new behaviour.
    _charSelectableIntentions = {None, UseItem, IntentionType::TryTalk};
    if (_controller->IsAdult()) {
        _charSelectableIntentions.insert(_charSelectableIntentions.end(),
                                         {BroomIdle, IntentionType::TryOpenGiftBoxIdle, BubbleBlowIdle});
    }
    _timeToSelect = WaitToSelect();
}

void IntentionsManager::UpdateManually() {
    if (_currentIntention) {
        _currentIntention->Update();
    }
    _timeToSelect -= Time::Delta();
    if (_timeToSelect < 0) {
        // The wait is drawn anew whether or not something was started. A character that is busy
        // now gets its next chance after another 10 to 23 seconds.
        TrySelectRandomIntention();
        _timeToSelect = WaitToSelect();
    }
}

void IntentionsManager::SetCurrentIntention(IntentionType intention) {
    if (intention == _currentIntentionEnum) {
        return;
    }
    // Type and pointer are changed before `Cancel`, whose events may lead back here. A nested
    // switch then finds nothing running and cannot cancel the same behaviour twice.
    _previousIntentionEnum = std::exchange(_currentIntentionEnum, intention);
    if (IIntention* running = std::exchange(_currentIntention, nullptr)) {
        running->Cancel();
    }
    // The cancelled one may have caused another switch, which then stands: starting this one too would leave two
    // running at once, the other never to be cancelled.
    if (_currentIntention || _currentIntentionEnum != intention) {
        return;
    }
    // Null for a type that `Init` did not register, such as `DusterIdle`. The pointer is set
    // before `Start`, so a switch made during the start can cancel this behaviour.
    _currentIntention = TryGetIntention(intention);
    if (_currentIntention) {
        _currentIntention->Start();
    }
}

void IntentionsManager::TrySelectRandomIntention() {
    if (!_controller->IsCharacterIsFree()) {
        return;
    }
    switch (Random::Pick(_charSelectableIntentions)) {
    case IntentionType::UseItem: TryUseItem(nullptr, false); break;
    case IntentionType::BroomIdle: BroomAtRandomSpot(); break;
    case IntentionType::TryOpenGiftBoxIdle: TryOpenGiftBoxIdle(nullptr, false); break;
    case IntentionType::TryTalk: TryTalk(nullptr, false); break;
    case IntentionType::BubbleBlowIdle:
        // Half of the turns go straight to blowing alone. The other half look for a partner first
        // and fall back to blowing alone if no meeting comes about.
        if (Random::Chance(0.5F) || !TryBubbleBlow(nullptr, false)) {
            BubbleBlowAtRandomSpot();
        }
        break;
    default: break;
    }
}

bool IntentionsManager::TryUseItem(OccupiableObject* item, bool ignoreChecks) {
    item = item ? item : _occupiableObjectsMediator->GetRandomOccupiableObject();
    if (!item) {
        return false;
    }
    const bool isSeat = dynamic_cast<SeatSpot*>(item) != nullptr;
    // `ignoreChecks` lifts only the test for occupied or reserved objects; a restriction on the
    // character still refuses. Seats and toys have separate restrictions.
    if (_controller->IsActionRestricted(isSeat ? ActionRestriction::CanOccupyWorldObject
                                               : ActionRestriction::CanOccupyToy) ||
        (!ignoreChecks && (item->IsOccupied() || item->IsReserved()))) {
        return false;
    }
    auto& intention = *TryGetIntention<UseItemIntention>(IntentionType::UseItem);
    // The running one is not restarted, and its end frees only the new object: the old one would stay reserved for
    // good, and nobody would use it again.
    if (intention.Value() && intention.Value() != item) {
        intention.Value()->SetReserved(false);
    }
    intention.SetValue(item);
    SetCurrentIntention(IntentionType::UseItem);
    return true;
}

bool IntentionsManager::TryTalk(CharControllerBase* addressee, bool instant) {
    return TryInteractWithOtherPombleBase(IntentionType::TryTalk, addressee, instant);
}

bool IntentionsManager::TryBubbleBlow(CharControllerBase* responder, bool instant) {
    // Only the one who blows must be an adult; the responder's age is not asked.
    return _controller->IsAdult() && TryInteractWithOtherPombleBase(IntentionType::BubbleBlowIdle, responder, instant);
}

void IntentionsManager::TryOpenGiftBoxIdle(GiftBoxBase* giftBox, bool instant) {
    if (_controller->IsActionRestricted(ActionRestriction::CanOccupyToy)) {
        return;
    }
    if (!giftBox) {
        const auto& giftBoxes = _occupiableObjectsMediator->GiftBoxes();
        if (giftBoxes.empty()) {
            // With no gift box to choose from, the character also gives up what it was doing,
            // whereas a restriction above leaves that running.
            SetCurrentIntention(IntentionType::None);
            return;
        }
        giftBox = &*Random::Pick(giftBoxes);
    }
    auto& intention = *TryGetIntention<TryOpenGiftIdleIntention>(IntentionType::TryOpenGiftBoxIdle);
    intention.SetValue(giftBox);
    intention.SetInstant(instant);
    SetCurrentIntention(IntentionType::TryOpenGiftBoxIdle);
}

void IntentionsManager::BroomAtRandomSpot() {
    BroomAtSpot(RandomSpotNearby());
}

void IntentionsManager::BroomAtSpot(Vec3 pos) {
    if (!_controller->IsActionRestricted(ActionRestriction::CanInteractWithOtherChars)) {
        TryGetIntention<BroomIdleIntention>(IntentionType::BroomIdle)->SetValue(pos);
        SetCurrentIntention(IntentionType::BroomIdle);
    }
}

void IntentionsManager::BubbleBlowAtRandomSpot() {
    if (!_controller->IsActionRestricted(ActionRestriction::CanInteractWithOtherChars)) {
        // The empty value means no partner, which makes the behaviour blow alone. It also clears
        // the partner of an earlier meeting.
        JoinMeeting(*this, IntentionType::BubbleBlowIdle, RandomSpotNearby(), {});
    }
}

void IntentionsManager::CelebrateAtSpot(Spot& spot, bool applyCustomSkin, bool isPlacedOnUniqueSpot) {
    auto& celebration = *TryGetIntention<CelebrationIntention>(IntentionType::Celebration);
    // The behaviour holds a plain pointer, so the spot has to outlive its use there.
    celebration.SetValue(&spot);
    celebration.SetIsCustomSkinApplied(applyCustomSkin);
    celebration.SetIsPlacedOnDiscoBall(isPlacedOnUniqueSpot);
    SetCurrentIntention(IntentionType::Celebration);
}

bool IntentionsManager::TryInteractWithOtherPombleBase(IntentionType type, CharControllerBase* responder,
                                                       bool instant) {
    // A meeting takes two, so a list with fewer characters is refused before the search.
    if (_controller->IsActionRestricted(ActionRestriction::CanInteractWithOtherChars) || Pombles().size() < 2) {
        return false;
    }
    responder = responder ? responder : PomblesDetector::FindAnyFreePomble(Pombles(), _controller);
    // A responder named by the caller must be free too, not just one found by the search.
    if (!responder || !responder->IsCharacterIsFree()) {
        return false;
    }
    const auto points = FindMeetingPoints(*_gridSystem, _controller->Position(), responder->Position(),
                                          instant ? CellType::Walkable | CellType::Restricted : CellType::Walkable);
    // Up to here nothing has been changed, so a refusal leaves both characters as they were.
    if (!points) {
        return false;
    }
    const Vec3 ownPoint = points->at(0);
    const Vec3 otherPoint = points->at(1);
    if (instant) {
        // Only this character slides; the responder just receives its point as a target.
        _controller->SetPos(ownPoint, SLIDE_TIME);
    }
    // Each side is told about the other: this one stores the responder with `otherPoint`, the
    // responder stores this one with `ownPoint`. The stored role is therefore the partner's, and
    // bubble blowing relies on that to decide who starts.
    JoinMeeting(*this, type, ownPoint, ActorInfo(responder, ActorRole::Responder, otherPoint));
    JoinMeeting(responder->IntentionsManager(), type, otherPoint,
                ActorInfo(_controller, ActorRole::Initiator, ownPoint));
    return true;
}

Vec3 IntentionsManager::RandomSpotNearby() const {
    // The grid picks a cell 2 to 10 away from the present position, and the cell is then turned
    // into a world position.
    return _gridSystem->GetWorldPosition(_gridSystem->GetRandomNonRestrictedCellPositionLimitAngle(
        _controller->Position(), MIN_SPOT_DISTANCE, MAX_SPOT_DISTANCE, SPOT_LIMIT_ANGLE, {}, CellType::Walkable));
}

} // namespace lumbrook::hub
