/*
 * Turns both a lost focus and a pause into the single ApplicationInputLoss event, raised from the
 * one registered instance that listeners reach through Instance.
 */
#include "game/foundation/shared/input_helper.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {
namespace {

constinit engine::Ref<InputHelper> instance;

} // namespace

InputHelper* InputHelper::Instance() {
    return instance.Get();
}

void InputHelper::OnCreate() {
    if (instance) {
        // A second copy removes its own node and returns before subscribing, so the first stays
        // registered and focus loss is not announced twice.
        GetNode().Destroy();
        return;
    }
    instance = this;
    engine::Application::FocusChanged().Subscribe(this, [this](bool hasFocus) {
        if (!hasFocus) {
            ApplicationInputLoss.Raise();
        }
    });
}

void InputHelper::OnPause(bool paused) {
    if (paused) {
        ApplicationInputLoss.Raise();
    }
}

} // namespace lumbrook
