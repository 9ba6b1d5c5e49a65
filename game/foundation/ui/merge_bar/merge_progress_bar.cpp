/*
 * Runs the merge bar: it reads each kind's state from the progress data, passes it to the
 * milestones and draws the fill up to the last adult. `Init` must come first, since it sets the
 * data and the kinds that an update reads. `TryUpdateMilestones` then does the work and also
 * records whether it was animated, which decides whether a later `Show` slides the bar in.
 */
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/widgets/button.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds FIRST_MILESTONE_DELAY = 0.75f;

} // namespace

MergeProgressBar::MergeProgressBar(Definition definition) : _parts(std::move(definition)) {}

void MergeProgressBar::OnActivate() {
    _parts.button->Clicked.Subscribe(this, [this] { BarClicked.Raise(); });
}

void MergeProgressBar::OnDeactivate() {
    _parts.button->Clicked.Unsubscribe(this);
}

// Kinds are handed out by position, so the progression needs at least as many kinds as the bar has
// milestones.
void MergeProgressBar::Init(const IMergeProgressData& progressData, std::optional<HubAreaType> specificHubArea) {
    _mergeProgressData = &progressData;
    _hasCompletedProgression = progressData.IsProgressionCompleted();
    _progressionStates = ValuesOf<CharProgressState>();
    if (_parts.hideOnInit) {
        GetRect().SetAnchoredY(HIDE_POSITION_Y);
    }
    for (std::size_t index = 0; MergeProgressBarMilestone * milestone : _parts.milestones) {
        milestone->Init(progressData.TypesForProgression().at(index++), specificHubArea);
    }
}

bool MergeProgressBar::TryUpdateMilestones(bool isAnimated) {
    _hasAnyMilestoneStateChanged = false;
    _isAnimationEnabled = isAnimated;
    _milestoneUpdateDelay = FIRST_MILESTONE_DELAY;
    _cachedMilestoneState = CharProgressState::Unknown;
    // A fill still under way is cut short and put at the amount it was heading for, so that the
    // new distance is measured from a settled value.
    tween::Kill(*_parts.progressGraphic);
    _parts.progressGraphic->SetFillAmount(_cachedProgressFillAmount);
    // This still holds the answer from `Init` or the previous update. The update in which the
    // progression becomes complete is therefore shown, and only later ones are skipped.
    if (_hasCompletedProgression && !_parts.updateAfterProgressionComplete) {
        return false;
    }
    const MergeProgressBarMilestone* lastAdult = nullptr;
    for (MergeProgressBarMilestone* milestone : _parts.milestones) {
        _cachedMilestoneState = StateOf(milestone->Type());
        if (milestone->TryUpdateState(_cachedMilestoneState, _milestoneUpdateDelay, isAnimated)) {
            _hasAnyMilestoneStateChanged = true;
            // Only a milestone that changed pushes the next one back: if the second and fourth
            // change, they wait 0.75 and 0.95 seconds.
            _milestoneUpdateDelay += MILESTONE_STATE_CHANGE_DELAY;
        }
        if (_cachedMilestoneState == CharProgressState::Adult) {
            lastAdult = milestone;
        }
    }
    _hasCompletedProgression = _mergeProgressData->IsProgressionCompleted();
    if (_hasAnyMilestoneStateChanged) {
        TryUpdateProgressFill(lastAdult);
    }
    return _hasAnyMilestoneStateChanged;
}

// `Unknown` is left out of the search because it is the answer when nothing matches.
CharProgressState MergeProgressBar::StateOf(PombleType type) const {
    for (const CharProgressState state : _progressionStates) {
        if (state != CharProgressState::Unknown && _mergeProgressData->IsTypeUnlocked(type, state)) {
            return state;
        }
    }
    return CharProgressState::Unknown;
}

void MergeProgressBar::TryUpdateProgressFill(const MergeProgressBarMilestone* target) {
    if (!target) {
        return;
    }
    ui::Image& fill = *_parts.progressGraphic;
    // With the last adult at x 580 and a fill 1000 wide this is 0.58. It is stored before the
    // early returns because the next update starts from it.
    _cachedProgressFillAmount = target->GetRect().AnchoredPosition().x / fill.GetRect().Width();
    if (MathHelper::EqualsFloat(_cachedProgressFillAmount, fill.FillAmount())) {
        return;
    }
    if (!_isAnimationEnabled) {
        fill.SetFillAmount(_cachedProgressFillAmount);
        return;
    }
    // The time grows with the distance, so short and long fills run at the same average speed:
    // from 0.16 to 0.58 takes 0.42 * 1.55, about 0.65 seconds.
    const float distance = std::abs(_cachedProgressFillAmount - fill.FillAmount());
    tween::Kill(fill);
    tween::Fill(fill, _cachedProgressFillAmount, FILL_ANIMATION_TIME * distance)
        .SetEase(Ease::InOutSine)
        .SetDelay(SHOW_ANIMATION_TIME);
}

void MergeProgressBar::Show(Seconds delay, std::function<void()> onComplete) {
    GetNode().SetActive(true);
    if (_isAnimationEnabled) {
        // Drops a hide that is still waiting or running, which would otherwise switch the bar off
        // after it was shown.
        tween::Kill(GetNode());
        tween::MoveAnchoredY(GetRect(), SHOW_POSITION_Y, SHOW_ANIMATION_TIME)
            .SetEase(Ease::OutBack)
            .SetDelay(delay)
            .OnComplete(std::move(onComplete));
    }
}

void MergeProgressBar::Hide(Seconds delay) {
    if (GetNode().IsActiveSelf()) {
        tween::Kill(GetNode());
        tween::MoveAnchoredY(GetRect(), HIDE_POSITION_Y, HIDE_ANIMATION_TIME)
            .SetEase(Ease::InBack)
            .SetDelay(delay)
            .OnComplete([this] { GetNode().SetActive(false); });
    }
}

// After an animated update the bar slides in for 0.55 seconds, waits 3.5 and slides out in 0.3.
// Otherwise the callback does not run and the bar stays until `Hide` is called.
void MergeProgressBar::ShowTemporarily() {
    Show(0, [this] { Hide(DISPLAY_TIME); });
}

void MergeProgressBar::PlayMilestoneHintAnimation(PombleType type) {
    const auto milestone = std::ranges::find(_parts.milestones, type, &MergeProgressBarMilestone::Type);
    if (milestone != _parts.milestones.end()) {
        (*milestone)->PlayHintAnimation();
    }
}

} // namespace lumbrook
