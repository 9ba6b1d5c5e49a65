/*
 * Builds the node tree of the unlock card and hands its pieces to the popup that animates them.
 * The blob, the adult and the toy are all built up front on one stage; at show time the popup
 * hides them and a handler turns one back on. The popup's constructor deactivates the card, so
 * nothing of it shows until the first successful show.
 */
#include "game/hub/ui/unlock/unlock_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/hub/ui/unlock/unlocked_object_popup.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float FEET_Y = -370;
constexpr Seconds RAYS_TURN_TIME = 18;
constexpr float UNITS_PER_PARTICLE_UNIT = 100;

/// Two wheels of rays that turn against each other, above a node that stands at the figure's feet.
BoneFollower& AddGlow(Node& card) {
    Node& glow = card.AddChild("Glow");
    // A full turn ends at the angle it began with, so the endless linear loop shows no jump.
    for (const auto& [side, turn] : {std::pair{1700.F, -360.F}, std::pair{1250.F, 360.F}}) {
        Node& rays = kit::AddPicture(glow, "ui/rays", {0, 250}, side).GetNode();
        tween::LocalRotate(rays, {0, 0, turn}, RAYS_TURN_TIME, tween::Turn::By)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    }
    kit::AddPicture(glow, "ui/glow", {0, 250}, 1000);
    // The follower starts without a target. The character handler ties it to a bone of the figure,
    // and the toy handler clears the target and places the glow by hand.
    return glow.Add<BoneFollower>(BoneFollower::Definition{});
}

ui::RectTransform& AddTitleParticles(Node& card) {
    ui::RectTransform& rect = ui::AddRect(card, {.name = "TitleParticles", .size = {600, 200}});
    ParticleSystem& stars = AddParticles(rect.GetNode(), "Stars", "hub_ui/title_stars", {}, {0, 130, 0});
    // The popup resizes this rect to suit each title, and the stars' spread follows: a width of
    // 600 gives 1.5 * 600 / 100 = 9 particle units.
    rect.SizeChanged.Subscribe(stars, [&] { stars.Main().area.x = 1.5F * rect.Width() / UNITS_PER_PARTICLE_UNIT; });
    return rect;
}

} // namespace

UnlockedObjectPopup& BuildUnlockedObjectPopup(ui::Parent parent) {
    Node& card = ui::AddTouchArea(parent, {.name = "UnlockedObjectPopup", .anchor = ui::Fill}).GetNode();
    BoneFollower& glow = AddGlow(card);
    AddParticles(card, "Confetti", "hub_ui/unlock_confetti");
    kit::AddPicture(card, "hub_ui/cloud_stage", {0, FEET_Y - 50}, 900);

    // Figures, toy and sparkles are placed relative to the feet, but the glow hangs from the card
    // itself. A sparkle height of 185 thus counts from the feet, while a glow height of -310 is in
    // the card's space, 60 above FEET_Y.
    Node& stage = ui::AddRect(card, {.name = "Stage", .position = {0, FEET_Y}}).GetNode();
    SkeletonRenderer& blob =
        kit::AddFigure(stage, {.name = "Blob", .rig = "cast/blob", .animation = "Dance1", .scale = 3.8F});
    SkeletonRenderer& adult =
        kit::AddFigure(stage, {.name = "Adult", .rig = "cast/adult", .animation = "Dance2", .scale = 2.6F});
    // With its pivot at the bottom centre, the toy squashes and stretches from its base when its
    // scale is punched.
    ui::Image& toy = ui::AddImage(stage, {.name = "Toy",
                                          .anchor = ui::Center.WithPivot({0.5F, 0}),
                                          .position = {0, -90},
                                          .size = {800, 600},
                                          .keepsAspect = true});
    ui::Image& toyFade = ui::AddImage(toy, {.name = "Silhouette", .anchor = ui::Fill, .keepsAspect = true});
    toyFade.SetSolidFill(colors::WHITE, 1);
    ui::RectTransform& sparkles = ui::AddRect(stage, {.name = "Sparkles"});
    AddParticles(sparkles.GetNode(), "Twinkles", "shared/reward_sparkles").GetNode().SetLocalScale(1.9F);

    // A sibling of the label, not its child, so that it can pop in and pulse with its own delay
    // without also taking on the label's scale.
    ui::RectTransform& titleParticles = AddTitleParticles(card);
    Node& label = ui::AddRect(card, {.name = "Label", .position = {0, 490}}).GetNode();
    ui::Text& title = kit::AddLabel(label, {.name = "Title", .fontSize = 190, .hue = kit::Hue::Rose});

    return card.Add<UnlockedObjectPopup>(UnlockedObjectPopup::Definition{.labelParent = label,
                                                                         .labelText = title,
                                                                         .labelCurve = title,
                                                                         .titleParticlesRect = titleParticles,
                                                                         .effects = {sparkles, glow},
                                                                         .blobGraphic = blob,
                                                                         .adultGraphic = adult,
                                                                         .toyGraphic = toy,
                                                                         .toyGraphicFade = toyFade});
}

} // namespace lumbrook::hub
