#pragma once

#include "engine/core/log.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/foundation/tutorials/tutorial_base.hpp"

#include <memory>
#include <vector>

namespace lumbrook {

/// Keeps a scene's unfinished tutorials, lets one of them hold the screen at a time and saves their completion.
/// A completed tutorial stays alive, since it may complete from inside its own step.
template <class TTutorialType, class TTutorial = TutorialBase<TTutorialType>>
class TutorialsManagerBase : public engine::Tracked {
public:
    bool IsTutorialActive() const { return _activeTutorial && _activeTutorial->IsActive(); }
    bool IsTutorialCurrentlyActive(TTutorialType type) const {
        return IsTutorialActive() && _activeTutorial->Tutorial() == type;
    }
    /// True also for a tutorial that this manager never had.
    bool IsTutorialCompleted(TTutorialType type) const { return !_pendingTutorials.contains(type); }

    void ForceCompleteTutorial(TTutorialType type) {
        if (TTutorial* tutorial = FindPending(type)) {
            CompletePendingTutorial(*tutorial);
        }
    }

    /// Runs a pending tutorial's step; true if that completed it. A call from inside a step is refused.
    bool CheckAndTryExecuteTutorial(TTutorialType type) {
        TTutorial* tutorial = FindPending(type);
        if (_isTutorialStarting || !tutorial) {
            return false;
        }
        const StepGuard guard(_isTutorialStarting);
        if (tutorial->CanExecute() && tutorial->TryExecute(CanActivate(*tutorial))) {
            ForceCompleteTutorial(type);
            if (tutorial->CompletedPrematurely()) {
                Saved().SetTutorialAsUnComplete(type);
            }
            _activeTutorial = nullptr;
            return true;
        }
        if (tutorial->IsActive() && !IsTutorialCompleted(type)) {
            _activeTutorial = tutorial;
        } else if (!IsTutorialActive()) {
            _activeTutorial = nullptr;
        }
        return false;
    }

protected:
    /// Takes the tutorial over and makes it pending, unless the saved data reports it completed.
    void AddTutorial(std::unique_ptr<TTutorial> tutorial) {
        if (!IsSavedAsCompleted(tutorial->Tutorial(), tutorial->Type())) {
            _pendingTutorials[tutorial->Tutorial()] = tutorial.get();
            _tutorials.push_back(std::move(tutorial));
        }
    }

    /// Walk a copy if the walk may complete one.
    const engine::OrderedMap<TTutorialType, TTutorial*>& PendingTutorials() const { return _pendingTutorials; }
    TTutorial* FindPending(TTutorialType type) const {
        TTutorial* const* found = _pendingTutorials.Find(type);
        return found ? *found : nullptr;
    }
    TTutorial* ActiveTutorial() const { return _activeTutorial; }

    virtual bool CanActivate(const TTutorial& tutorial) const {
        return !_activeTutorial || _activeTutorial == &tutorial;
    }

private:
    /// Holds a flag up for one step, also when the step throws.
    struct StepGuard {
        explicit StepGuard(bool& guarded) : flag(guarded) { flag = true; }
        ~StepGuard() { flag = false; }

        bool& flag;
    };

    static TutorialsSavedDataManager& Saved() { return SavedDataManager::Instance().TutorialDataManager(); }
    static bool IsSavedAsCompleted(HubTutorials tutorial, TutorialExecutionType type) {
        return Saved().IsCompletedHubTutorials(tutorial, type);
    }
    static bool IsSavedAsCompleted(ClawTutorials tutorial, TutorialExecutionType type) {
        return Saved().IsCompletedClawTutorials(tutorial, type);
    }
    static bool IsSavedAsCompleted(MapTutorials tutorial, TutorialExecutionType type) {
        return Saved().IsCompletedMapTutorials(tutorial, type);
    }

    void CompletePendingTutorial(TTutorial& tutorial) {
        const TTutorialType type = tutorial.Tutorial();
        if (_activeTutorial == &tutorial) {
            _activeTutorial = nullptr;
        }
        _pendingTutorials.erase(type);
        tutorial.Clear();
        TrackingManager::TrackTutorialComplete(engine::NameOf(type));
        switch (tutorial.Type()) {
        case TutorialExecutionType::Normal: Saved().CompleteTutorial(type); break;
        case TutorialExecutionType::HubSpecific: Saved().CompleteSpecificHubTutorial(type); break;
        case TutorialExecutionType::Recurrent: break;
        default: engine::Log::Error("Tutorial type not implemented: {}", engine::NameOf(type)); break;
        }
    }

    std::vector<std::unique_ptr<TTutorial>> _tutorials;
    engine::OrderedMap<TTutorialType, TTutorial*> _pendingTutorials;
    TTutorial* _activeTutorial = nullptr;
    bool _isTutorialStarting = false;
};

} // namespace lumbrook
