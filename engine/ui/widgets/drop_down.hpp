#pragma once

#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

class Text;

/// Shows the chosen option. A click opens the list over everything else, in the look of the caption and the image.
class DropDown final : public Widget, public ClickHandler {
public:
    Event<int> ValueChanged;

    explicit DropDown(Text& caption) : _caption(caption) {}

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The chosen option's index.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeactivate() override;

private:
    void Open();
    void AddOption(Node& list, int index);
    void Close();

    Text& _caption;
    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _list;
};

} // namespace engine::ui
