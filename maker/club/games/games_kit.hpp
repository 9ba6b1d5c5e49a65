#pragma once

#include "engine/ui/widgets/widget_builders.hpp"
#include "maker/club/games/groups/game_views.hpp"

/// The looks that the Games tab's views share.
namespace quillora::subscription::games_kit {

inline constexpr float BAR_HEIGHT = 164;
inline constexpr float CARD_GAP = 32;

/// What a page keeps free at its sides, and above and below.
engine::ui::Edges Margins(float top = 0, float bottom = 0);

/// Fills the tab with an opaque page.
engine::Node& AddView(engine::Node& tab, std::string_view name);
/// A row along a view's top that begins with the back button. Add it after the view's scroll view.
struct Bar {
    engine::ui::LinearLayout& row;
    BasicButton& backButton;
};
Bar AddBar(engine::Node& view);

/// A frame with round corners, and in it the image, which is returned and starts hidden.
engine::ui::Image& AddPicture(engine::ui::Parent parent, const engine::ui::RectDefinition& frame, float radius);
/// A white plate behind the other children of its parent.
void AddPlate(engine::ui::Parent parent);
/// For a text from the server, in which no markup counts.
engine::ui::Text& AddPlainText(engine::ui::Parent parent, engine::ui::TextDefinition looks);
engine::ui::Text& AddHeading(engine::ui::Parent row);
BasicButton& AddPill(engine::ui::Parent parent, std::string_view key, const engine::ui::ImageDefinition& looks,
                     engine::Color ink = engine::colors::WHITE);
engine::Sprite IconOfGroup(GamesTabGroupType type);

} // namespace quillora::subscription::games_kit
