#pragma once

namespace engine {
class Node;
}

namespace quillora::pulse {

/// The client's console tab, as the template that the client adds to the console.
void BuildQuillPulseTab(engine::Node& tab);

} // namespace quillora::pulse
