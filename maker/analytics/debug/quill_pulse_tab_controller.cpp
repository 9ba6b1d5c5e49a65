#include "maker/analytics/debug/quill_pulse_tab_controller.hpp"

#include "engine/platform/device.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/text_field.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/system/math_utils.hpp"
#include "maker/base/system/system_utils.hpp"

#include <fmt/core.h>

namespace quillora::pulse {
namespace {

constexpr std::size_t PERCENTAGE_LENGTH = 10;
constexpr engine::Seconds CONFIRMATION_TIME = 1;

} // namespace

void QuillPulseTabController::OnClickUserId() {
    engine::Device::SetClipboardText(std::to_string(QuillPulseWrapper::UserID()));
    _confirmation.Stop();
    _confirmation = StartRoutine(ConfirmCopy());
}

void QuillPulseTabController::SetCurrentValue() {
    QuillPulseWrapper::SetUserEventsPercentage(MathUtils::ParseDouble(percentageInputField.GetText(), 0));
}

void QuillPulseTabController::OnActivate() {
    OnInitialized();
    QuillPulseWrapper::onInitialized.Subscribe(this, &QuillPulseTabController::OnInitialized);
}

void QuillPulseTabController::OnDeactivate() {
    QuillPulseWrapper::onInitialized.Unsubscribe(this);
}

void QuillPulseTabController::OnInitialized() {
    ShowUserId();
    percentageInputField.SetText(QuillPulseWrapper::UserPercentageString().substr(0, PERCENTAGE_LENGTH));
    GenerateCurrentEventsText();
}

void QuillPulseTabController::ShowUserId() {
    userIDText.SetText(fmt::format("User ID: {}", QuillPulseWrapper::UserID()));
}

engine::Routine QuillPulseTabController::ConfirmCopy() {
    userIDText.SetText("User ID copied");
    co_await engine::WaitRealSeconds(CONFIRMATION_TIME);
    ShowUserId();
}

void QuillPulseTabController::GenerateCurrentEventsText() {
    QuillPulseConfig* config = QuillPulseWrapper::Config();
    if (!config || std::exchange(eventsAdded, true)) {
        return;
    }
    for (const EventConfig* event : config->AllEvents()) {
        CreateEventEntry(*event);
    }
}

void QuillPulseTabController::CreateEventEntry(const EventConfig& event) {
    // A limit of 0 lets the event through no times, so only a negative one reads as infinite.
    std::string text = fmt::format("{}\nEnabled: {}\nMaximum times event can be tracked: {}\n"
                                   "Maximum amount of additional parameters: {}\nPercentage of events tracked: {}",
                                   event.ev, TrueOrFalse(event.en),
                                   event.mts < 0 ? "infinite" : std::to_string(event.mts), event.mp, event.p);
    if (!event.pr.empty()) {
        text += "\nCustom Parameters: \n";
    }
    for (const auto& [key, value] : event.pr) {
        text += fmt::format("  '{}': '{}'\n", key, value);
    }
    eventEntry(eventContentsParent, text);
}

} // namespace quillora::pulse
