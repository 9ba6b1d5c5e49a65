#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::debug {

/// One test's entry in the Integration tests tab: its name, and all of its lines after a press.
class IntegrationTestEntry final : public engine::Component {
public:
    struct Definition {
        engine::ui::Button& button;
        engine::ui::Text& text;
    };

    explicit IntegrationTestEntry(const Definition& parts);

    /// The first line, cut to 100 characters with no mark: how an entry is known and shown while folded.
    static std::string TestNameOf(std::string_view fullText);

    std::string TestName() const { return TestNameOf(_fullText); }
    const std::string& FullText() const { return _fullText; }
    /// An expanded entry stays so.
    void UpdateText(std::string fullText);

private:
    void Toggle();
    void ShowText();

    Definition _parts;
    std::string _fullText;
    bool _showFull = false;
};

IntegrationTestEntry& AddIntegrationTestEntry(engine::ui::Parent list);

} // namespace quillora::debug
