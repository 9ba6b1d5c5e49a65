#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

class SimpleVerticalLayout;

/// Shows the maker's jam page if the club's settings enable it, and else says that it is coming.
class QuilljamTab final : public engine::ui::WithRect<> {
public:
    struct Definition {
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

    explicit QuilljamTab(const Definition& definition) : _parts(definition) {}

    void OnActivate() override;
    void OnUpdate() override;

private:
    Definition _parts;
};

} // namespace quillora::subscription
