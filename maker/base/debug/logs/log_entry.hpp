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

    /// A row of the SDKs' log, which is copied apart from the others.
    bool is_debug_log = false;
    /// What the row shows while folded: the first line of its first text, cut.
    std::string short_text;
    /// The copy button's caption.
    engine::ui::Text& copy_button_text;

    explicit LogEntry(const Definition& parts);

    void Init(std::string text) { Init(std::move(text), engine::colors::WHITE); }
    /// Lists the row among `instances`.
    void Init(std::string text, engine::Color color);

    /// The first line, cut to 100 characters, with "..." where it was cut unless `marksCut` is off.
    static std::string ShortTextOf(std::string_view text, bool marksCut = true);

    /// Smaller text, for a portrait screen.
    void FitPortrait();
    /// One more of the same line in a row.
    void IncreaseCounter();
    void CopyToClipboard();

    void OnDestroy() override;

private:
    std::string FoldedText() const override { return short_text; }

    Definition _parts;
    int counter = 1;
};

/// With `fitsPortrait` the row's text is smaller on a portrait screen.
LogEntry& AddLogEntry(engine::ui::Parent list, std::string_view name, std::string text, engine::Color color = {},
                      bool fitsPortrait = true);

} // namespace quillora::debug
