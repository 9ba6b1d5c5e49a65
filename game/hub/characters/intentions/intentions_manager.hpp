#pragma once

#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

#include <map>
#include <memory>

namespace lumbrook::hub {

class GiftBoxBase;
class OccupiableObjectsMediator;
class Spot;

/// Holds one character's behaviours, keeps one of them current, and now and then lets a free character pick its own.
/// The start operations refuse quietly when a restriction, or the lack of an object or partner, stands in the way.
class IntentionsManager {
public:
    static constexpr engine::Seconds MIN_WAIT_TO_SELECT_TIME = 10;
    static constexpr engine::Seconds MAX_WAIT_TO_SELECT_TIME = 23;

    /// Once, by the character's first initialisation.
    void Init(CharControllerBase& controller, IPomblesManager& pomblesManager,
              OccupiableObjectsMediator& occupiableObjectsMediator, IGridSystem& gridSystem);
    void UpdateManually();

    IntentionType CurrentIntention() const { return _currentIntentionEnum; }
    IntentionType PreviousIntention() const { return _previousIntentionEnum; }
    const PombleList& Pombles() const { return _pomblesManager->Pombles(); }
    /// The current one is not restarted. A type without a behaviour just keeps the character from picking its own.
    void SetCurrentIntention(IntentionType intention);
    /// `TryGetIntention<HoldPositionIntention>(IntentionType::HoldPosition)`.
    template <class T = IIntention>
    T* TryGetIntention(IntentionType type) const {
        const auto found = _intentions.find(type);
        return found == _intentions.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    void TrySelectRandomIntention();
    // Given none, these four choose an object or a partner themselves. With `instant` the character slides to its
    // place and does not walk there.
    bool TryUseItem(OccupiableObject* item, bool ignoreChecks);
    bool TryTalk(CharControllerBase* addressee, bool instant);
    bool TryBubbleBlow(CharControllerBase* responder, bool instant);
    void TryOpenGiftBoxIdle(GiftBoxBase* giftBox, bool instant);
    void BroomAtRandomSpot();
    void BroomAtSpot(engine::Vec3 pos);
    void BubbleBlowAtRandomSpot();
    void CelebrateAtSpot(Spot& spot, bool applyCustomSkin, bool isPlacedOnUniqueSpot);

private:
    /// Each behaviour is made with its value at rest.
    template <class T, class V>
    void Register(IntentionType type, V value);
    bool TryInteractWithOtherPombleBase(IntentionType type, CharControllerBase* responder, bool instant);
    engine::Vec3 RandomSpotNearby() const;

    CharControllerBase* _controller = nullptr;
    IPomblesManager* _pomblesManager = nullptr;
    engine::Ref<OccupiableObjectsMediator> _occupiableObjectsMediator;
    IGridSystem* _gridSystem = nullptr;
    IntentionType _currentIntentionEnum = IntentionType::None;
    IntentionType _previousIntentionEnum = IntentionType::None;
    IIntention* _currentIntention = nullptr;
    std::map<IntentionType, std::unique_ptr<IIntention>> _intentions;
    std::vector<IntentionType> _charSelectableIntentions;
    engine::Seconds _timeToSelect = 0;
};

} // namespace lumbrook::hub
