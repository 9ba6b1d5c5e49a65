#pragma once

#include "engine/ui/builders.hpp"
#include "maker/base/debug/logs/expandable_row.hpp"

namespace quillora::debug {

/// A row of text that shows its first line, and all of it after a press.
class LogEntry final : public ExpandableRow {
public:
    /// A portrait screen's text tabs are this part of their width, which their rows fill.
    static constexpr float PORTRAIT_WIDTH = 0.7F;

    struct Definition {
        engine::ui::Button& button;
        engine::ui::Text& text;
        engine::ui::Text& counter_text;
        engine::ui::Button& copy_button;
    };

    /// Every live row of every text tab, in the order they were made.
    static inline std::vector<engine::Ref<LogEntry>> instances;

    /// Expands and folds the row.
    engine::ui::Button& button;
    /// The copy button's caption.
    engine::ui::Text& copy_button_text;
    /// How often the line came in a row.
    engine::ui::Text& counter_text;
    engine::ui::RectTransform& rt;
    /// What the row shows.
    engine::ui::Text& text;

    /// The whole text, shown while the row is expanded and copied.
    std::string full_text;
    /// What the row shows while folded: the first line of its first text, cut.
    std::string short_text;
    /// A row of the SDKs' log, which is copied apart from the others.
    bool is_debug_log = false;
    bool show_full = false;
    int counter = 1;

    explicit LogEntry(const Definition& parts);

    void Init(std::string text) { Init(std::move(text), engine::colors::WHITE); }
    /// Lists the row among `instances`.
    void Init(std::string text, engine::Color color);

    /// The first line, its first 100 characters, with "..." after a line of 100 or more unless `marksCut` is off.
    static std::string ShortTextOf(std::string_view text, bool marksCut = true);

    /// Smaller text, for a portrait screen.
    void FitPortrait();
    /// One more of the same line in a row.
    void IncreaseCounter();
    void CopyToClipboard();

    void OnDestroy() override;

private:
    std::string FoldedText() const override { return short_text; }
};

/// A row still without its text, which its `Init` gives it. With `fitsPortrait` the row's text is smaller on a portrait
/// screen.
LogEntry& NewLogEntry(engine::ui::Parent list, std::string_view name, bool fitsPortrait = true);
/// A row with its text.
LogEntry& AddLogEntry(engine::ui::Parent list, std::string_view name, std::string text, engine::Color color = {},
                      bool fitsPortrait = true);

} // namespace quillora::debug
