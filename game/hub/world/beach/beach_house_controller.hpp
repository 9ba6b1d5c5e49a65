#pragma once

#include "game/hub/world/beach/crab.hpp"
#include "game/hub/world/house/house_controller.hpp"

namespace lumbrook::hub {

/// All that moves to the Beach's music.
struct DJShow {
    std::vector<HouseSpinePart*> djBoothParts;
    std::vector<NonInteractableHouseChar*> nonInteractableChars;
    /// The crabs, which are among the animals too.
    std::vector<Crab*> crabs;
    DiscoFloor& discoFloor;
    /// The least and the most seconds between two changes of the DJ's mind.
    engine::Vec2 stateChangeTimeRange;
};

/// The Beach's house, whose DJ now and then plays a set, and goes wild for every celebration.
class BeachHouseController final : public HouseController {
public:
    BeachHouseController(const Definition& definition, DJShow show)
        : HouseController(definition), _show(std::move(show)) {}

    DJState DjState() const { return _djState; }

    void Init(const CharactersData& charactersData, HubAreaEffectManager& fxManager, IHubBarsManager& barsManager,
              const HubSoundsPackData& soundPack, TutorialsManager* tutorialsManager,
              const HatchTimesData& hatchTimesData, const SkipTimePopup* skipTimePopup) override;
    void InitializeCapsuleSpots() override;
    void UpdateManually() override;
    void CelebrationStarted() override { SetDJState(DJState::Party); }
    void CelebrationEnded() override { SetDJState(DJState::Idle); }

private:
    void SetDJState(DJState state);

    DJShow _show;
    DJState _djState = DJState::Idle;
    engine::Seconds _timeToChangeState = 0;
};

} // namespace lumbrook::hub
