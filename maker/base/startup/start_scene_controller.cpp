/*
 * Places the panel template beside its own node, or under it if it has no parent, and then
 * activates the panel's button unless the definition forbids it.
 */
#include "maker/base/startup/start_scene_controller.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/templates.hpp"

namespace quillora {

void StartSceneController::OnFirstRun() {
    engine::Node* parent = GetNode().Parent();
    engine::Node* panel = engine::Templates::Instantiate(SUBSCRIPTION_PANEL, parent ? *parent : GetNode());
    if (!panel || _definition.disable_default_subscription_panel) {
        return;
    }
    if (engine::Node* button = panel->Find(SUBSCRIPTION_BUTTON)) {
        button->SetActive(true);
    }
}

} // namespace quillora
