#pragma once

namespace engine {
class Node;
}

namespace quillora::pulse {

void BuildQuillPulseTab(engine::Node& tab);

} // namespace quillora::pulse
