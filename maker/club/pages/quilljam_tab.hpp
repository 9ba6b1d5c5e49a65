#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

class SimpleVerticalLayout;

/// What the jam tab's layout sets.
struct QuilljamTabParts {
    engine::Node& uiWebView;
    engine::Node& comingSoonView;
    SimpleVerticalLayout& rootVerticalLayout;
    engine::ui::RectTransform& topGroupRoot;
    /// Takes the rest of the tab's height.
    engine::ui::RectTransform& infoGroupRoot;
    engine::Node& bottomComingSoonImage;
    float infoGroupMinHeight = 800;
    /// The image shows on screens that are no slimmer than this.
    float bottomImageAppearAspectFloor = 1;
};

/// Shows the maker's jam page if the club's settings enable it, and else says that it is coming.
class QuilljamTab final : public engine::ui::WithRect<>, public QuilljamTabParts {
public:
    using Definition = QuilljamTabParts;

    explicit QuilljamTab(const Definition& definition) : QuilljamTabParts(definition) {}

    /// The whole tab.
    engine::ui::RectTransform& holder{GetRect()};

    void OnActivate() override;
    void OnUpdate() override;
};

} // namespace quillora::subscription
