#pragma once

#include "engine/ui/widgets/scroll_view.hpp"

namespace quillora::subscription {

/// Gives each drag on a page either to the page or to the row under the finger, by the finger's first movement.
class NestedScrolling final : public engine::Tracked {
public:
    explicit NestedScrolling(engine::ui::ScrollView& page);

    void AddRow(engine::ui::ScrollView& row);

private:
    void UpdateScrollValues(const engine::ui::PointerEvent& event);
    void ResetScrollValues() { UpdateScrollEnabledState(true, true); }
    void UpdateScrollEnabledState(bool horizontal, bool vertical);

    engine::ui::ScrollView& _page;
    std::vector<engine::ui::ScrollView*> _rows;
};

} // namespace quillora::subscription
