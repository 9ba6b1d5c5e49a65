/*
 * Declares the builder of the audio drawer, with its group only forward-declared.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

class SubscriptionAudioButtonGroup;

SubscriptionAudioButtonGroup& BuildAudioButtons(engine::Node& canvas);

} // namespace quillora::subscription
