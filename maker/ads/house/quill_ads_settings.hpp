#pragma once

namespace quillora {
struct AppConfigSettings;
}

namespace quillora::ads {

class QuillAds;

/// Hands the library all house-ads settings of the app configuration.
void PushSettings(const AppConfigSettings& settings, QuillAds& facade);

} // namespace quillora::ads
