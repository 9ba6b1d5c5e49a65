#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/graphics/image.hpp"

#include <string_view>

namespace quillora::subscription {

class DynamicLayoutText;

/// A short message at the top of the screen: it slides in below the notch, fades out after `fadeAfter` and is gone
/// after `showDuration`.
class ToastMessageView final : public engine::Component {
public:
    struct Parts {
        engine::ui::RectTransform& localRectTransform;
        engine::ui::Image& background;
        engine::ui::Image& outline;
        DynamicLayoutText& text;
        engine::Seconds showDuration = 3;
        engine::Seconds fadeAfter = 2;
        float heightPadding = 50;
        float widthPadding = 50;
    };

    explicit ToastMessageView(const Parts& parts)
        : localRectTransform(parts.localRectTransform), background(parts.background), outline(parts.outline),
          text(parts.text), showDuration(parts.showDuration), fadeAfter(parts.fadeAfter),
          heightPadding(parts.heightPadding), widthPadding(parts.widthPadding) {}

    void Setup(std::string_view message);

private:
    engine::ui::RectTransform& localRectTransform;
    engine::ui::Image& background;
    engine::ui::Image& outline;
    DynamicLayoutText& text;
    engine::Seconds showDuration;
    engine::Seconds fadeAfter;
    float heightPadding;
    float widthPadding;
};

/// Shows one toast at a time: a new one replaces the one shown.
class ToastSystem {
public:
    /// The name of the toast's template.
    static constexpr std::string_view PREFAB_NAME = "ToastMessagePrefab";

    static void Show(std::string_view message);

private:
    static inline engine::Ref<ToastMessageView> currentView;
};

} // namespace quillora::subscription
