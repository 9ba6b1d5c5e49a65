#pragma once

#include "engine/ui/builders.hpp"
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"

namespace lumbrook {

struct MergeBarOptions {
    /// Starts below the parent's bottom edge.
    bool hideOnInit = false;
    bool updateAfterProgressionComplete = false;
};

/// The node "MergeProgressBar" with five milestones: 1100 by 176, standing 40 above the middle of the parent's bottom
/// edge. To place or scale it, give it a parent of its own.
MergeProgressBar& BuildMergeProgressBar(engine::ui::Parent parent, MergeBarOptions options);

} // namespace lumbrook
