/*
 * Names the starting scene and declares where scene builders are registered.
 */
#pragma once

namespace app {

inline constexpr const char* FIRST_SCENE = "QuillIntro";

void RegisterScenes();

} // namespace app
