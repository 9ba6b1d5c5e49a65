/*
 * Declares the function that fills a debug-console tab for house ads.
 */
#pragma once

namespace engine {
class Node;
}

namespace quillora::ads {

void BuildQuillAdsTab(engine::Node& tab);

} // namespace quillora::ads
