#pragma once

#include "maker/club/layout/simple_layouts.hpp"

namespace quillora::subscription {

/// The grown-ups' tab: the account, the settings, the FAQ and a footer, in a column that is tighter on tablets.
class ProfileTab final : public engine::Component {
public:
    struct Definition {
        SimpleVerticalLayout& verticalLayout;
        float phoneTopPadding;
        float phoneSpacing;
        float tabletTopPadding;
        float tabletSpacing;
    };

    explicit ProfileTab(const Definition& definition)
        : verticalLayout(definition.verticalLayout), phoneTopPadding(definition.phoneTopPadding),
          phoneSpacing(definition.phoneSpacing), tabletTopPadding(definition.tabletTopPadding),
          tabletSpacing(definition.tabletSpacing) {}

    void OnActivate() override;

    SimpleVerticalLayout& verticalLayout;
    float phoneTopPadding;
    float phoneSpacing;
    float tabletTopPadding;
    float tabletSpacing;
};

void BuildProfileTab(engine::Node& tab);

} // namespace quillora::subscription
