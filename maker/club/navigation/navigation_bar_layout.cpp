/*
 * Builds the node tree of the bar and hands its pieces to the component that animates them. The
 * orientation is read while building and settles the sprites, anchors, offsets and the class of
 * the bar, so a built bar keeps its edge. Work goes from the outside in: canvas, holder,
 * highlight, button group, then one button per entry. The bar component has to come last, because
 * its constructor collects the buttons already below the group.
 */
#include "maker/club/navigation/navigation_bar_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/fitting/safe_area_follower.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/navigation/navigation_bars.hpp"
#include "maker/club/navigation/subscription_navigation_bar_button.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
using ButtonParts = SubscriptionNavigationBarButton::Parts;

constexpr float THICKNESS = 200;
/// Across the bar: it covers the bar and the Play button's bulge.
constexpr float MASK_DEPTH = 300;
// Sprites numbered 0 to 5 are needed for each side, since their names are made from this count.
constexpr int MASK_FRAMES = 6;
constexpr Vec2 DISC{116, 116};
/// Of the face within a button.
constexpr Vec2 FACE_POSITION{0, 20};
// Both the Play button's scale and the place of its glow use this, and they must agree for the
// glow to sit behind the enlarged face.
constexpr float PLAY_SELECTED_SCALE = 2;

// What differs between the buttons. `icon` and `tint` are read only for the tabs, so Play leaves
// them empty.
struct Entry {
    ContentTabType type;
    std::string_view label;
    const char* icon;
    Color tint;
};

// Buttons are added in this order, which is their order along the bar.
constexpr Entry ENTRIES[] = {{ContentTabType::QuillClub, "btn_quillclub", "club/icon_club", Color::Hex(0xf5a623)},
                             {ContentTabType::Games, "btn_games", "club/icon_games", Color::Hex(0x3aa7ee)},
                             {ContentTabType::Play, "btn_play", nullptr, {}},
                             {ContentTabType::QuillJam, "btn_quilljam", "club/icon_jam", Color::Hex(0xf0609b)},
                             {ContentTabType::Profile, "btn_profile", "club/icon_profile", kit::ACCENT}};

// Fills in the parts that only the Play button has. `UpdateColors` uses the glow and both faces
// without a null check when `playButton` is set.
void AddPlayLooks(ButtonParts& parts, ui::Parent root) {
    parts.playButton = true;
    parts.playButtonSelectedOffset = SubscriptionRoot::PortraitMode() ? Vec2(0, 8) : Vec2(-28, -20);
    // Narrow and wide get the same scale, because the glow's position below is worked out from one
    // fixed scale.
    parts.narrowestSelectedPlayScale = parts.widestSelectedPlayScale = PLAY_SELECTED_SCALE;
    // Behind the button and outside its scaler, which it copies: it shows only around the selected button, so it
    // stands where that one does.
    auto& glow = ui::AddImage(root, {.name = "Glow",
                                     .sprite = "club/glow",
                                     .position = (parts.playButtonSelectedOffset + FACE_POSITION) * PLAY_SELECTED_SCALE,
                                     .size = DISC * 1.5F,
                                     .blocksTouches = false});
    // The glow is added after the scaler, so it has to be moved in front of it in the order of
    // siblings to be drawn behind the button.
    glow.GetNode().SetAsFirstSibling();
    parts.blurImage = &glow;
    // The small and the big face lie on top of each other at the same size. Each has its own
    // canvas group, so that one can fade out while the other fades in.
    parts.small = &ui::AddImage(parts.button, {.name = "Small", .sprite = "club/play_small", .size = DISC})
                       .GetNode()
                       .Add<ui::CanvasGroup>();
    parts.big = &ui::AddImage(parts.button, {.name = "Big", .sprite = "club/play", .size = DISC})
                     .GetNode()
                     .Add<ui::CanvasGroup>();
    // The curve starts and ends at 0, so the pulse repeats without a jump. The speed is the length
    // of one pulse in seconds: after 0.6 of 1.2 the curve is at -1, and the face is at 1 - 0.09 =
    // 0.91 of its size.
    parts.pulsingCurve = {{0, 0}, {0.5F, -1}, {1, 0}};
    parts.pulsingSpeed = 1.2F;
    parts.pulsingIntensity = 0.09F;
}

void AddTabLooks(ButtonParts& parts, const Entry& entry) {
    parts.narrowestSelectedScale = parts.widestSelectedScale = 1.15F;
    parts.mainTint = entry.tint;
    parts.background = &ui::AddImage(parts.button, {.name = "Disc", .sprite = "club/disc", .size = DISC});
    parts.icon = &ui::AddImage(parts.button, {.name = "Icon", .sprite = entry.icon, .position = {0, 2}});
    // The badge is always built for this tab; `UpdateBadge` shows or hides it once the settings
    // are known.
    if (entry.type == ContentTabType::QuillJam) {
        parts.comingSoon = true;
        parts.comingSoonImage =
            &ui::AddImage(parts.button, {.name = "ComingSoon", .sprite = "club/soon", .position = {44, 40}});
        parts.comingSoonBackgroundColor = Color::Hex(0xe3dbf7);
        parts.comingSoonIconColor = Color::Hex(0xa79bd0);
    }
}

// Each level of the nest carries its own movement, so none overwrites another: the root takes room
// in the layout, the scaler grows and pops up, the holder shifts when selected, and the face
// pulses. The label hangs on the holder, and so does not pulse.
void AddNavigationButton(ui::Parent group, const Entry& entry) {
    auto& root = ui::AddTouchArea(group, {.name = fmt::format("{}Button", entry.type), .flex = 1});
    auto& scaler = ui::AddRect(root, {.name = "Scaler"});
    auto& holder = ui::AddRect(scaler, {.name = "Holder"});
    ButtonParts parts{
        .type = entry.type,
        .scaler = scaler.GetNode(),
        .holder = holder.GetNode(),
        .button = ui::AddRect(holder, {.name = "Face", .position = FACE_POSITION}).GetNode(),
        .layoutElement = root.GetNode().GetOrAdd<ui::LayoutElement>(),
        .text = kit::AddLabel(
            holder, entry.label,
            {.position = {0, -58}, .size = {170, 40}, .fontSize = 30, .minFontSize = 18, .outline = {3, kit::INK}}),
        .narrowestNormalScale = 1,
        .widestNormalScale = 1};
    // The looks must be complete before the next line, which moves the parts into the component.
    entry.type == ContentTabType::Play ? AddPlayLooks(parts, root) : AddTabLooks(parts, entry);
    root.GetNode().Add<SubscriptionNavigationBarButton>(std::move(parts));
}

} // namespace

BaseNavigationBar& BuildNavigationBar(engine::Node& canvas) {
    const bool portrait = SubscriptionRoot::PortraitMode();
    const std::string_view side = portrait ? "bottom" : "right";
    // Above both layers of views, which would otherwise cut off the Play button's bulge.
    constexpr int ORDER = SubscriptionUtils::CANVAS_VIEWS_ORDER + 2;
    engine::Node& bar = ui::AddCanvas(canvas, {.name = "NavigationBar", .order = ORDER}).GetNode();
    // The portrait bar hangs by its top edge, so it shows when lifted by its thickness.
    auto& holder = ui::AddImage(bar, {.name = "Holder",
                                      .sprite = fmt::format("club/bar_{}", side),
                                      .anchor = portrait ? ui::BottomEdge.WithPivot({0.5F, 1}) : ui::RightEdge,
                                      .size = portrait ? Vec2(0, THICKNESS) : Vec2(THICKNESS, 0)});
    // Added before the buttons, so that it is drawn behind them.
    auto& mask = ui::AddImage(holder, {.name = "Highlight",
                                       .anchor = portrait ? ui::Bottom : ui::Right,
                                       .size = Vec2(MASK_DEPTH),
                                       .blocksTouches = false});
    auto& group = (portrait ? ui::AddRow : ui::AddColumn)(
        holder, {.name = "Buttons", .anchor = ui::Fill, .padding = 6, .stretches = true});
    group.GetNode().Add<ReactToBottomNotch>();
    auto& buttonGroup = group.GetNode().Add<ui::CanvasGroup>();
    for (const Entry& entry : ENTRIES) {
        AddNavigationButton(group, entry);
    }

    // How far the bar must go to take the highlight out of view too. In portrait the holder's top
    // edge goes from 200 above the screen's edge to 200 below it, and the highlight stands 100
    // above the holder. In landscape 330 clears its depth of 300 with 30 to spare.
    const float hidden = portrait ? THICKNESS : MASK_DEPTH + 30;
    BaseNavigationBar::Parts parts{.holder = holder.GetRect(),
                                   .mask = mask,
                                   .buttonGroup = buttonGroup,
                                   .normalButtonMaskHeight_narrow = 190,
                                   .normalButtonMaskHeight_wide = 190,
                                   .playButtonMaskHeight_narrow = MASK_DEPTH,
                                   .playButtonMaskHeight_wide = MASK_DEPTH,
                                   .holderWidth_narrow = THICKNESS,
                                   .holderWidth_wide = THICKNESS,
                                   .hiddenHolderXPos_narrow = hidden,
                                   .hiddenHolderXPos_wide = hidden};
    for (int frame = 0; frame < MASK_FRAMES; ++frame) {
        parts.maskSprites.emplace_back(fmt::format("club/highlight_{}_{}", side, frame));
    }
    // The first frame is the Play button's shape, which matches the bar's first selection.
    mask.SetSprite(parts.maskSprites.front());
    if (portrait) {
        return bar.Add<SubscriptionPortraitNavigationBar>(std::move(parts));
    }
    return bar.Add<SubscriptionLandscapeNavigationBar>(std::move(parts));
}

} // namespace quillora::subscription
