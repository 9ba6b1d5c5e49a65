/*
 * Builds the shop's nodes in code and hands references to them to CapsuleShopPopup, which holds
 * the behaviour. Small helpers make the cards, pages, tabs and bag, and BuildShopPopup joins them.
 * The order in which siblings are added matters, because later ones are drawn in front. Capsule
 * buttons are all made here, while food buttons come later through a callback.
 */
#include "game/hub/ui/shop/shop_layout.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/animation/basic_object_animator.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/hub/ui/shop/capsule_shop_popup.hpp"
#include "game/hub/ui/shop/shop_bag.hpp"
#include "game/hub/ui/shop/shop_goods_buttons.hpp"

#include <array>

namespace lumbrook::hub {

using namespace engine;

namespace {

// The most kinds the shop can sell at once. Raising the number of characters alone adds no button,
// and spare buttons are hidden by CapsuleShopPopup.
constexpr int CAPSULE_BUTTON_COUNT = 5;
constexpr Vec2 GOODS_SIZE{290, 420};
constexpr Color LOCKED_CAPSULE_COLOR = Color::Hex(0xb4a4e0);
constexpr Vec2 BAG_MOUTH{400, -410};
// The bag's height while the shop is closed, 790 below its open place at -410.
constexpr float BAG_HIDE_Y = -1200;
constexpr float BAG_ITEM_SIDE = 170;
/// The height of the capsule rig at scale 1.
constexpr float CAPSULE_HEIGHT = 125;
/// The last is filled first, and drawn in front.
constexpr std::array<Vec2, 4> BAG_SLOTS{{{-40, 128}, {116, 80}, {-116, 72}, {8, 62}}};
// Position in x and y, animation time in z: the second sparkle sits at (255, 90) and takes 0.7 s.
// The times differ so that the three do not pulse together.
constexpr std::array<Vec3, 3> BAG_SPARKLES{{{-250, 40, 0.9F}, {255, 90, 0.7F}, {-280, -190, 1.1F}}};

/// What cannot be bought is dimmed, but stays opaque.
constexpr ui::ButtonColors GOODS_COLORS{.disabled = {0.86F, 0.84F, 0.92F, 1}};
/// The tab of the open page is the one that cannot be pressed, so that is the bright look.
constexpr ui::ButtonColors TAB_COLORS{.normal = {1, 1, 1, 0.3F}, .pressed = {1, 1, 1, 0.7F}, .disabled = {}};

// What the two kinds of card have in common, handed back so that the caller can add its own
// picture and button component to the same node.
struct GoodsCard {
    Node& node;
    /// Where the good is drawn.
    Node& graphic;
    ShopGoodsButton::PriceTag tag;
};

GoodsCard AddGoodsCard(Node& page, std::string_view name, float side) {
    ui::Button& card = ui::AddButton(page, {.name = name, .sprite = "ui/card", .size = GOODS_SIZE});
    card.SetColors(GOODS_COLORS);
    kit::AddPicture(card, "hub_ui/goods_halo", {0, 60}, 250);
    Node& graphic = ui::AddRect(card, {.name = "Graphic", .position = {0, 66}, .size = Vec2(side)}).GetNode();
    ui::Image& tag =
        ui::AddImage(card, {.name = "Tag", .sprite = "ui/pill_green", .position = {0, -128}, .size = {256, 124}});
    ui::Image& coin = kit::AddPicture(tag, "icons/coin", {-70, 4}, 84);
    ui::Text& price = kit::AddLabel(
        tag, {.name = "Price", .position = {38, 6}, .size = {130, 90}, .fontSize = 72, .hue = kit::Hue::Lilac});
    return {card.GetNode(), graphic, {coin, tag, price}};
}

ShopCapsuleButton& AddCapsuleButton(Node& page) {
    constexpr float side = 230;
    const GoodsCard card = AddGoodsCard(page, "BuyCapsule", side);
    // The lock takes nearly the same place as the price tag, -120 against -128.
    // ShopCapsuleButton::SetState hides one when it shows the other.
    Node& lock = kit::AddPicture(card.node, "ui/icon_lock", {0, -120}, 130).GetNode();
    // The scale is 230 / 125 = 1.84, which makes the rig as tall as the card's graphic area.
    SkeletonRenderer& capsule = kit::AddFigure(
        card.graphic,
        {.name = "Skeleton", .rig = "cast/capsule", .anchor = ui::Bottom, .scale = side / CAPSULE_HEIGHT});
    return card.node.Add<ShopCapsuleButton>(
        ShopCapsuleButton::Definition{.tag = card.tag,
                                      .unavailableMark = lock,
                                      .unavailableCapsuleColor = LOCKED_CAPSULE_COLOR,
                                      .capsuleGraphic = capsule,
                                      .activeCapsuleAnimation = "Idle02"});
}

ShopFoodButton& AddFoodButton(Node& page) {
    const GoodsCard card = AddGoodsCard(page, "BuyFood", 196);
    // The picture lets touches through, so that they reach the card beneath it.
    ui::Image& food =
        ui::AddImage(card.graphic, {.name = "Sprite", .anchor = ui::Fill, .keepsAspect = true, .blocksTouches = false});
    return card.node.Add<ShopFoodButton>(card.tag, food);
}

Node& AddPage(Node& panel, std::string_view name) {
    // Both pages lie in the same place and the popup shows one at a time. The row spaces its
    // children, so buttons added later need no position.
    return ui::AddRow(panel, {.name = name, .position = {0, 70}, .spacing = 22}).GetNode();
}

BaseUIButton& AddTab(Node& panel, std::string_view name, Sprite icon, float x) {
    BaseUIButton& tab =
        kit::AddPillButton(panel, {.name = name, .hue = kit::Hue::Gold, .position = {x, -330}, .size = {290, 190}});
    tab.EngineButton().SetColors(TAB_COLORS);
    kit::AddPicture(tab, std::move(icon), {0, 8}, 136);
    return tab;
}

ManualBasicObjectAnimator& AddSparkle(Node& bag, Vec2 position, Seconds time) {
    using Animator = ManualBasicObjectAnimator;
    // The animation is stepped by ShopBag::UpdateManually, so a sparkle has to be in the list
    // given to the bag.
    return kit::AddPicture(bag, "ui/twinkle", position, 84)
        .GetNode()
        .Add<Animator>(
            Animator::Definition{.animations = {{Animator::ActionType::Scale, Vec3(0.3F), time, Ease::InOutSine}}});
}

ItemGraphic& AddBagItem(Node& contents, std::string_view name, Vec2 position) {
    return ui::AddRect(contents, {.name = name, .position = position, .size = Vec2(BAG_ITEM_SIDE)})
        .GetNode()
        .Add<ItemGraphic>();
}

/// The whole bag is a button; the goods stand between its back and its front.
ShopBag& BuildBag(Node& popup) {
    Node& bag = ui::AddRect(popup, {.name = "ShopBag", .position = BAG_MOUTH}).GetNode();
    ui::Button& button = ui::AddButton(bag, {.name = "BagButton", .size = {440, 600}});
    Node& body = button.GetNode().Add<BaseUIButton>().GetNode();

    kit::AddPicture(body, "hub_ui/bag_back", {0, 0}, 640);
    std::vector<ItemGraphic*> slots;
    for (const Vec2 position : BAG_SLOTS) {
        slots.push_back(&AddBagItem(body, "Slot", position));
    }
    // Added between the slots and the front picture. ShopBag::TryAdd later gives it the sibling
    // index of its target slot, which keeps it behind the front as well.
    ItemGraphic& flying = AddBagItem(body, "FlyingItem", {0, 0});
    kit::AddPicture(body, "hub_ui/bag_front", {0, 0}, 640);

    std::vector<ManualBasicObjectAnimator*> sparkles;
    for (const Vec3 sparkle : BAG_SPARKLES) {
        sparkles.push_back(&AddSparkle(bag, Vec2(sparkle), sparkle.z));
    }
    // The bag's constructor records where the slots stand, so they must be in place before it is
    // added.
    return bag.Add<ShopBag>(ShopBag::Definition{slots, flying, sparkles});
}

} // namespace

CapsuleShopPopup& BuildShopPopup(ui::Parent parent) {
    const PopupFrame frame = BuildPopupFrame(parent, {.type = UIElement::ShopPopup, .size = {1760, 1020}});
    Node& panel = frame.panel;
    // Moved to the first place among the panel's children, so that it is drawn behind them.
    ui::AddImage(panel, {.name = "Awning", .sprite = "hub_ui/awning", .position = {0, 430}})
        .GetNode()
        .SetAsFirstSibling();
    ui::AddImage(panel, {.name = "Shelf", .sprite = "hub_ui/shelf", .position = {0, -172}});

    Node& capsules = AddPage(panel, "CapsulePage");
    std::vector<ShopCapsuleButton*> capsuleButtons;
    for (int i = 0; i < CAPSULE_BUTTON_COUNT; ++i) {
        capsuleButtons.push_back(&AddCapsuleButton(capsules));
    }
    Node& foods = AddPage(panel, "FoodPage");
    ShopBag& bag = BuildBag(frame.node);

    // The food page is both the node that is shown or hidden and the parent of its buttons. It
    // starts empty: Init calls the template once for each available food. The search for the bag's
    // button relies on BuildBag putting just one BaseUIButton under the bag.
    return frame.node.Add<CapsuleShopPopup>(
        frame.popup,
        CapsuleShopPopup::Parts{.buyCapsuleButtons = capsuleButtons,
                                .foodButtonTemplate = [](Node& grid) -> ShopFoodButton& { return AddFoodButton(grid); },
                                .foodHolder = foods,
                                .foodGridTransform = foods,
                                .capsuleHolder = capsules,
                                .bagButton = *bag.GetNode().GetInChildren<BaseUIButton>(),
                                .capsulesButton = AddTab(panel, "CapsulesTab", "portraits/PinkyHeart_capsule", -560),
                                .foodButton = AddTab(panel, "FoodTab", "food/Strawberry", -240),
                                .bagHidePosY = BAG_HIDE_Y,
                                .bag = bag});
}

} // namespace lumbrook::hub
