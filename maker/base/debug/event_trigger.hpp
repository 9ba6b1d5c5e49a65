#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace quillora::debug {

/// Tells whoever listens when its node is shown or hidden, so that an action can follow a panel's visibility.
class EventTrigger final : public engine::Component {
public:
    engine::Event<> EnabledEvent;
    engine::Event<> DisabledEvent;

    void OnActivate() override { EnabledEvent.Raise(); }
    void OnDeactivate() override { DisabledEvent.Raise(); }
};

} // namespace quillora::debug
