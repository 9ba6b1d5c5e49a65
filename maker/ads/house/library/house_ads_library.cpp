/*
 * Turns a panel offset into a library object with the int fields "x" and "y".
 */
#include "maker/ads/house/library/house_ads_library.hpp"

#include "maker/ads/house/library/quill_ads_event.hpp"

namespace quillora::ads {

NativeObject AdOffsetExtensions::ToNativeObject(AdOffset offset) {
    return {.className = Utils::AD_OFFSET_CLASS_NAME, .fields = {{"x", offset.x}, {"y", offset.y}}};
}

} // namespace quillora::ads
