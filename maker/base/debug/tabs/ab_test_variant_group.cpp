#include "maker/base/debug/tabs/ab_test_variant_group.hpp"

#include "engine/core/strings.hpp"

namespace quillora::debug {

ABTestVariantGroup::ABTestVariantGroup(const Definition& parts) : _parts(parts) {
    parts.assign_button.Clicked.Subscribe(this, [this] { ABTestVariantAssignedEvent.Raise(ab_test_variant); });
}

void ABTestVariantGroup::Init(const AppConfigABTestVariant& variant) {
    if (std::exchange(_initialized, true)) {
        return;
    }
    ab_test_variant = variant;
    _parts.label_text.SetText(
        engine::ReplaceAll(_parts.label_text.GetText(), TEMPLATE_TEST_VARIANT_ID, std::to_string(variant.variant_id)));
}

} // namespace quillora::debug
