#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/ui/tutorials/hint_sweep.hpp"
#include "game/hub/ui/tutorials/tutorial_base.hpp"

#include <utility>

namespace lumbrook {
class CharactersData;
}

namespace lumbrook::hub {

/// Stands two matching characters side by side at the front, under a hand that drags one onto the other.
class MergeTutorialBase : public TutorialBase {
public:
    explicit MergeTutorialBase(const TutorialServices& services) : TutorialBase(services), _sweep(services.hint) {}

    bool CanExecute() final;
    bool TryExecute(bool canActivate) final;
    void Clear() final { _sweep.Stop(); }
    bool CanUpdateSystem(TutorialSystemInterrupts system) const final {
        return system != TutorialSystemInterrupts::Toys;
    }

protected:
    using Pair = std::pair<CharControllerBase*, CharControllerBase*>;

    /// None while there is nothing to teach.
    virtual std::optional<Pair> FindPair() const = 0;
    virtual bool CanComplete() const = 0;

    /// The first two of the first kind of which the saved data holds two at that stage.
    std::optional<Pair> FindFirstPair(CharType stage) const;
    /// Whether the staged kind has fewer adults now than when it was staged.
    bool HasLostStagedAdults() const;

private:
    void Stage(CharControllerBase& first, CharControllerBase& second);
    void Place(CharControllerBase& character, engine::Vec2i cell) const;
    void EndTutorial() const;

    HintSweep _sweep;
    PombleType _pombleToMerge{};
    int _adultsAtStaging = 0;
};

/// Two blobs make the area's first adult.
class MergeBlobTutorial final : public MergeTutorialBase {
public:
    using MergeTutorialBase::MergeTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::MergeBlobTutorial; }

private:
    std::optional<Pair> FindPair() const override;
    bool CanComplete() const override { return AdultTotal() > 0; }
};

/// The area's only two adults make a new kind.
class MergeAdultTutorial final : public MergeTutorialBase {
public:
    using MergeTutorialBase::MergeTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::MergeAdultTutorial; }

private:
    std::optional<Pair> FindPair() const override;
    bool CanComplete() const override { return AdultTotal() == 1 || HasLostStagedAdults(); }
};

/// A reminder once a visit, when the two best-rated characters match. Any merge ends it.
class MergeRecurrentTutorial final : public MergeTutorialBase {
public:
    MergeRecurrentTutorial(const TutorialServices& services, const CharactersData& charactersData)
        : MergeTutorialBase(services), _charactersData(charactersData) {}

    HubTutorials Tutorial() const override { return HubTutorials::RecurrentMergeTutorial; }
    TutorialExecutionType Type() const override { return TutorialExecutionType::Recurrent; }

private:
    std::optional<Pair> FindPair() const override;
    bool CanComplete() const override { return true; }

    const CharactersData& _charactersData;
};

} // namespace lumbrook::hub
