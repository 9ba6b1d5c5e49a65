/*
 * Builds the node trees of the full-screen ad, the banner and the panel under a given parent, and
 * hands back references to the parts that the caller drives. The full-screen ad is a meadow whose
 * moving parts are gathered in a list of sways as they are added; nothing moves here, so the
 * caller has to step them. Banner and panel share one card with a sky and an ad mark, and each
 * adds its own kite and slogan. The references lead into the scene, so they must not be used after
 * the root node is destroyed.
 */
#include "standins/ads/ad_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/base/startup/overlay_orders.hpp"

namespace standins {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

constexpr int SMALL_AD_ORDER = quillora::overlay_order::NATIVE_VIEWS;
// Set 500 above the small ads, so that a full-screen ad does not share its order with a banner or
// panel that is still open.
constexpr int FULL_SCREEN_AD_ORDER = SMALL_AD_ORDER + 500;
constexpr Color INK = Color::Hex(0x2f6fb5);
constexpr Color SKY = Color::Hex(0x9fdcff);
constexpr std::string_view SLOGAN = "Let's fly a kite!";
constexpr const char* TAIL_BOWS[] = {"stand_ins/tail_gold", "stand_ins/tail_mint", "stand_ins/tail_lilac",
                                     "stand_ins/tail_rose"};

/// Draws the meadow with its kite, and collects the parts that move.
class Picture {
public:
    explicit Picture(ui::Parent frame) {
        ui::AddImage(frame, {.name = "Sky", .sprite = "stand_ins/sky", .anchor = ui::Fill});
        // The rays share the sun's anchor and position but turn by another angle and at another
        // speed, so the two shift against each other.
        Add(frame, {.sprite = "stand_ins/rays", .anchor = ui::TopLeft.Centered(), .position = {330, -330}},
            {.degrees = 14, .speed = 0.8F});
        Add(frame, {.sprite = "stand_ins/sun", .anchor = ui::TopLeft.Centered(), .position = {330, -330}},
            {.degrees = -5, .speed = 1.3F});
        // The last number is the phase in radians: with 0, 2 and 4 the clouds do not drift in
        // step.
        AddCloud(frame, {-60, 370}, 250, 0);
        AddCloud(frame, {760, 60}, 330, 2);
        AddCloud(frame, {-780, -70}, 220, 4);
        ui::AddImage(frame,
                     {.name = "Rainbow", .sprite = "stand_ins/rainbow", .anchor = ui::Bottom, .position = {-330, 150}});
        AddKite(frame);
        ui::AddImage(frame, {.name = "Hills", .sprite = "stand_ins/hills", .anchor = ui::BottomEdge, .size = {0, 330}});
        AddFlowers(frame);
    }

    // Each entry points at the rect of an image in the scene, not at anything inside this object,
    // so the list can be moved out and outlive it.
    std::vector<Sway> sways;

private:
    ui::Image& Add(ui::Parent parent, ui::ImageDefinition look, Sway sway) {
        // Set here for every moving part, whatever the caller's look says, so that none of them
        // catches a tap.
        look.blocksTouches = false;
        ui::Image& image = ui::AddImage(parent, look);
        sway.rect = &image.GetRect();
        // The place given in the look becomes the middle of the swing; without this the part would
        // swing about {0, 0}.
        sway.rest = look.position;
        sways.push_back(sway);
        return image;
    }

    void AddCloud(ui::Parent frame, Vec2 position, float width, float phase) {
        Add(frame, {.name = "Cloud", .sprite = "stand_ins/cloud", .position = position, .size = {width, 0}},
            {.reach = {50, 0}, .speed = 0.45F, .phase = phase});
    }

    void AddKite(ui::Parent frame) {
        // At one end of its swing the kite is at {310, 224} and turned to -23 degrees, at the
        // other at {210, 176} and turned to -9.
        ui::Image& kite = Add(frame, {.name = "Kite", .sprite = "stand_ins/kite", .position = {260, 200}},
                              {.reach = {50, 24}, .degrees = -7, .speed = 1.5F, .restDegrees = -16});
        // Each link of the tail hangs from the one before, so a wave runs down it.
        ui::Image* link = &kite;
        float phase = 0;
        for (const char* bow : TAIL_BOWS) {
            // The phase falls by 1.1 radians a link: -1.1, -2.2, -3.3 and -4.4. Angles add up from
            // parent to child, so about its rest the tail curls through -29, -42, -55 and -68
            // degrees.
            link = &Add(*link,
                        {.name = "Tail", .sprite = bow, .anchor = ui::Bottom.WithPivot({0.5F, 1}), .position = {0, 22}},
                        {.degrees = 15, .speed = 3, .phase = phase -= 1.1F, .restDegrees = -13});
        }
    }

    void AddFlowers(ui::Parent frame) {
        const std::pair<const char*, Vec2> flowers[] = {{"stand_ins/flower_rose", {-830, 70}},
                                                        {"stand_ins/flower_white", {-700, 20}},
                                                        {"stand_ins/flower_lilac", {690, 30}},
                                                        {"stand_ins/flower_rose", {830, 90}}};
        for (const auto& [sprite, position] : flowers) {
            // The x position doubles as the phase, which keeps flowers at different places from
            // swaying in step.
            Add(frame, {.name = "Flower", .sprite = sprite, .anchor = ui::Bottom, .position = position},
                {.degrees = 8, .speed = 2, .phase = position.x});
        }
    }
};

void AddAdMark(ui::Parent parent, Vec2 position, float fontSize) {
    // The box and its padding scale with the text: at font size 56 the side padding is 25.2, at 26
    // it is 11.7.
    auto& pill = ui::AddRow(parent, {.name = "AdMark",
                                     .sprite = ui::RoundedBox(fontSize * 0.45F),
                                     .anchor = ui::TopLeft,
                                     .position = position,
                                     .color = Color::Hex(0xffe27a),
                                     .padding = {fontSize * 0.45F, fontSize * 0.1F}});
    ui::AddText(pill, {.text = "Ad", .fontSize = fontSize, .color = Color::Hex(0x7a5200)});
}

SmallAdParts BuildSmallAd(engine::Node& parent, std::string_view name, ui::Anchor anchor, Vec2 position, Vec2 size) {
    auto& canvas = ui::AddCanvas(parent, {.name = name, .order = SMALL_AD_ORDER});
    // The card itself is the button, so the kite and slogan that the callers add become its
    // children.
    auto& card = ui::AddButton(
        canvas,
        {.name = "Picture", .sprite = ui::RoundedBox(28), .anchor = anchor, .position = position, .size = size});
    ui::AddImage(card, {.name = "Sky", .sprite = ui::RoundedBox(22), .anchor = ui::Fill, .margin = 7, .color = SKY});
    AddAdMark(card, {14, -14}, 26);
    return {canvas.GetNode(), card};
}

void AddSlogan(ui::Parent parent, ui::Anchor anchor, Vec2 position, float fontSize) {
    ui::AddText(parent, {.name = "Slogan",
                         .text = SLOGAN,
                         .anchor = anchor,
                         .position = position,
                         .fontSize = fontSize,
                         .outline = {fontSize / 11, INK},
                         .wraps = false});
}

} // namespace

FullScreenAdParts BuildFullScreenAd(engine::Node& parent, bool rewarded) {
    auto& canvas = ui::AddCanvas(parent, {.name = "AdScreen", .order = FULL_SCREEN_AD_ORDER});
    Picture meadow(canvas);
    AddSlogan(canvas, ui::Bottom, {0, 60}, 130);
    // Fills the canvas, so that the whole picture counts as one place to click, apart from the
    // close button.
    auto& picture = ui::AddButton(canvas, {.name = "Picture", .anchor = ui::Fill});
    AddAdMark(canvas, {44, -44}, 56);

    auto& dial = ui::AddImage(
        canvas,
        {.name = "Countdown", .sprite = "stand_ins/dial", .anchor = ui::TopRight.Centered(), .position = {-330, -130}});
    auto& ring =
        ui::AddImage(dial, {.name = "Ring", .sprite = "stand_ins/ring", .fillMethod = engine::FillMethod::Clockwise});
    auto& seconds = ui::AddText(dial, {.name = "Seconds", .fontSize = 72, .color = INK});
    auto& done = ui::AddImage(dial, {.name = "Done", .sprite = rewarded ? "stand_ins/reward" : "stand_ins/tick"});
    auto& close = ui::AddButton(canvas, {.name = "CloseAd",
                                         .sprite = "stand_ins/close",
                                         .anchor = ui::TopRight.Centered(),
                                         .position = {-130, -130},
                                         .size = {104, 104}});
    return {canvas.GetNode(), picture, close, ring, seconds, done.GetNode(), std::move(meadow.sways)};
}

SmallAdParts BuildBannerAd(engine::Node& parent, bool atTop) {
    const SmallAdParts ad = BuildSmallAd(parent, "BannerAd", atTop ? ui::Top : ui::Bottom, {0, 0}, {760, 130});
    ui::AddImage(ad.picture, {.sprite = "stand_ins/kite", .anchor = ui::Right, .position = {-44, 0}, .size = {0, 106}});
    AddSlogan(ad.picture, ui::Center, {-10, 0}, 66);
    return ad;
}

SmallAdParts BuildPanelAd(engine::Node& parent, Vec2 offset) {
    // An offset of {10, 20} becomes {-34, 44}: 24 is added as a margin, and x changes its sign
    // because inwards from the right edge is negative.
    const Vec2 position = (offset + Vec2(24)) * Vec2(-1, 1);
    const SmallAdParts ad = BuildSmallAd(parent, "PanelAd", ui::BottomRight, position, {250, 310});
    ui::AddImage(ad.picture, {.sprite = "stand_ins/kite", .position = {8, 22}, .size = {0, 200}});
    AddSlogan(ad.picture, ui::Bottom, {0, 22}, 34);
    return ad;
}

} // namespace standins
