/*
 * Builds the whole node tree of the merge bar in code and hands its parts to the components that
 * run it. A button forms the root, a rail inside it carries the track, the fill and the
 * milestones, and each milestone holds three figures and a question mark. The bar component is
 * added last, because its definition needs pointers to all of these.
 */
#include "game/foundation/ui/merge_bar/merge_bar_layout.hpp"

#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr int MILESTONE_COUNT = 5;
constexpr Vec2 FILL_SIZE{1000, 44};
constexpr float FIRST_MILESTONE_X = 160;

// `x` counts from the rail's left end. The bar later divides it by the fill's width to get the
// fill amount, so anchoring the seat elsewhere would make the fill stop in the wrong place.
MergeProgressBarMilestone& BuildMilestone(ui::RectTransform& rail, float x) {
    ui::Image& seat = ui::AddImage(
        rail, {.name = "Milestone", .sprite = "ui/milestone", .anchor = ui::Left.Centered(), .position = {x, 0}});
    const MergeProgressBarMilestone::Definition figures{
        .capsuleGraphic =
            &kit::AddFigure(seat, {.name = "Capsule", .rig = "cast/capsule", .position = {0, -52}, .scale = 0.9f}),
        .blobGraphic = &kit::AddFigure(seat, {.name = "Blob", .rig = "cast/blob", .position = {0, -46}}),
        .adultGraphic =
            &kit::AddFigure(seat, {.name = "Adult", .rig = "cast/adult", .position = {0, -64}, .scale = 0.68f}),
        .unavailableMark = &kit::AddPicture(seat, "ui/icon_question", {0, -6}, 68).GetNode()};
    return seat.GetNode().Add<MergeProgressBarMilestone>(figures);
}

} // namespace

MergeProgressBar& BuildMergeProgressBar(ui::Parent parent, MergeBarOptions options) {
    ui::Button& button = ui::AddButton(parent, {.name = "MergeProgressBar",
                                                .anchor = ui::Bottom,
                                                .position = {0, MergeProgressBar::SHOW_POSITION_Y},
                                                .size = {1100, 176}});
    ui::RectTransform& rail = ui::AddRect(button, {.name = "Rail", .position = {-30, -4}, .size = FILL_SIZE});
    ui::AddImage(rail,
                 {.name = "Track", .sprite = "ui/progress_track", .position = {0, -2}, .size = {FILL_SIZE.x + 30, 84}});

    MergeProgressBar::Definition bar{
        .button = &button,
        .progressGraphic =
            &ui::AddImage(rail, {.name = "Fill", .sprite = "ui/progress_fill", .size = FILL_SIZE, .fillAmount = 0}),
        .hideOnInit = options.hideOnInit,
        .updateAfterProgressionComplete = options.updateAfterProgressionComplete};
    // Spreads the milestones evenly up to the fill's right end: x is 160, 370, 580, 790 and 1000.
    // The cast keeps the division from being done in whole numbers, which would give 0 for all but
    // the last.
    for (int index = 0; index < MILESTONE_COUNT; ++index) {
        const float share = static_cast<float>(index) / (MILESTONE_COUNT - 1);
        bar.milestones.push_back(&BuildMilestone(rail, Lerp(FIRST_MILESTONE_X, FILL_SIZE.x, share)));
    }
    return button.GetNode().Add<MergeProgressBar>(bar);
}

} // namespace lumbrook
