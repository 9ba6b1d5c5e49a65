#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class RectTransform;
class Text;
class TextField;
} // namespace engine::ui

namespace quillora::pulse {

class EventConfig;

/// The client's tab in the debug console: the user id, the sampling number and every event's configuration.
class QuillPulseTabController final : public engine::Component {
public:
    /// The console's log entry, made under a parent with a text.
    using EntryTemplate = std::function<void(engine::ui::RectTransform& parent, const std::string& text)>;

    struct Definition {
        engine::ui::TextField& percentageInputField;
        EntryTemplate eventEntry;
        engine::ui::RectTransform& eventContentsParent;
        engine::ui::Text& userIDText;
    };

    explicit QuillPulseTabController(Definition definition)
        : percentageInputField(definition.percentageInputField), eventEntry(std::move(definition.eventEntry)),
          eventContentsParent(definition.eventContentsParent), userIDText(definition.userIDText) {}

    /// Copies the id to the clipboard.
    void OnClickUserId();
    /// Applies the sampling number in the field.
    void SetCurrentValue();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnInitialized();
    void ShowUserId();
    engine::Routine ConfirmCopy();
    void GenerateCurrentEventsText();
    void CreateEventEntry(const EventConfig& event);

    engine::ui::TextField& percentageInputField;
    EntryTemplate eventEntry;
    engine::ui::RectTransform& eventContentsParent;
    engine::ui::Text& userIDText;
    engine::RoutineHandle _confirmation;
    bool eventsAdded = false;
};

} // namespace quillora::pulse
