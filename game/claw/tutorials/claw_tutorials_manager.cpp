/*
 * Shows a hint over the grab button once a wait has passed without interruption. `TryExecute`
 * starts that wait afresh as a routine on the UI manager, and `Clear` cancels it.
 */
#include "game/claw/tutorials/claw_tutorials_manager.hpp"

#include "game/claw/hud/ui_manager.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

/// Never finishes by itself: the first grab completes it.
class GrabButtonTutorial final : public ClawTutorialBase {
public:
    static constexpr Seconds HINT_WAIT_TIME = 20;

    explicit GrabButtonTutorial(UIManager& uiManager) : uiManager(uiManager) {}

    ClawTutorials Tutorial() const override { return ClawTutorials::GrabButtonTutorial; }
    bool CanExecute() override { return true; }

    void Clear() override {
        ClawTutorialBase::Clear();
        StopWaiting();
    }

    bool TryExecute(bool canActivate) override {
        // Each call drops the wait in progress, so a call with `canActivate` false cancels the
        // hint and one with true begins the full time again.
        StopWaiting();
        if (!canActivate) {
            return false;
        }
        // The HUD runs the wait, which ends with it.
        waitForHintRoutine = uiManager.StartRoutine(WaitForHint());
        // Still false on the call that starts the first wait; true on calls made after the hint
        // has shown.
        return isActive;
    }

private:
    void StopWaiting() { std::exchange(waitForHintRoutine, {}).Stop(); }

    Routine WaitForHint() {
        co_await WaitSeconds(waitForHintTime);
        uiManager.ShowHintOverButton(ButtonType::Grab);
        // The routine is about to end, so its handle is dropped and a later `StopWaiting` finds
        // nothing to stop.
        waitForHintRoutine = {};
        isActive = true;
    }

    UIManager& uiManager;
    /// The hint has shown.
    bool isActive = false;
    RoutineHandle waitForHintRoutine;
    const Seconds waitForHintTime = HINT_WAIT_TIME;
};

} // namespace

ClawTutorialsManager::ClawTutorialsManager(UIManager& uiManager) {
    AddTutorial(std::make_unique<GrabButtonTutorial>(uiManager));
}

} // namespace lumbrook::claw
