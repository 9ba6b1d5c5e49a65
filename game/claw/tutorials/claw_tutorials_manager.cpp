#include "game/claw/tutorials/claw_tutorials_manager.hpp"

#include "game/claw/hud/ui_manager.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

/// Never finishes by itself: the first grab completes it.
class GrabButtonTutorial final : public ClawTutorialBase {
public:
    explicit GrabButtonTutorial(UIManager& uiManager) : _uiManager(uiManager) {}

    ClawTutorials Tutorial() const override { return ClawTutorials::GrabButtonTutorial; }
    bool CanExecute() override { return true; }
    void Clear() override { _waitForHintRoutine.Stop(); }

    bool TryExecute(bool canActivate) override {
        Clear();
        if (!canActivate) {
            return false;
        }
        _waitForHintRoutine = StartAsync(this, WaitForHint());
        return isActive;
    }

private:
    Routine WaitForHint() {
        co_await WaitSeconds(ClawTutorialsManager::HINT_WAIT_TIME);
        _uiManager.ShowHintOverButton(ButtonType::Grab);
        isActive = true;
    }

    UIManager& _uiManager;
    RoutineHandle _waitForHintRoutine;
    /// The hint has shown.
    bool isActive = false;
};

} // namespace

ClawTutorialsManager::ClawTutorialsManager(UIManager& uiManager) {
    AddTutorial(std::make_unique<GrabButtonTutorial>(uiManager));
}

} // namespace lumbrook::claw
