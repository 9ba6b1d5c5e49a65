#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/ui/tutorials/hint_sweep.hpp"
#include "game/hub/ui/tutorials/tutorial_base.hpp"

#include "engine/core/ordered_map.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"

namespace lumbrook {
class CharactersData;
}

namespace lumbrook::hub {

class CameraMove;
class Hint;
class OccupiableObjectsMediator;
class UIManager;
class WorldFade;

/// Stands two matching characters side by side at the front, under a hand that drags one onto the other.
class MergeTutorialBase : public TutorialBase {
public:
    using Counts = engine::OrderedMap<PombleType, int>;

    /// Sweeps a second.
    static constexpr float HINT_MOVE_SPEED = 0.7F;

    /// All of them must outlive it.
    MergeTutorialBase(CameraMove& camera, WorldFade& worldFade, IPomblesManager& pomblesManager, Hint& hint,
                      OccupiableObjectsMediator& occupiableObjectsMediator, UIManager& uiManager)
        : camera(camera), worldFade(worldFade), pomblesManager(pomblesManager), hint(hint),
          occupiableObjectsMediator(occupiableObjectsMediator), uiManager(uiManager),
          hintRoutine(hint, HINT_MOVE_SPEED) {}

    bool CanExecute() override;
    bool TryExecute(bool canActivate) override;
    void Clear() final { hintRoutine.Stop(); }
    bool CanUpdateSystem(TutorialSystemInterrupts system) const final {
        return system != TutorialSystemInterrupts::Toys;
    }
    void TutorialIsAlreadyCompleted() final {}

protected:
    /// The stage at which two characters are merged.
    virtual lumbrook::CharType CharType() const = 0;
    /// The saved counts of that stage, by kind.
    virtual const Counts& GetAvailableChars() const = 0;
    virtual bool CanComplete() const = 0;
    virtual bool CanStart() = 0;

    /// Places the first on the left and the second on the right, and sweeps the hand from the first to the second.
    void Stage(CharControllerBase& first, CharControllerBase& second);
    void EndTutorial() const;
    /// Whether the staged kind has fewer adults now than when it was staged.
    bool HasLostStagedAdults() const;

    CameraMove& camera;
    WorldFade& worldFade;
    IPomblesManager& pomblesManager;
    Hint& hint;
    OccupiableObjectsMediator& occupiableObjectsMediator;
    UIManager& uiManager;

private:
    void Place(CharControllerBase& character, engine::Vec2i cell) const;

    HintSweep hintRoutine;
    PombleType pombleToMerge{};
    int _adultsAtStaging = 0;
};

/// Two blobs make the area's first adult.
class MergeBlobTutorial final : public MergeTutorialBase {
public:
    using MergeTutorialBase::MergeTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::MergeBlobTutorial; }

private:
    lumbrook::CharType CharType() const override { return CharType::Blob; }
    const Counts& GetAvailableChars() const override;
    bool CanComplete() const override { return AdultTotal() > 0; }
    bool CanStart() override { return AdultTotal() == 0; }
};

/// The area's only two adults make a new kind.
class MergeAdultTutorial final : public MergeTutorialBase {
public:
    using MergeTutorialBase::MergeTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::MergeAdultTutorial; }

private:
    lumbrook::CharType CharType() const override { return CharType::Adult; }
    const Counts& GetAvailableChars() const override;
    /// Also once the staged pair has been merged while another adult was made: the total then never comes to one,
    /// and the lesson would keep the screen for good.
    bool CanComplete() const override { return AdultTotal() == 1 || HasLostStagedAdults(); }
    bool CanStart() override;
};

/// A reminder once a visit, when the two best-rated characters match. Any merge ends it.
class MergeRecurrentTutorial final : public MergeTutorialBase {
public:
    MergeRecurrentTutorial(CameraMove& camera, WorldFade& worldFade, IPomblesManager& pomblesManager, Hint& hint,
                           OccupiableObjectsMediator& occupiableObjectsMediator, UIManager& uiManager,
                           const CharactersData& charactersData)
        : MergeTutorialBase(camera, worldFade, pomblesManager, hint, occupiableObjectsMediator, uiManager),
          _charactersData(charactersData) {}

    HubTutorials Tutorial() const override { return HubTutorials::RecurrentMergeTutorial; }
    TutorialExecutionType Type() const override { return TutorialExecutionType::Recurrent; }
    bool CanExecute() override;
    bool TryExecute(bool canActivate) override;

private:
    /// Not used: the pair is the best-rated one, at whatever stage.
    lumbrook::CharType CharType() const override { return CharType::Blob; }
    const Counts& GetAvailableChars() const override;
    bool CanComplete() const override { return true; }
    /// Orders the characters by rating, best first, and tells whether the first two match.
    bool CanStart() override;

    const CharactersData& _charactersData;
    PombleList sortedPombles;
};

} // namespace lumbrook::hub
