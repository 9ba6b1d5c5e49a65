#pragma once

#include <map>

#include "engine/core/log.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// One tappable stretch of a text: the id of its `<link="id">` and what a tap on it does.
struct TextURLLinkData {
    std::string id;
    std::function<void()> on_pointer_click_event;
};

/// Makes the `<link="id">` stretches of its node's text tappable. Each id stands once in a text.
class TextURLLink final : public engine::Component, public engine::ui::ClickHandler {
public:
    TextURLLink(engine::ui::Text& text, std::vector<TextURLLinkData> links)
        : text_component(text), links(std::move(links)) {
        text_component.SetBlocksTouches(true);
        for (const TextURLLinkData& link : this->links) {
            if (!link_lookup.emplace(link.id, &link).second) {
                engine::Log::Error("The link '{}' stands twice in one text", link.id);
            }
        }
    }

    void OnPointerClick(const engine::ui::PointerEvent& event) override {
        const std::string id = text_component.LinkAt(event.pressPosition).value_or("");
        if (const auto link = link_lookup.find(id); !id.empty() && link != link_lookup.end()) {
            link->second->on_pointer_click_event();
        }
    }

private:
    engine::ui::Text& text_component;
    std::vector<TextURLLinkData> links;
    std::map<std::string, const TextURLLinkData*, std::less<>> link_lookup;
};

} // namespace quillora::subscription
