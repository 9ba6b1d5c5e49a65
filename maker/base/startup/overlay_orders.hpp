#pragma once

/// The sorting orders of the overlay canvases that lie above the whole game, from the lowest up.
namespace quillora::overlay_order {

inline constexpr int AD_OVERLAY = 30000;
inline constexpr int DEBUG_CONSOLE = 30050;
inline constexpr int TEST_AD = 30100;
inline constexpr int DEBUG_TEXT = 30200;
/// From here on, what a phone would draw over the app: web views and ads.
inline constexpr int NATIVE_VIEWS = 31000;

} // namespace quillora::overlay_order
