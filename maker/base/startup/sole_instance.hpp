#pragma once

#include "engine/scene/node.hpp"

namespace quillora {

/// For the creation hook of a service that the first scene carries: the first one becomes `instance` and survives
/// scene loads; a later copy destroys its node and gets false.
template <class T>
bool BecomeSoleInstance(engine::Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.GetNode().Destroy();
        return false;
    }
    instance = candidate;
    candidate.GetNode().MakePersistent();
    return true;
}

} // namespace quillora
