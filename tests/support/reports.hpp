#pragma once

#include <fmt/format.h>

#include "maker/base/analytics/quill_pulse_listener.hpp"

namespace test {

/// Takes the analytics client's place while it lives, and keeps the game's reports as text.
class Reports final : public quillora::IQuillPulseBaseListener {
public:
    /// "event|category|action|label|value", with "-" for no value.
    std::vector<std::string> events;
    std::vector<std::string> pages;

    Reports() { quillora::QuillPulseListener::SetListener(this); }
    ~Reports() override { quillora::QuillPulseListener::SetListener(nullptr); }

    void TrackCustomEvent(const std::string& event, const std::string& category, const std::string& action,
                          const std::string& label, std::optional<double> value, std::function<void(int)>) override {
        events.push_back(
            fmt::format("{}|{}|{}|{}|{}", event, category, action, label, value ? fmt::format("{}", *value) : "-"));
    }

    void TrackPageView(const std::string& label, std::optional<int>) override { pages.push_back(label); }
};

using Lines = std::vector<std::string>;

} // namespace test
