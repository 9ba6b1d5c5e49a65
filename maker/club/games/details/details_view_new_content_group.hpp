#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/games/groups/base_game_view.hpp"

namespace quillora::subscription {

/// Tells what is new in a game. It hides for a game without a picture, a title and a long description of that.
class DetailsViewNewContentGroup final : public engine::Component {
public:
    struct Definition {
        engine::ui::Text& groupHeader;
        engine::ui::Image& image;
        engine::ui::Text& eventHeader;
        engine::ui::Text& eventBody;
        BasicButton& tryNowButton;
    };

    explicit DetailsViewNewContentGroup(const Definition& definition);

    void Setup(const SharedGame& game, const std::string& headerText);
    void Dispose();

private:
    void OpenStoreLink() const;

    Definition _parts;
    SharedGame _game;
};

} // namespace quillora::subscription
