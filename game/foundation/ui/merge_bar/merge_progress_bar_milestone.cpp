/*
 * Shows one kind's state by switching between three figures that share a node. `Init` dresses all
 * of them in the kind's skin, so a later change only has to toggle nodes. `TryUpdateState` records
 * the new state at once, while an animated change swaps the figure later, so `State` can be ahead
 * of what is on screen.
 */
#include "game/foundation/ui/merge_bar/merge_progress_bar_milestone.hpp"

#include "engine/core/random.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook {
namespace {

using namespace engine;

// Track 0 is emptied first so that the idle does not queue behind one that loops. The random wait
// keeps neighbouring figures from moving in step.
void StartIdle(SkeletonRenderer& figure, const std::string& animation) {
    figure.Tracks().Clear(0);
    figure.Tracks().Queue(0, animation, true,
                          Random::Range(MergeProgressBarMilestone::IDLE_ANIM_RANDOM_DELAY.x,
                                        MergeProgressBarMilestone::IDLE_ANIM_RANDOM_DELAY.y));
}

} // namespace

void MergeProgressBarMilestone::Init(PombleType type, std::optional<HubAreaType> area) {
    _pombleType = type;
    _currentState = CharProgressState::Unknown;
    _hasUpdatedState = false;
    for (SkeletonRenderer* figure : {_parts.capsuleGraphic, _parts.blobGraphic, _parts.adultGraphic}) {
        figure->SetSkin(CharacterSkinsConfig::GetSkinName(type, area));
        figure->SetToSetupPose();
    }
    ShowFigure();
}

bool MergeProgressBarMilestone::TryUpdateState(CharProgressState state, Seconds delay, bool isAnimated) {
    if (_hasUpdatedState && state == _currentState) {
        return false;
    }
    _hasUpdatedState = true;
    _currentState = state;
    Node& node = GetNode();
    tween::Kill(node);
    if (!isAnimated) {
        // The tween just killed may have left the node partly shrunk.
        node.SetLocalScale(1);
        ShowFigure();
        return true;
    }
    // After the delay the node shrinks for 0.1375 seconds, swaps its figure at scale 0, where the
    // switch cannot be seen, and grows back over 0.55.
    tween::Sequence(node)
        .AppendInterval(delay)
        .Append(tween::Scale(node, 0, SCALE_ANIMATION_TIME / 4).SetEase(Ease::InBack))
        .AppendCallback([this] { ShowFigure(); })
        .Append(tween::Scale(node, 1, SCALE_ANIMATION_TIME).SetEase(Ease::OutBack));
    return true;
}

void MergeProgressBarMilestone::PlayHintAnimation() {
    // Finished rather than killed, so that a change of figure that is under way is not lost.
    tween::Complete(GetNode());
    GetNode().SetLocalScale(1);
    // Four yoyo loops go up, down, up and down, 0.72 seconds in all. An even number is needed to
    // end at scale 1.
    tween::Scale(GetNode(), PULSATE_ANIMATION_SCALE, PULSATE_ANIMATION_TIME)
        .SetEase(Ease::InOutSine)
        .SetLoops(4, LoopType::Yoyo);
}

void MergeProgressBarMilestone::ShowFigure() {
    using enum CharProgressState;
    const CharProgressState state = State();
    _parts.unavailableMark->SetActive(state == Unknown);
    // The capsule figure serves two states: filled with one flat colour while the kind is unknown,
    // and in its own colours once the capsule is reached.
    _parts.capsuleGraphic->GetNode().SetActive(state == Unknown || state == Capsule);
    _parts.capsuleGraphic->SetSolidFill(_parts.unavailableColor, state == Unknown ? 1 : 0);
    _parts.blobGraphic->GetNode().SetActive(state == Blob);
    _parts.adultGraphic->GetNode().SetActive(state == Adult);
    if (state == Blob) {
        StartIdle(*_parts.blobGraphic, _parts.blobIdleAnimation);
    } else if (state == Adult) {
        StartIdle(*_parts.adultGraphic, _parts.adultIdleAnimation);
    }
}

} // namespace lumbrook
