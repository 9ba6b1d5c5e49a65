#pragma once

namespace engine {
class Node;
}

namespace quillora::debug {

class ContentSavedData;

/// The Saved Data tab: a page for the device's snapshots and one for the server's.
/// Returns the list of the device's snapshots.
ContentSavedData& BuildSavedDataTab(engine::Node& tabNode);

} // namespace quillora::debug
