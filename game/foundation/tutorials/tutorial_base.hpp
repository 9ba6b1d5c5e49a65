#pragma once

#include "engine/core/ref.hpp"
#include "game/foundation/tutorials/tutorial_types.hpp"

namespace lumbrook {

/// One lesson, named by a member of `TTutorial`. It lives as long as its manager, so it can own tweens and
/// subscriptions; `Clear` is where it ends them.
template <class TTutorial>
class TutorialBase : public engine::Tracked {
public:
    /// Showing itself and waiting for the player.
    bool IsActive() const { return _isActive; }

    virtual TTutorial Tutorial() const = 0;
    virtual TutorialExecutionType Type() const { return TutorialExecutionType::Normal; }
    /// Done for now, but to be taught again in the next scene.
    virtual bool CompletedPrematurely() const { return false; }
    virtual bool CanExecute() = 0;
    /// Runs one step and says whether the lesson is finished. It may take the screen only with `canActivate`.
    virtual bool TryExecute(bool canActivate) = 0;
    /// Removes whatever it shows or waits for.
    virtual void Clear() {}

protected:
    void SetActive(bool isActive) { _isActive = isActive; }

private:
    bool _isActive = false;
};

} // namespace lumbrook
