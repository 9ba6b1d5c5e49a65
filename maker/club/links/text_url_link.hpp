#pragma once

#include <map>

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// Makes the `<link="id">` stretches of its node's text tappable.
class TextURLLink final : public engine::Component, public engine::ui::ClickHandler {
public:
    using Links = std::map<std::string, std::function<void()>>;

    TextURLLink(engine::ui::Text& text, Links links) : _text(text), _links(std::move(links)) {
        _text.SetBlocksTouches(true);
    }

    void OnPointerClick(const engine::ui::PointerEvent& event) override {
        if (const auto link = _links.find(_text.LinkAt(event.pressPosition).value_or("")); link != _links.end()) {
            link->second();
        }
    }

private:
    engine::ui::Text& _text;
    Links _links;
};

} // namespace quillora::subscription
