#pragma once

#include "game/hub/ui/tutorials/tutorial_base.hpp"

#include <memory>
#include <vector>

namespace lumbrook::hub {

using TutorialList = std::vector<std::unique_ptr<TutorialBase>>;

/// Says which tutorials an area has.
class ITutorialFactory {
public:
    virtual ~ITutorialFactory() = default;
    /// New ones each time, at most one for each key.
    virtual TutorialList CreateAndGetTutorials() const = 0;
};

} // namespace lumbrook::hub
