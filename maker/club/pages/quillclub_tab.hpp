#pragma once

#include "engine/ui/widgets/scroll_view.hpp"

namespace quillora::subscription {

class ImageContent;
class ImageOrVideoContent;

/// What the club tab's layout sets.
struct QuillclubTabParts {
    engine::ui::ScrollView& rootScrollRect;
    ImageOrVideoContent& topContent;
    ImageOrVideoContent& middleContent;
    ImageContent& benefitsImage;
    /// In portrait, a screen that is slimmer than this has no room for the picture.
    float benefitsImageAppearAspectFloor = 1.525F;
};

/// The club's own page: two banners, each a picture or a video, and the club's benefits. It holds its pictures only
/// while it is open.
class QuillclubTab final : public engine::Component, public QuillclubTabParts {
public:
    using Definition = QuillclubTabParts;

    static bool IsReady();

    explicit QuillclubTab(const Definition& definition) : QuillclubTabParts(definition) {}

    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;
};

} // namespace quillora::subscription
