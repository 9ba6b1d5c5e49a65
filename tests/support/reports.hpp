/*
 * Gives tests listeners to put in the analytics client's place. SilentReports implements the
 * interface with empty bodies, so that a double overrides just the calls that it checks. Reports
 * registers itself for its lifetime and turns custom events and page views into text, which a test
 * can compare with plain Lines.
 */
#pragma once

#include <fmt/format.h>

#include "maker/base/analytics/quill_pulse_listener.hpp"

namespace test {

/// A receiver that drops every report; doubles override the ones that they look at.
class SilentReports : public quillora::IQuillPulseBaseListener {
public:
    using Text = const std::string&;

    void TrackConfigLoaded(Text, int) override {}
    void TrackFPS(int, int, int) override {}
    void TrackLocationFPS(Text, int) override {}
    void TrackException(Text, Text) override {}
    void TrackANR() override {}
    void TrackCustomEvent(Text, Text, Text, Text, std::optional<double>, std::function<void(int)>) override {}
    void TrackPageView(Text, std::optional<int>) override {}
    void TrackAdLoaded(int, bool, Text, int, Text, Text) override {}
    void TrackQuillclubConfigLoaded(Text, int) override {}
    void TrackInstall(const quillora::InstallTrackerData&) override {}
    void TrackAdFinished(Text, Text, Text, Text) override {}
    void TrackAdClick(Text, Text, Text, Text) override {}
    void TrackAdMisconfiguration(Text, const std::vector<std::optional<quillora::AppConfigAd>>&) override {}
};

/// Takes the analytics client's place while it lives, and keeps the game's reports as text.
class Reports final : public SilentReports {
public:
    /// "event|category|action|label|value", with "-" for no value.
    std::vector<std::string> events;
    // The labels in the order of their reports; the optional number is dropped.
    std::vector<std::string> pages;

    // Keep one alive at a time: each constructor sets the listener anew, and each destructor sets
    // it to null, whichever object was registered.
    Reports() { quillora::QuillPulseListener::SetListener(this); }
    ~Reports() override { quillora::QuillPulseListener::SetListener(nullptr); }

    // The callback is dropped without being called, so code that waits for it gets no answer here.
    // A value of 2.5 ends the line with "|2.5", a missing one with "|-".
    void TrackCustomEvent(const std::string& event, const std::string& category, const std::string& action,
                          const std::string& label, std::optional<double> value, std::function<void(int)>) override {
        events.push_back(
            fmt::format("{}|{}|{}|{}|{}", event, category, action, label, value ? fmt::format("{}", *value) : "-"));
    }

    void TrackPageView(const std::string& label, std::optional<int>) override { pages.push_back(label); }
};

using Lines = std::vector<std::string>;

} // namespace test
