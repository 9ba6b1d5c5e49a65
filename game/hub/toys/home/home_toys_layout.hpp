#pragma once

namespace engine {
class Node;
}

namespace lumbrook::hub {

class ToyBase;

// Each is given a node that already stands in its place.
ToyBase& BuildCactus(engine::Node& node);
ToyBase& BuildTrampoline(engine::Node& node);
ToyBase& BuildSpeaker(engine::Node& node);
ToyBase& BuildTreadmill(engine::Node& node);

} // namespace lumbrook::hub
