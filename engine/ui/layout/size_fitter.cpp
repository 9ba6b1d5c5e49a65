/*
 * Queues the rectangle on activation, since MarkDirty ignores inactive nodes.
 */
#include "engine/ui/layout/size_fitter.hpp"

#include "engine/ui/layout/layout.hpp"

namespace engine::ui {

void SizeFitter::OnActivate() {
    Layout::MarkDirty(GetRect());
}

} // namespace engine::ui
