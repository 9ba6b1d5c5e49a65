#include "game/hub/world/props/props_layout.hpp"

#include "game/foundation/animation/claw/basic_claw_layout.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/props/claw_controller.hpp"
#include "game/hub/world/props/vending_machine_controller.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// From the top of what the claw holds to its head.
constexpr float CLAW_CLEARANCE = 0.6F;
/// Its arms close in front of what it holds.
constexpr float CLAW_DEPTH = -0.2F;
/// High enough to take the foot of what it carries out of the screen.
constexpr float CLAW_HIDE_HEIGHT = 8;

} // namespace

ClawController& BuildHubClaw(Node& parent) {
    Node& node = stage::Stand(parent, "HubClaw", {0, 0, stage::GATHERING_Z});
    Node& visual = node.AddChild("Visual");
    Node& mount = visual.AddChild("Mount", {0, CLAW_GRIP_HEIGHT + CLAW_CLEARANCE, CLAW_DEPTH});
    return node.Add<ClawController>(
        ClawController::Definition{BuildBasicClaw(mount, "animations/hub_claw.json"), visual, CLAW_HIDE_HEIGHT});
}

VendingMachineController& BuildVendingMachine(Node& parent, Vec2 place, std::vector<Sprite> goods) {
    Node& node = stage::Stand(parent, "VendingMachine", stage::OnGround(place));
    node.SetActive(false);
    Node& visual = node.AddChild("Visual");
    auto& animator = visual.Add<VendingMachineAnimator>(visual.Add<SkeletonRenderer>("hub/vending_machine"));
    return node.Add<VendingMachineController>(VendingMachineController::Definition{
        .object = {AddTouchBox(node, touch::VENDING_MACHINE, {0, 1.85F}, {2.1F, 3.7F}), visual},
        .animator = animator,
        .itemSprites = std::move(goods)});
}

std::string PropSprite(std::string_view thing, HubAreaType area) {
    return fmt::format("hub/props/{}_{}", thing, NameOf(area));
}

} // namespace lumbrook::hub
