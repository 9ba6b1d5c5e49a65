#pragma once

namespace engine {
class Node;
}

namespace quillora::debug {

/// The Saved Data tab: a page for the device's snapshots and one for the server's.
void BuildSavedDataTab(engine::Node& tabNode);

} // namespace quillora::debug
