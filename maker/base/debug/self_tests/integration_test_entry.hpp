#pragma once

#include "engine/ui/builders.hpp"
#include "maker/base/debug/logs/expandable_row.hpp"

namespace quillora::debug {

/// One test's entry in the Integration tests tab: its name, and all of its lines after a press.
class IntegrationTestEntry final : public ExpandableRow {
public:
    struct Definition {
        engine::ui::Button& button;
        engine::ui::Text& text;
    };

    /// Above the text's own height.
    static constexpr float EXTRA_HEIGHT = 8;

    explicit IntegrationTestEntry(const Definition& parts)
        : ExpandableRow(parts.button, parts.text, fullText, showFull, EXTRA_HEIGHT), button(parts.button),
          text(parts.text), rt(*parts.button.GetNode().Get<engine::ui::RectTransform>()) {}

    /// Expands and folds the entry.
    engine::ui::Button& button;
    /// What the entry shows.
    engine::ui::Text& text;
    engine::ui::RectTransform& rt;
    /// Every line of the test's last run.
    std::string fullText;
    bool showFull = false;

    /// The first line, cut to 100 characters with no mark: how an entry is known and shown while folded.
    static std::string TestNameOf(std::string_view fullText);

    std::string TestName() const { return TestNameOf(fullText); }

private:
    std::string FoldedText() const override { return TestName(); }
};

IntegrationTestEntry& AddIntegrationTestEntry(engine::ui::Parent list);

} // namespace quillora::debug
