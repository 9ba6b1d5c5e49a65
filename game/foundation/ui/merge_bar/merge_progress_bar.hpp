#pragma once

#include "game/foundation/ui/merge_bar/merge_progress_bar_milestone.hpp"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace lumbrook {

class IMergeProgressData;

/// Shows how far an area's chain of kinds has come: one milestone per kind, and a fill up to the last adult.
class MergeProgressBar final : public engine::ui::WithRect<> {
public:
    static constexpr engine::Seconds MILESTONE_STATE_CHANGE_DELAY = 0.2f;
    static constexpr engine::Seconds FILL_ANIMATION_TIME = 1.55f;
    static constexpr engine::Seconds SHOW_ANIMATION_TIME = 0.55f;
    static constexpr engine::Seconds HIDE_ANIMATION_TIME = 0.3f;
    static constexpr engine::Seconds DISPLAY_TIME = 3.5f;
    /// Anchored heights.
    static constexpr float SHOW_POSITION_Y = 40;
    static constexpr float HIDE_POSITION_Y = -180;

    struct Definition {
        engine::ui::Button* button = nullptr;
        engine::ui::Image* progressGraphic = nullptr;
        /// In the chain's order, anchored at the left end of the fill.
        std::vector<MergeProgressBarMilestone*> milestones{};
        bool hideOnInit = false;
        bool updateAfterProgressionComplete = false;
    };

    engine::Event<> BarClicked;

    explicit MergeProgressBar(Definition definition);

    /// The data must outlive the bar. Without an area the figures wear the current area's skins.
    void Init(const IMergeProgressData& progressData, std::optional<HubAreaType> specificHubArea = {});
    /// Whether any milestone changed.
    bool TryUpdateMilestones(bool isAnimated);

    /// Unless the last update was animated, it only becomes active, and `onComplete` does not run.
    void Show(engine::Seconds delay, std::function<void()> onComplete = {});
    void Hide(engine::Seconds delay);
    void ShowTemporarily();
    void PlayMilestoneHintAnimation(PombleType type);

protected:
    /// The button is listened to while the bar is active.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    CharProgressState StateOf(PombleType type) const;
    /// Towards the last milestone that is an adult; none leaves the fill as it is.
    void TryUpdateProgressFill(const MergeProgressBarMilestone* target);

    Definition _parts;
    const IMergeProgressData* _mergeProgressData = nullptr;
    bool _isAnimationEnabled = false;
    bool _hasCompletedProgression = false;
    float _cachedProgressFillAmount = 0;
    /// What the last update did: whether any milestone changed, the wait of the next one to change, and the state of
    /// the milestone it came to last.
    bool _hasAnyMilestoneStateChanged = false;
    engine::Seconds _milestoneUpdateDelay = 0;
    CharProgressState _cachedMilestoneState = CharProgressState::Unknown;
    /// Every state, from the lowest.
    std::vector<CharProgressState> _progressionStates;
};

} // namespace lumbrook
