#include "maker/club/games/details/details_view_new_content_group.hpp"

#include "maker/club/links/link_opener.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/conditions.hpp"

namespace quillora::subscription {

DetailsViewNewContentGroup::DetailsViewNewContentGroup(const Definition& definition)
    : DetailsViewNewContentGroupParts(definition) {
    tryNowButton.OnClick.Subscribe(this, &DetailsViewNewContentGroup::OpenStoreLink);
}

void DetailsViewNewContentGroup::Setup(const SharedGame& game, const std::string& headerText) {
    const bool hasNews =
        game->NewContentTexture() && !IsBlank(game->new_content_title) && !IsBlank(game->new_content_description_long);
    GetNode().SetActive(hasNews);
    if (hasNews) {
        _game = game;
        groupHeader.SetText(headerText);
        ShowTexture(image, game->NewContentTexture());
        eventHeader.SetText(game->new_content_title);
        eventBody.SetText(game->new_content_description_long);
    }
}

void DetailsViewNewContentGroup::Dispose() {
    _game = nullptr;
    ShowTexture(image, nullptr);
}

void DetailsViewNewContentGroup::OpenStoreLink() const {
    if (_game) {
        LinkOpener::TryOpen(_game->store_url, IsIOSCondition::GetValue());
    }
}

} // namespace quillora::subscription
