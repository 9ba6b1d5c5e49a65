#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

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
    explicit SubscriptionUIBinding(std::vector<SubscriptionUIBindingData> bindings) : _bindings(std::move(bindings)) {}

    void OnCreate() override;

private:
    std::vector<SubscriptionUIBindingData> _bindings;
};

} // namespace quillora::subscription
