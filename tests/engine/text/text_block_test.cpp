/*
 * Checks text from its source to its layout: which tags and bytes become plain text, where lines
 * break, how the font size is fitted, and where links can be hit. Most tests build a TextBlock
 * through Block and ask it for sizes. The first goes through a WorldText as well, to prove that
 * damaged input can also be drawn.
 */
#include "engine/text/text_block.hpp"

#include "engine/text/world_text.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TextBlock Block(std::string text, Vec2 box, TextStyle style = {.fontSize = 40}) {
    TextBlock block;
    block.SetText(std::move(text));
    block.SetStyle(std::move(style));
    block.SetBox({0, 0}, box);
    return block;
}

TEST(TextTest, BrokenBytesAndTagsAreDrawnHarmlessly) {
    // Known tags vanish even when unbalanced, while malformed ones stay as visible text. Invalid
    // bytes turn into replacement characters, and a sequence cut short yields one of them.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>añ€</b> <color=#FF0000FF>😀</color>", "añ€ 😀"},
        {"<sprite=0, tint=1>icon<sprite=99>", "icon"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"</color></link></b>stray<b>", "stray"},
        {"<color=nope>a<color=><sprite=x><i>b<b", "<color=nope>a<color=><sprite=x><i>b<b"},
        {"cut \xE2\x82", "cut �"},
        {"\xC0\xAF \xED\xA0\x80 \xFF", "�� � �"},
        {"", ""},
    };
    // The arc sends the glyphs through the bending code too.
    auto& text = test::AddNode().Add<WorldText>(WorldTextDefinition{.size = {1, 1}, .style = {.arcDegrees = 30}});
    for (const auto& [source, plain] : cases) {
        text.SetText(source);
        EXPECT_EQ(text.Block().PlainText(), plain);
        DrawList list;
        text.Draw(list);
        EXPECT_EQ(list.Vertices().empty(), plain.empty());
    }
    EXPECT_EQ(Block("<b>x", {}, {.isRich = false}).PlainText(), "<b>x");
}

TEST(TextTest, LinesBreakAtSpacesAndLineFeedsAndInsideOnlyTooLongWords) {
    // The preferred width does not depend on the box, so an empty one will do.
    const float twoWords = Block("mmm mmm", {}).PreferredWidth();
    // Spaces at a break take no room, and a final line feed opens no further line: "a\n\nb\n" has
    // 3. A word split by a tag is still one word. Where not even one letter fits, each letter gets
    // its own line, and empty text counts as one line.
    const struct {
        std::string text;
        float width;
        int lines;
    } cases[] = {
        {"mmm mmm", twoWords, 1},
        {"mmm mmm", twoWords - 1, 2},
        {"mmm mmm   mmm mmm", twoWords, 2},
        {"a\n\nb\n", twoWords, 3},
        {"mmm mmmmm mmm", twoWords, 3},
        {"mmmmmmmmmmmmm", twoWords, 3},
        {"abc", 1, 3},
        {"mmm m<b>m</b>mm mmm", twoWords, 3},
        {"", 100, 1},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_FLOAT_EQ(Block(text, {width, 0}).PreferredHeight(), 50.f * static_cast<float>(lines)) << text;
    }
}

TEST(TextTest, AutoSizeShrinksAWordRatherThanCutIt) {
    const TextStyle style{.fontSize = 100, .minFontSize = 20};
    const float width = Block("Wonderful", {}, {.fontSize = 100}).PreferredWidth();
    EXPECT_EQ(Block("Wonderful", {width, 500}, style).FittedFontSize(), 100);
    // Half the width that size 100 needs leaves room for about size 50.
    EXPECT_NEAR(Block("Wonderful", {width / 2, 500}, style).FittedFontSize(), 50, 1);
    // Here the height decides: a line is 1.25 times the font size, so 50 holds size 40.
    EXPECT_NEAR(Block("Wonderful", {width, 50}, style).FittedFontSize(), 40, 1);
    // Nothing fits, so the minimum size is kept.
    EXPECT_EQ(Block("Wonderful", {1, 1}, style).FittedFontSize(), 20);
}

TEST(TextTest, ALinkIsFoundOnEachLineThatItCovers) {
    const TextBlock block =
        Block("Read <link=\"terms\">the\nterms</link> first", {400, 100}, {.fontSize = 40, .alignment = {0, 1}});
    EXPECT_EQ(block.LinkAt({130, 75}), "terms");
    EXPECT_EQ(block.LinkAt({20, 25}), "terms");
    EXPECT_EQ(block.LinkAt({20, 75}), std::nullopt);
    EXPECT_EQ(block.LinkAt({160, 25}), std::nullopt);
}

} // namespace
} // namespace engine
