/*
 * Shows one variant's id in a label and raises that variant, from the copy that Init stores, when
 * its button is pressed.
 */
#include "maker/base/debug/tabs/ab_test_variant_group.hpp"

#include "engine/core/strings.hpp"

namespace quillora::debug {

ABTestVariantGroup::ABTestVariantGroup(const Definition& parts)
    : label_text(parts.label_text), assign_button(parts.assign_button) {
    parts.assign_button.Clicked.Subscribe(this, [this] { ABTestVariantAssignedEvent.Raise(ab_test_variant); });
}

void ABTestVariantGroup::Init(const AppConfigABTestVariant& variant) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    ab_test_variant = variant;
    // For variant 3, "Variant {TEST_VARIANT_ID}" becomes "Variant 3", which uses the placeholder
    // up.
    label_text.SetText(
        engine::ReplaceAll(label_text.GetText(), TEMPLATE_TEST_VARIANT_ID, std::to_string(variant.variant_id)));
}

} // namespace quillora::debug
