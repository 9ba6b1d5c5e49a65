#pragma once

#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/font.hpp"

namespace engine {

struct TextOutline {
    /// In the font size's units; it can be up to a fifth of the font size.
    float width = 0;
    Color color{1, 1, 1, 1};
};

struct TextStyle {
    /// The height of an em.
    float fontSize = 48;
    /// Above 0, the text shrinks as far as this to fit its box.
    float minFontSize = 0;
    FontWeight weight = FontWeight::Bold;
    /// Where the text sits in its box, as fractions from the bottom left.
    Vec2 alignment{0.5f, 0.5f};
    TextOutline outline{};
    bool wraps = true;
    /// Whether tags are read (see `ParseMarkup`). Switch it off for what users or servers wrote.
    bool isRich = true;
    float lineSpacing = 1;
    /// Bends the text so that it spans this many degrees of a circle, highest in the middle.
    float arcDegrees = 0;
    /// What `<sprite=N>` shows.
    std::vector<Sprite> icons{};
};

} // namespace engine
