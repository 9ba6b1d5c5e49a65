#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "maker/club/games/groups/base_game_view.hpp"

namespace quillora::subscription {

/// What the layout sets on a `DetailsViewNewContentGroup`.
struct DetailsViewNewContentGroupParts {
    engine::ui::Text& groupHeader;
    engine::ui::Image& image;
    engine::ui::Text& eventHeader;
    engine::ui::Text& eventBody;
    BasicButton& tryNowButton;
};

/// Tells what is new in a game. It hides for a game without a picture, a title and a long description of that.
class DetailsViewNewContentGroup final : public engine::ui::WithRect<>, public DetailsViewNewContentGroupParts {
public:
    using Definition = DetailsViewNewContentGroupParts;

    explicit DetailsViewNewContentGroup(const Definition& definition);

    void Setup(const SharedGame& shown, const std::string& headerText);
    void Dispose();
    const SharedGame& Game() const { return game; }
    /// Opens the game's store page, on a phone that has one outside the app, else inside it.
    void OpenStoreLink(BasicButton& button) const;

    /// Its own rectangle.
    engine::ui::RectTransform& root{GetRect()};

private:
    SharedGame game;
};

} // namespace quillora::subscription
