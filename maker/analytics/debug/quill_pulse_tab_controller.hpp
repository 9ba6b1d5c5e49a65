#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class Text;
class TextField;
} // namespace engine::ui

namespace quillora::pulse {

class EventConfig;

/// The client's tab in the debug console: the user id, the sampling number and every event's configuration.
class QuillPulseTabController final : public engine::Component {
public:
    struct Definition {
        engine::ui::TextField& percentageInputField;
        engine::ui::Text& userIDText;
        /// Appends an entry with this text to the list of events.
        std::function<void(const std::string&)> eventEntry;
    };

    explicit QuillPulseTabController(Definition definition) : _parts(std::move(definition)) {}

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

    Definition _parts;
    engine::RoutineHandle _confirmation;
    bool _eventsAdded = false;
};

} // namespace quillora::pulse
