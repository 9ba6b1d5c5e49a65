#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"
#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"

namespace engine {
class SkeletonRenderer;
}

/// The look that all of the game's interfaces share, over the art in `art/ui/`. Sizes are canvas units: the screen is
/// 1536 high, and a child's finger needs 160.
namespace lumbrook::kit {

/// Of numbers and words on white.
inline constexpr engine::Color INK = engine::Color::Hex(0x6950b8);
/// Of the veil behind popups.
inline constexpr engine::Color DUSK = engine::Color::Hex(0x2a10b4);

/// The colours that buttons come in.
ENGINE_ENUM(Hue, Rose, Red, Orange, Gold, Green, Teal, Sky, Lilac, Silver);

struct InterfaceCanvas {
    engine::ui::Canvas& canvas;
    /// A child of the canvas that stays clear of notches, for what hangs at the screen's edges.
    engine::ui::RectTransform& safeArea;
    /// For the scene's `AspectRatioManager`.
    AspectRatioManager::Definition fitting;
};

/// A canvas that the camera shows above all the world, and beneath the trails.
InterfaceCanvas AddInterfaceCanvas(engine::Node& parent, engine::Camera& camera, std::string_view name = "Canvas");

/// The inactive veil that a UI manager darkens the screen with. It covers the screen from any parent.
engine::ui::Image& AddTransparentFade(engine::ui::Parent parent);

struct LabelDefinition {
    std::string_view name = "Label";
    std::string_view text{};
    engine::ui::Anchor anchor = engine::ui::Center;
    engine::Vec2 position{0};
    engine::Vec2 size{0};
    engine::ui::Edges margin{};
    float flex = 0;
    float fontSize = 72;
    /// White, outlined in this hue's dark shade; with none, plain ink.
    std::optional<Hue> hue{};
};

/// One line that shrinks to fit its size, if it is given one.
engine::ui::Text& AddLabel(engine::ui::Parent parent, const LabelDefinition& definition);

/// A picture that takes no touches, fitted into a square around a point.
engine::ui::Image& AddPicture(engine::ui::Parent parent, engine::Sprite sprite, engine::Vec2 position, float side);

struct FigureDefinition {
    std::string_view name = "Figure";
    std::string_view rig{};
    std::string_view skin{};
    /// Loops from the start.
    std::string_view animation{};
    engine::ui::Anchor anchor = engine::ui::Center;
    engine::Vec2 position{0};
    float scale = 1;
};

/// A rig on a canvas.
engine::SkeletonRenderer& AddFigure(engine::ui::Parent parent, const FigureDefinition& definition);

/// Whatever the anchor, `position` is that of the button's middle.
struct ButtonDefinition {
    std::string_view name = "Button";
    Hue hue = Hue::Sky;
    /// In a child named "Icon".
    engine::Sprite icon{};
    engine::ui::Anchor anchor = engine::ui::Center;
    engine::Vec2 position{0};
    engine::Vec2 size{0};
};

/// The looks alone. Unless told otherwise a round button is 208 across, and a pill 260 by 200.
engine::ui::Button& AddRoundButtonLook(engine::ui::Parent parent, const ButtonDefinition& definition);
engine::ui::Button& AddPillButtonLook(engine::ui::Parent parent, const ButtonDefinition& definition);

/// With the behaviour of `T`, which is made from `args`.
template <class T = BaseUIButton, class... Args>
T& AddRoundButton(engine::ui::Parent parent, const ButtonDefinition& definition, Args&&... args) {
    return AddRoundButtonLook(parent, definition).GetNode().Add<T>(std::forward<Args>(args)...);
}

template <class T = BaseUIButton, class... Args>
T& AddPillButton(engine::ui::Parent parent, const ButtonDefinition& definition, Args&&... args) {
    return AddPillButtonLook(parent, definition).GetNode().Add<T>(std::forward<Args>(args)...);
}

} // namespace lumbrook::kit
