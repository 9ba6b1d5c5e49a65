#pragma once

#include "engine/ui/builders.hpp"
#include "maker/base/config/app_config_settings.hpp"

namespace quillora::debug {

/// One variant's row of a configured test in the A/B tab, with a button that assigns it.
class ABTestVariantGroup final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_TEST_VARIANT_ID = "{TEST_VARIANT_ID}";

    struct Definition {
        /// Holds the placeholder.
        engine::ui::Text& label_text;
        engine::ui::Button& assign_button;
    };

    engine::Event<const AppConfigABTestVariant&> ABTestVariantAssignedEvent;

    explicit ABTestVariantGroup(const Definition& parts);

    /// Holds the placeholder.
    engine::ui::Text& label_text;
    engine::ui::Button& assign_button;
    AppConfigABTestVariant ab_test_variant;

    /// Only the first call counts.
    void Init(const AppConfigABTestVariant& variant);

private:
    bool _initialized = false;
};

} // namespace quillora::debug
