#pragma once

#include "maker/club/layout/simple_layouts.hpp"

namespace quillora::subscription {

/// The grown-ups' tab: the account, the settings, the FAQ and a footer, in a column that is tighter on tablets.
class ProfileTab final : public engine::Component {
public:
    struct Spacings {
        float topPadding;
        float spacing;
    };

    ProfileTab(SimpleVerticalLayout& verticalLayout, Spacings phone, Spacings tablet)
        : _verticalLayout(verticalLayout), _phone(phone), _tablet(tablet) {}

    void OnActivate() override;

private:
    SimpleVerticalLayout& _verticalLayout;
    Spacings _phone;
    Spacings _tablet;
};

void BuildProfileTab(engine::Node& tab);

} // namespace quillora::subscription
