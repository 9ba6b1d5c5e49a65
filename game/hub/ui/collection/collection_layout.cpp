/*
 * Builds the node tree of the collection popup in code and wires its parts together. The frame
 * comes first, then the progress bar, the grid of cards and the hint bubble; the context component
 * on the grid receives references to them, and the popup component receives the context. Cards get
 * placeholder looks here, and their kind, name, rating and background arrive later through the
 * popup's `Init`.
 */
#include "game/hub/ui/collection/collection_layout.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/ui/merge_bar/merge_bar_layout.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/hub/ui/collection/collection_hint.hpp"
#include "game/hub/ui/collection/collection_popup.hpp"

#include <fmt/format.h>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Six cards in three columns fill two rows. The grid has to hold at least one cell more than the
// chain has kinds for the party card to appear.
constexpr int CARD_COUNT = 6;
constexpr int COLUMNS = 3;
constexpr Vec2 CARD_SIZE{400, 440};
constexpr Vec2 FIRST_CARD{-430, 100};
// The step is the card size plus a gap: 30 across and 16 down. Y is negative because later rows go
// downwards.
constexpr Vec2 CARD_STEP{430, -456};
constexpr Color UNAVAILABLE_COLOR = Color::Hex(0x66549c);

// Adds a star for each possible rating; `UpdateState` later leaves on as many as the card has
// earned. The returned order matters, since stars are lit from the front.
std::vector<Node*> AddStars(Node& card) {
    auto& row = ui::AddRow(card, {.name = "Stars", .position = {0, 196}, .spacing = -6});
    std::vector<Node*> stars;
    for (int i = 0; i < CharactersData::MAX_RATING; ++i) {
        stars.push_back(&ui::AddImage(row, {.name = "Star", .sprite = "ui/star_gold", .size = Vec2(70)}).GetNode());
    }
    return stars;
}

// Nests the button inside a cell and puts the milestone on the cell. The pop-in scales the
// milestone's node, so it acts on the outer cell and leaves the button's own scale alone.
CollectionMilestone& BuildCard(Node& grid, Vec2 position) {
    Node& cell = ui::AddRect(grid, {.name = "Card", .position = position, .size = CARD_SIZE}).GetNode();
    auto& button =
        ui::AddButton(cell, {.sprite = "hub_ui/card_1", .size = CARD_SIZE}).GetNode().Add<CollectionMilestoneButton>();
    Node& card = button.GetNode();

    Node& shine = kit::AddPicture(card, "hub_ui/card_shine", {0, 0}, CARD_SIZE.y).GetNode();
    ui::Image& halo = kit::AddPicture(card, "ui/glow", {0, -10}, 340);
    // The figure hangs from the halo, so moving, scaling or hiding the halo takes the figure with
    // it.
    SkeletonRenderer& figure = kit::AddFigure(halo, {.rig = "cast/adult", .position = {0, -140}, .scale = 1.3F});
    ui::Image& namePanel =
        ui::AddImage(card, {.name = "NamePanel", .sprite = "ui/plate", .position = {0, -172}, .size = {340, 84}});
    ui::Text& name = kit::AddLabel(namePanel, {.name = "Name", .position = {0, 3}, .size = {290, 66}, .fontSize = 50});

    // Braced initializers run in order, so the stars are created before the question mark. The
    // hint point belongs to the cell, not to the button, so changes to the button's own transform
    // don't move it.
    return cell.Add<CollectionMilestone>(CollectionMilestone::Definition{
        .stars = AddStars(card),
        .hintPoint = cell.AddChild("HintPoint", {0, 60, 0}),
        .button = button,
        .background = button.Image(),
        .backgroundMask = shine,
        .pombleOutline = halo,
        .namePanel = namePanel,
        .nameLabel = name,
        .unavailableMark = kit::AddPicture(card, "ui/icon_question", {0, -5}, 130).GetNode(),
        .unavailableColor = UNAVAILABLE_COLOR,
        .pombleGraphic = figure,
        .idleAnimation = "Idle",
        .cardTapPombleAnimations = {"Dance2", "Dance1", "Dance3", "Dance5"}});
}

/// Its node is the tip of the bubble's tail.
CollectionHint& BuildHintBubble(Node& panel) {
    Node& hint = panel.AddChild("CollectionHint");
    // The picture sits 140 above the node, so the node can be placed right on a card's hint point
    // and the bubble grows out of its tail.
    ui::Image& bubble = kit::AddPicture(hint, "hub_ui/hint_bubble", {0, 140}, 520);
    std::vector<SkeletonRenderer*> blobs;
    for (const float x : {-138.F, 138.F}) {
        blobs.push_back(
            &kit::AddFigure(bubble, {.rig = "cast/blob", .animation = "Idle", .position = {x, -56}, .scale = 1.4F}));
    }
    kit::AddPicture(bubble, "ui/icon_plus", {0, 10}, 100);
    return hint.Add<CollectionHint>(std::move(blobs));
}

} // namespace

CollectionPopup& BuildCollectionPopup(ui::Parent parent) {
    const PopupFrame frame = BuildPopupFrame(
        parent, {.type = UIElement::CollectionPopup, .size = {1480, 1340}, .title = "Collection", .bannerWidth = 860});
    frame.panel.Get<ui::RectTransform>()->SetAnchoredY(-45);

    ui::RectTransform& barSeat = ui::AddRect(frame.panel, {.name = "Progress", .position = {0, 316}});
    MergeProgressBar& bar = BuildMergeProgressBar(barSeat, {.updateAfterProgressionComplete = true});

    Node& grid = ui::AddRect(frame.panel, {.name = "Cards"}).GetNode();
    std::vector<CollectionMilestone*> cards;
    for (int i = 0; i < CARD_COUNT; ++i) {
        // Integer division gives the row and the remainder the column: card 4 is column 1, row 1,
        // at (-430 + 430, 100 - 456) = (0, -356).
        cards.push_back(&BuildCard(grid, FIRST_CARD + CARD_STEP * Vec2(i % COLUMNS, i / COLUMNS)));
    }
    std::vector<Sprite> backgrounds;
    // Rating 1 lands at index 0, which is why the context looks a background up by rating minus 1.
    for (int rating = 1; rating <= CharactersData::MAX_RATING; ++rating) {
        backgrounds.emplace_back(fmt::format("hub_ui/card_{}", rating));
    }

    // The bubble is created here, after the grid, and under the panel instead of the grid, so it
    // is not one of the cells.
    auto& context = grid.Add<CollectionProgressionContext>(
        CollectionProgressionContext::Definition{.elements = cards,
                                                 .milestoneBackgrounds = backgrounds,
                                                 .partyCardVisual = "hub_ui/card_party",
                                                 .progressBar = bar,
                                                 .hint = BuildHintBubble(frame.panel)});
    return frame.node.Add<CollectionPopup>(frame.popup, context);
}

} // namespace lumbrook::hub
