/*
 * Turns a component's bindings into visible text and colours. OnCreate first finds the label and
 * the image that the list calls for, then goes through the list in order, asks
 * SubscriptionLocalizationManager for each key's value and writes it to the matching component. A
 * value that is empty, or that is no colour, leaves what is already shown.
 */
#include "maker/club/localization/subscription_ui_binding.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"

namespace quillora::subscription {
namespace {

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},     {"brown", "#a52a2a"},  {"cyan", "#0ff"},
    {"fuchsia", "#f0f"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0f0"},      {"magenta", "#f0f"},
    {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#fff"},     {"yellow", "#ff0"}};

// The names go first, whatever their case, so "Orange" is read as "#ffa500". Other text reaches
// engine::Color::Parse unchanged.
std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, hex] : COLOR_NAMES) {
        if (engine::EqualsIgnoringCase(text, name)) {
            return engine::Color::Parse(hex);
        }
    }
    return engine::Color::Parse(text);
}

void Paint(engine::Renderer* target, std::string_view key) {
    if (const auto color = ParseHtmlColor(SubscriptionLocalizationManager::GetUIValue(key)); color && target) {
        target->SetColor(*color);
    }
}

} // namespace

void SubscriptionUIBinding::OnCreate() {
    using enum SubscriptionUIBindingObjectType;
    const auto needs = [this](SubscriptionUIBindingObjectType type) {
        return std::ranges::find(bindings, type, &SubscriptionUIBindingData::object_type) != bindings.end();
    };
    // A colour binding alone also needs the label, since Paint works on the same pointer that
    // SetText uses.
    if (needs(Text) || needs(TextColor)) {
        text_component = GetNode().Get<engine::ui::Text>();
    }
    if (needs(ImageColor)) {
        image_component = GetNode().Get<engine::ui::Image>();
    }
    for (const auto& [type, key] : bindings) {
        switch (type) {
        case Text:
            // The value is unescaped before the test, so it is the final text that must not be
            // empty.
            if (const std::string text = Unescape(SubscriptionLocalizationManager::GetUIValue(key));
                text_component && !text.empty()) {
                text_component->SetText(text);
            }
            break;
        case TextColor: Paint(text_component, key); break;
        case ImageColor: Paint(image_component, key); break;
        }
    }
}

} // namespace quillora::subscription
