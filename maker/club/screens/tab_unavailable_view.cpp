/*
 * Builds a message page in its constructor: a column with a pulsing picture, a title and a
 * description, fitted to the screen's aspect ratio. The base view supplies the page, the slide and
 * the closing.
 */
#include "maker/club/screens/tab_unavailable_view.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/feedback/pulse_effect.hpp"
#include "maker/club/fitting/aspect_fitters.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

TabUnavailableView::TabUnavailableView() {
    auto& column = ui::AddColumn(AddPage(), {.size = {900, 0}, .spacing = 20});
    // This fitter and the next cover adjoining ranges: position changes between aspects 0.5 and
    // 1.25, scale between 1.25 and 1.8. They meet at 1.25, where the column has y = 20 and scale
    // 0.95. Move that bound in both together.
    column.GetNode().Add<AspectRatioScaler>(AspectRatioScaler::Definition{.scaleAtNarrowestResolution = 0.95F,
                                                                          .scaleAtWidestResolution = 1.1F,
                                                                          .narrowestAspect = 1.25F,
                                                                          .widestAspect = 1.8F});
    // Tall screens lift the column further: y is 140 at aspect 0.5 but 20 at 1.25.
    column.GetNode().Add<AspectPositionInterpolator>(
        AspectPositionInterpolator::Definition{.positionAtNarrowestResolution = {0, 140},
                                               .positionAtWidestResolution = {0, 20},
                                               .narrowestAspect = 0.5F,
                                               .widestAspect = 1.25F});

    auto& breathing =
        ui::AddImage(column, {.name = "Cloud", .sprite = "club/offline"}).GetNode().Add<LoopingPulseEffect>();
    // The amounts and times are set before the loop starts, since it runs on them.
    breathing.Setup({0.03F, 0.02F, 0}, {0.02F, 0.02F, 0}, 1.4F, 1.4F, engine::Vec3(1));
    breathing.DoLoopingPulseEffect();

    kit::AddLabel(column, "loading_panel_retry_title",
                  {.name = "Title", .size = {900, 0}, .fontSize = 64, .color = kit::INK});
    kit::AddLabel(column, "loading_panel_retry_description",
                  {.size = {820, 0}, .fontSize = 40, .color = kit::SOFT_INK, .weight = engine::FontWeight::Medium});
}

} // namespace quillora::subscription
