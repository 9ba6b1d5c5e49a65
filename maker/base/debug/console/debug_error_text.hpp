#pragma once

#include "engine/ui/builders.hpp"

#include <optional>
#include <string>

namespace quillora {

namespace debug {
class OutlinedText;
}

/// A red label at the bottom of the screen that points the tester at the console. It stays when the console closes.
class DebugErrorText final : public engine::Component {
public:
    static inline std::string labelError = "Check console for errors!";
    /// The label's look: bold, 48 points, red. Made on first use.
    static inline std::optional<engine::ui::TextDefinition> labelStyle;
    /// Made on the start-up object at the first `Show`.
    static inline engine::Ref<DebugErrorText> instance;

    /// Ignored unless the console is open. Without a text the label keeps the one that it has.
    static void Show(std::optional<std::string> text = {});
    static void Close();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    debug::OutlinedText* _label = nullptr;
};

} // namespace quillora
