#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::subscription {

class LoadingIndicatorController;

/// The club's shared looks. It is the parents' corner: the game's palette, but calmer.
namespace kit {

inline constexpr engine::Color INK = engine::Color::Hex(0x4a3a8c);
inline constexpr engine::Color SOFT_INK = engine::Color::Hex(0x7d72ab);
inline constexpr engine::Color ACCENT = engine::Color::Hex(0x8563e0);
inline constexpr engine::Color DANGER = engine::Color::Hex(0xe0486b);
inline constexpr engine::Color PAGE = engine::Color::Hex(0xf4effe);
inline constexpr engine::Color SHADE = engine::Color::Hex(0x2e2159, 0.55F);

/// Of every slide and fade.
inline constexpr engine::Seconds TRANSITION_TIME = 0.35F;
/// The back eases of the bar, the menu button and the FAQ entries overshoot less than the standard one.
inline constexpr float POP_OVERSHOOT = 1;

/// An overlay in screen pixels, so 1080 units on the short side in either orientation.
engine::ui::Canvas& AddCanvas(engine::ui::Parent parent, int order);
/// The screen less the navigation bar and the notches.
engine::ui::RectTransform& AddContentArea(engine::ui::Parent parent);
/// An opaque background that stops touches.
engine::ui::Image& AddPage(engine::ui::Parent parent);
/// A white card whose height follows its column of contents.
engine::ui::LinearLayout& AddCard(engine::ui::Parent parent, float width);

/// A label bound to a text key.
engine::ui::Text& AddLabel(engine::ui::Parent parent, std::string_view key, engine::ui::TextDefinition looks);
/// Makes a button shrink while it is held and click when it is tapped.
engine::ui::Button& WithFeedback(engine::ui::Button& button);

enum class Pill { Primary, Quiet, Danger };
/// A wide button with the text of a key.
engine::ui::Button& AddPillButton(engine::ui::Parent parent, std::string_view name, std::string_view key,
                                  Pill kind = Pill::Primary, engine::Vec2 size = {440, 110});
/// Named "Close"; it hangs at its parent's top right corner, outside any layout.
engine::ui::Button& AddCloseButton(engine::ui::Parent parent, engine::Vec2 position);
/// It fills its parent and starts hidden.
LoadingIndicatorController& AddLoadingIndicator(engine::ui::Parent parent);

} // namespace kit

} // namespace quillora::subscription
