/*
 * Puts the hub's characters together from nodes and components, and supplies the data each area
 * needs for them: topics for the talk bubbles, the chain of merges and the spots of a gathering.
 * BuildPomblesManager hands the manager two functions that build a character when called, and both
 * go through BuildCharacter with a different Build. That function lays out one node with a figure,
 * signs and feet below it, makes the parts and passes them to the controller in a single
 * Definition. The table of bubble sprites is built once and shared by adults and blobs.
 */
#include "game/hub/characters/characters_layout.hpp"

#include "engine/skeleton/bone_follower.hpp"
#include "game/foundation/effects/glowstick_effect.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/characters/animation/char_effects.hpp"
#include "game/hub/characters/blob_char_controller.hpp"
#include "game/hub/characters/char_controller.hpp"
#include "game/hub/characters/merging/match_scheme_data.hpp"
#include "game/hub/characters/merging/merge_hint_controller.hpp"
#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/characters/population/character_threshold_controller.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"
#include "game/hub/characters/visibility_event_handler.hpp"
#include "game/hub/toys/toy_data.hpp"
#include "game/hub/world/objects/char_effects_trigger.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// What differs between the two templates. Places are from the feet, in the plane of the screen.
struct Build {
    const char* rig;
    // The height of the sphere's middle, not of its top: an adult's sphere reaches from 0.2 to 1.9
    // above the feet, a blob's from -0.2 to 1.1.
    float touchHeight;
    float touchRadius;
    float shadowScale;
    float heartHeight;
    Vec3 bubbleTip;
    float bubbleScale;
};

constexpr Build ADULT{.rig = "cast/adult",
                      .touchHeight = 1.05F,
                      .touchRadius = 0.85F,
                      .shadowScale = 1,
                      .heartHeight = 2.8F,
                      .bubbleTip = {0.45F, 2.05F, 0},
                      .bubbleScale = 1};
constexpr Build BLOB{.rig = "cast/blob",
                     .touchHeight = 0.45F,
                     .touchRadius = 0.65F,
                     .shadowScale = 0.85F,
                     .heartHeight = 1.65F,
                     .bubbleTip = {0.35F, 1.05F, 0},
                     .bubbleScale = 0.85F};

constexpr float FEET_RADIUS = 0.1F;
/// Where the bubble wand's ring is while an adult blows to the right.
constexpr Vec3 WAND_RING{0.62F, 0.98F, 0};
// Measured from the bubble's tip and scaled with the bubble. An adult's picture is centred at
// (0.87, 2.9) from the feet, a blob's at about (0.71, 1.77).
constexpr Vec3 BUBBLE_MIDDLE{0.42F, 0.85F, 0};
/// The frame of a bubble's picture: a picture of 200 by 200 texels, the most that the bubble pictures have, fills the
/// bubble's room of 0.8 by 0.8.
constexpr float BUBBLE_PICTURE_FRAME = 0.2F;

/// Each emotion is drawn as the sprite "talk/" and its name.
const bubbles::SharedData& SharedBubbles() {
    // Built by the first call and kept until the program ends, so the returned reference stays
    // valid. Validation runs inside the initialiser, before any caller can see the table.
    static const bubbles::SharedData shared = [] {
        std::vector<bubbles::DataEntry<BubbleTypeShared>> rows;
        // The rows follow the enum, so a new emotion gets its row without an edit here, but it
        // needs a sprite of the same name.
        for (const BubbleTypeShared type : engine::ValuesOf<BubbleTypeShared>()) {
            rows.emplace_back(type, fmt::format("talk/{}", type));
        }
        bubbles::SharedData data(std::move(rows));
        data.OnValidate();
        return data;
    }();
    return shared;
}

// Place and scale sit on a node of their own, which leaves the picture's node below it free of
// both.
Node& PictureFrame(Node& pivot) {
    Node& frame = pivot.AddChild("Middle", BUBBLE_MIDDLE);
    frame.SetLocalScale(BUBBLE_PICTURE_FRAME);
    return frame;
}

// The outer node stands at the tip and the pivot at the same point inside it. Scaling the pivot
// therefore makes the bubble grow out of its tip, while the build's own scale stays untouched on
// the outer node.
TalkBubble& AddTalkBubble(Node& parent, const Build& build) {
    Node& node = parent.AddChild("TalkBubble", build.bubbleTip);
    // This shrinks outline and picture together: in a blob's bubble the picture's room of 0.8
    // becomes 0.68.
    node.SetLocalScale(build.bubbleScale);
    Node& pivot = node.AddChild("Bubble");
    return node.Add<TalkBubble>(
        TalkBubble::Definition{.pivot = pivot,
                               .bubbleBaseRenderer = AddSprite(pivot, "Outline", {}),
                               .bubbleContentRenderer = AddSprite(PictureFrame(pivot), "Picture", {.order = 1}),
                               .talkBubbleBaseSprite = "talk/speech",
                               .thinkBubbleBaseSprite = "talk/thought",
                               .sharedData = SharedBubbles()});
}

// The parts all hang below the heart, so moving or scaling the heart carries them along. Their
// orders run from 2 to 6 without a gap or a tie: glow, halo, stars, rim, fill. Keep them distinct
// when adding a part, or its place in the stack is no longer settled here.
MergeHintController& AddMergeHint(Node& parent, const Build& build) {
    Node& node = parent.AddChild("MergeHint", {0, build.heartHeight, 0});
    Node& heart = node.AddChild("MergeHeart");
    // The controller gets no reference to the rim; it follows the heart merely as its child.
    AddSprite(heart, "Rim", {.sprite = "talk/merge_rim", .order = 5});
    return node.Add<MergeHintController>(MergeHintController::Definition{
        .heartHint = heart,
        .hintFill = AddSprite(heart, "Fill", {.sprite = "talk/merge_waiting", .order = 6}),
        .heartGlow = AddSprite(heart, "Halo", {.sprite = "talk/merge_halo", .order = 3}).GetNode(),
        .starParticles = AddParticles(heart, "Stars", "characters/merge_stars", {.order = 4}),
        .glowParticles = AddParticles(heart, "Glow", "characters/merge_glow", {.order = 2}),
        .possibleMergeFillSprite = "talk/merge_eager",
        .activeMergeStateHintScale = 1.12F,
        .activeParticlesEmissionMultiplier = 16,
        .heartActiveOffsetY = 0.45F});
}

// The grip is a child of the figure, not of the body, and reaches the hand through the bone
// follower. Any direction other than Left is taken as the right hand.
GlowstickEffect* AddGlowstick(Node& parent, SkeletonRenderer& skeleton, Directions hand) {
    Node& grip = parent.AddChild("Glowstick");
    auto& effect = grip.Add<GlowstickEffect>(hand);
    grip.Add<BoneFollower>(
        BoneFollower::Definition{.skeleton = &skeleton, .bone = hand == Directions::Left ? "stickL" : "stickR"});
    return &effect;
}

// The ripple and the glowsticks belong to the figure, but the soap bubbles hang below the signs,
// so a change to the figure's transform does not reach them. They do not start when their node is
// activated; something has to play them.
CharEffects& AddEffects(Node& figure, Node& signs, SkeletonRenderer& skeleton) {
    auto& effects = figure.Add<CharEffects>(CharEffects::Definition{
        .ripple = AddSprite(figure, "Ripple", {.sprite = "talk/ripple", .order = -1}),
        .glowsticksFx = {AddGlowstick(figure, skeleton, Directions::Left),
                         AddGlowstick(figure, skeleton, Directions::Right)},
        .bubbleBlowFx = AddParticles(signs.AddChild("Wand"), "SoapBubbles", "characters/soap_bubbles",
                                     {.order = -1, .playOnActivate = false}, WAND_RING)});
    // Out of the water until a pool says otherwise.
    effects.Ripple().GetNode().SetActive(false);
    // With the alpha at zero too, switching the node on is not enough to show the ripple; it has
    // to be faded in as well.
    effects.Ripple().SetAlpha(0);
    return effects;
}

// T is the controller to put on the node, and has to be constructible from
// CharControllerBase::Definition. Shadow and skeleton come first, because the Definition refers to
// them. Figure and signs are siblings, so turning or scaling the figure leaves the signs as they
// are.
template <class T>
T& BuildCharacter(Node& parent, const Build& build) {
    Node& node = parent.AddChild("Pomble");
    Node& figure = node.AddChild("Figure");
    Node& signs = node.AddChild("Signs");
    auto& shadow = AddSprite(figure, "Shadow", {.sprite = "cast/ground_shadow", .order = -2});
    shadow.GetNode().SetLocalScale(build.shadowScale);
    auto& skeleton = figure.AddChild("Body").Add<SkeletonRenderer>(build.rig);

    // Braced initialisers run from top to bottom, so the order of the fields is also the order in
    // which these children and components are added. Figure and signs each have a sorting group,
    // and an order such as the ripple's -1 is meant against its neighbours in that group.
    T& character = node.Add<T>(CharControllerBase::Definition{
        .collider = AddTouchSphere(node, touch::CHARACTER, {0, build.touchHeight}, build.touchRadius),
        .figure = figure.Add<SortingGroup>(),
        .signs = signs.Add<SortingGroup>(),
        .animator = skeleton.GetNode().Add<CharSpineAnimator>(skeleton,
                                                              CharSpineAnimator::Material{.fillColor = colors::WHITE}),
        .shadow = shadow,
        .talkBubble = AddTalkBubble(signs, build),
        .hintController = AddMergeHint(signs, build),
        .effects = AddEffects(figure, signs, skeleton),
        .visibilityEventHandler = skeleton.GetNode().Add<VisibilityEventHandler>(skeleton)});
    character.SetSortingOrder(stage::STANDING_ORDER);

    // Made last, because the trigger needs the finished character. The small collider has its own
    // node, apart from the large touch sphere on the character's node.
    Node& feet = node.AddChild("Feet");
    feet.Add<SphereCollider>(FEET_RADIUS);
    feet.Add<CharEffectsTrigger>(character);
    return character;
}

} // namespace

// The toys' topic comes first and is present for each area, even if its list is empty; food and
// the rest are added by area.
bubbles::HubData TopicsOf(HubAreaType area) {
    using enum BubbleTypeArea;
    std::vector<std::string> toys;
    // Each toy's icon as the talk sheet bakes it for the bubble: "toys/cactus/icon" is "talk/toy_cactus".
    for (const ToyData& toy : ToysOf(area)) {
        const std::string_view icon = toy.icon;
        const std::string_view folder = icon.substr(0, icon.rfind('/'));
        // The search for the last slash also copes with a name that has none: npos plus one wraps
        // round to zero, so the whole name is taken.
        toys.push_back(fmt::format("talk/toy_{}", folder.substr(folder.rfind('/') + 1)));
    }
    std::vector<bubbles::HubDataEntryList> topics{{Toy, std::move(toys)}};
    // There is no default: a new area talks about its toys alone until it gets a case here.
    switch (area) {
    case HubAreaType::Home:
        topics.push_back({Food, {"food/Strawberry", "food/Apple", "food/Candy", "food/Donut"}});
        topics.push_back({Misc, {"talk/tune", "talk/bedtime", "talk/present"}});
        break;
    case HubAreaType::Yard:
        topics.push_back({Food, {"food/Blueberry", "food/Peach", "food/Melon", "food/Chocolate"}});
        topics.push_back({Misc, {"talk/bloom", "talk/butterfly", "talk/ladybird", "talk/rainbow"}});
        break;
    case HubAreaType::Beach:
        topics.push_back(
            {Food, {"food/Dragonfruit", "food/Mangosteen", "food/YellowSourGummy", "food/GreenSourGummy"}});
        topics.push_back({Misc, {"talk/shell", "talk/fish", "talk/starfish", "talk/tune"}});
        break;
    }
    bubbles::HubData data(std::move(topics));
    data.OnValidate();
    return data;
}

namespace {

/// Angles are bearings from the centre, from -90 to 270. Spots are filled in this order, so a small company is spread
/// round the ring too.
std::vector<SpotPositionOffset> SpotsAt(std::initializer_list<float> angles) {
    std::vector<SpotPositionOffset> spots;
    float previous = 0;
    for (const float angle : angles) {
        // Stores the turn from the spot before, not the bearing itself: 240, -26, 191 become 240,
        // -266, 217, and adding them up gives the bearings back. Moving or removing one bearing
        // thus changes the entry after it too.
        spots.push_back({.angle = angle - std::exchange(previous, angle)});
    }
    return spots;
}

} // namespace

/// Each kind of the area gives the next, and the last gives the first, which means a party.
MatchSchemeData MatchSchemeOf(HubAreaType area) {
    // The order of this list decides the merges, so reordering an area's characters changes what
    // its adults give.
    const auto chain = CharactersData::Of(area).CharacterTypes();
    std::vector<Match> schemes;
    for (std::size_t link = 0; link < chain.size(); ++link) {
        const PombleType adultType = chain[link];
        // The remainder closes the ring: with three kinds the links are 0 to 1, 1 to 2 and 2 to 0.
        // An empty list never gets here, so there is no division by zero.
        const PombleType blobResultType = chain[(link + 1) % chain.size()];
        schemes.emplace_back(fmt::format("{} to {}", adultType, blobResultType), adultType, blobResultType);
    }
    return MatchSchemeData(std::move(schemes));
}

PomblesManager& BuildPomblesManager(Node& parent) {
    parent.AddChild("CharacterThresholds").Add<CharacterThresholdController>();
    // One node serves as the manager's own and as the container of the characters.
    Node& node = parent.AddChild("Characters");
    return node.Add<PomblesManager>(PomblesManager::Definition{
        .charsContainer = node,
        .blobTemplate = [](Node& container) -> auto& { return BuildCharacter<BlobCharController>(container, BLOB);
}
, .charTemplate = [](Node & container) -> auto& {
    return BuildCharacter<CharController>(container, ADULT);
}
} // namespace lumbrook::hub
);
}

CelebrationArea& BuildCelebrationArea(Node& parent, HubAreaType area, CelebrationType type) {
    // Used once in either branch: the party has it in the offset with its node at x 0, the gifts
    // have it in the node with an offset of 0. Setting it in both would count it twice.
    const float centerX = PlanOf(area).centerX;
    if (type == CelebrationType::Party) {
        // The party sequence reads its place from the offset alone.
        return parent.AddChild("PartyArea", {0, 0, stage::GATHERING_Z})
            .Add<CelebrationArea>(CelebrationArea::Definition{
                .type = type,
                .applyCustomSkins = true,
                .detectionRadius = 18,
                .offset = {centerX, 0.5F},
                .spotRadiusX = 5,
                .spotRadiusY = 1.6F,
                .positionOffsets = SpotsAt({240, -26, 191, 14, 166, 206, -60, -11, 147, 33, 110, 70})});
    }
    // Every type but Party ends up here. The bearings come in mirrored pairs, a and 180 - a: 182
    // with -2, 152 with 28, 205 with -25. After each second spot the ring is balanced again, so
    // add new spots in pairs.
    return parent.AddChild("GiftArea", {centerX, 0, stage::GATHERING_Z})
        .Add<CelebrationArea>(CelebrationArea::Definition{.type = type,
                                                          .detectionRadius = 5.5F,
                                                          .offset = {0, 0.2F},
                                                          .spotRadiusX = 3.2F,
                                                          .spotRadiusY = 1.4F,
                                                          .positionOffsets = SpotsAt({182, -2, 152, 28, 205, -25}),
                                                          .stateResetDelay = 1});
}

} // namespace lumbrook::hub
