#pragma once

#include "maker/base/native/native_bridge.hpp"

namespace quillora {

/// The bridge of the other phone platform, which has no plugin in this build: every call gives the answer of a plugin
/// that cannot be reached.
class QuillToolsIOS final : public IQuillToolsNativeBridge {};

} // namespace quillora
