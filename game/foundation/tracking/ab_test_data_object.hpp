#pragma once

namespace lumbrook {

/// Base of balance data that the balance test can swap. A derived type also names itself in `TYPE_NAME`.
struct AbTestDataObject {
    /// The test variant that this data serves; -1 for the default data.
    int variantId = -1;

    int VariantId() const { return variantId; }
};

} // namespace lumbrook
