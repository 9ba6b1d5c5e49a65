#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/base/debug/logs/debug_log.hpp"
#include "maker/base/debug/logs/log_entry.hpp"
#include "maker/base/debug/sdk_debug.hpp"

#include <deque>

namespace quillora::debug {

/// A tab of text rows that keeps the newest ones and follows their end. A line is only data until the tab is looked at,
/// so a flood of them costs no nodes.
class ContentText final : public engine::Component {
public:
    struct Definition {
        engine::ui::ScrollView& scrollRect;
        std::size_t rows_limit = 50;
        /// The tab drains the queue of `SDKDebug`.
        bool isSDKLogs = false;
    };

    explicit ContentText(const Definition& parts) : _parts(parts) {}

    /// A row with a `filter` is visible only while the switch of that service is on.
    void AddLog(std::string text, engine::Color color = {}, std::optional<ServiceName> filter = {});
    /// A repeat of the previous message is counted in its row.
    void AddLog(const DebugLog& log);
    /// Every row in full, hidden ones too.
    std::string GetContentText() const;

    void OnActivate() override;
    void OnUpdate() override;

private:
    struct Row {
        std::string text;
        engine::Color color;
        std::optional<ServiceName> filter;
        /// Of a row that repeats may fold into.
        std::optional<std::string> message{};
        std::string stackTrace{};
        int counter = 1;
        engine::Ref<LogEntry> entry{};
    };

    void FillLogs();
    void ShowRows();

    Definition _parts;
    std::deque<Row> _rows;
    bool _hasChanged = false;
    /// Frames for which the view is still held at the bottom, while the layout settles.
    int _shouldScrollDown = 0;
};

} // namespace quillora::debug
