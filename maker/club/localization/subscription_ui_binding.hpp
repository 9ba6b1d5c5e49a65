#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace quillora::subscription {

enum class SubscriptionUIBindingObjectType { Text, TextColor, ImageColor };

struct SubscriptionUIBindingData {
    SubscriptionUIBindingObjectType object_type = SubscriptionUIBindingObjectType::Text;
    /// The text key.
    std::string binding;
};

/// Puts translated texts and colours on its node's label or image, once, when the node is first active.
class SubscriptionUIBinding final : public engine::Component {
public:
    explicit SubscriptionUIBinding(std::vector<SubscriptionUIBindingData> bindings) : bindings(std::move(bindings)) {}

    void OnCreate() override;

private:
    std::vector<SubscriptionUIBindingData> bindings;
    /// Looked up on the node only when a binding needs them.
    engine::ui::Text* text_component = nullptr;
    engine::ui::Image* image_component = nullptr;
};

} // namespace quillora::subscription
