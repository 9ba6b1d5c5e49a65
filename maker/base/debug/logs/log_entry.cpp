/*
 * Builds the rows of the text tabs and keeps the shared list of live ones. `NewLogEntry` makes the
 * widgets and a row that is not listed yet; `Init` then lists it, colours it and passes the text
 * to the base class, which shows it folded or whole. `OnDestroy` takes the row off the list.
 * `Init` belongs once to each row, as every call lists it again.
 */
#include "maker/base/debug/logs/log_entry.hpp"

#include "engine/core/screen.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;

constexpr std::size_t SHORT_LENGTH = 100;
constexpr float FONT_SIZE = 24;
constexpr float PORTRAIT_FONT_SIZE = 12;
constexpr engine::Vec2 COPY_SIZE{136, 38};
/// Above the text's own height.
constexpr float ROW_EXTRA_HEIGHT = 10;

} // namespace

// The base is built before `full_text` and `show_full`, so its constructor may bind references to
// them but not read them.
LogEntry::LogEntry(const Definition& parts)
    : ExpandableRow(parts.button, parts.text, full_text, show_full, ROW_EXTRA_HEIGHT), button(parts.button),
      copy_button_text(*parts.copy_button.Label()), counter_text(parts.counter_text),
      rt(*parts.button.GetNode().Get<engine::ui::RectTransform>()), text(parts.text) {
    parts.copy_button.Clicked.Subscribe(this, &LogEntry::CopyToClipboard);
}

std::string LogEntry::ShortTextOf(std::string_view text, bool marksCut) {
    // A text that opens with a line break has an empty first line, so there the whole text is cut
    // instead.
    const std::string_view line = text.starts_with('\n') ? text : text.substr(0, text.find('\n'));
    std::string start = engine::FirstCharacters(line, SHORT_LENGTH);
    // Characters are counted, not bytes: 60 letters of two bytes each are 120 bytes, yet stay
    // unmarked.
    if (engine::DecodeUtf8(start).size() < SHORT_LENGTH) {
        return start;
    }
    return marksCut ? start + "..." : start;
}

void LogEntry::FitPortrait() {
    text.SetFontSize(PORTRAIT_FONT_SIZE);
}

void LogEntry::Init(std::string text, engine::Color color) {
    instances.emplace_back(this);
    this->text.SetColor(color);
    // Must precede `UpdateText`, which shows this form while the row is folded. Later updates of
    // the text leave it as it is.
    short_text = ShortTextOf(text);
    UpdateText(std::move(text));
}

void LogEntry::IncreaseCounter() {
    // The count starts at 1 for the line itself, so the first repeat writes 2.
    counter_text.SetText(std::to_string(++counter));
}

void LogEntry::OnDestroy() {
    std::erase_if(instances, [this](const engine::Ref<LogEntry>& row) { return !row || row.Get() == this; });
}

void LogEntry::CopyToClipboard() {
    engine::Device::SetClipboardText(full_text);
    tab::Confirm(copy_button_text, "Coppied!", "Copy");
}

LogEntry& NewLogEntry(ui::Parent list, std::string_view name, bool fitsPortrait) {
    engine::Node& row = tab::AddListRow(list, name).GetNode();
    // The initialisers run in the order written, so the text, the counter and the copy button are
    // added to the row in that order.
    auto& entry = row.Add<LogEntry>(LogEntry::Definition{
        .button = row.Add<ui::Button>(),
        .text = ui::AddText(row, {.flex = 1, .fontSize = FONT_SIZE, .align = ui::Left}),
        .counter_text = ui::AddText(row, {.name = "Counter", .fontSize = FONT_SIZE, .color = tab::ACCENT}),
        .copy_button = ui::AddButton(row, {.name = "Copy",
                                           .sprite = ui::RoundedBox(COPY_SIZE.y / 2),
                                           .text = "Copy",
                                           .size = COPY_SIZE,
                                           .color = tab::ACCENT.WithAlpha(0.25F),
                                           .fontSize = FONT_SIZE})});
    if (fitsPortrait && engine::Screen::IsPortrait()) {
        entry.FitPortrait();
    }
    return entry;
}

LogEntry& AddLogEntry(ui::Parent list, std::string_view name, std::string text, engine::Color color,
                      bool fitsPortrait) {
    LogEntry& entry = NewLogEntry(list, name, fitsPortrait);
    entry.Init(std::move(text), color);
    return entry;
}

} // namespace quillora::debug
