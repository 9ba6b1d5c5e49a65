/*
 * Decides in Setup whether a game has news, and only then fills the panel, keeps the game and
 * subscribes the button. Dispose undoes this. It belongs between two Setups, because a game
 * without news changes only the panel's visibility and would leave the earlier game and
 * subscription in place.
 */
#include "maker/club/games/details/details_view_new_content_group.hpp"

#include "maker/club/links/link_opener.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/conditions.hpp"

namespace quillora::subscription {

DetailsViewNewContentGroup::DetailsViewNewContentGroup(const Definition& definition)
    : DetailsViewNewContentGroupParts(definition) {}

void DetailsViewNewContentGroup::Setup(const SharedGame& shown, const std::string& headerText) {
    // All three parts are needed: a game with a picture and a title but a blank long description
    // hides the panel.
    const bool hasNews = shown->NewContentTexture() && !IsBlank(shown->new_content_title) &&
                         !IsBlank(shown->new_content_description_long);
    GetNode().SetActive(hasNews);
    if (hasNews) {
        game = shown;
        groupHeader.SetText(headerText);
        ShowTexture(image, shown->NewContentTexture());
        eventHeader.SetText(shown->new_content_title);
        eventBody.SetText(shown->new_content_description_long);
        tryNowButton.OnClick.Subscribe(this, &DetailsViewNewContentGroup::OpenStoreLink);
    }
}

void DetailsViewNewContentGroup::Dispose() {
    game = nullptr;
    ShowTexture(image, nullptr);
    tryNowButton.OnClick.Unsubscribe(this);
}

void DetailsViewNewContentGroup::OpenStoreLink(BasicButton& /*button*/) const {
    if (game) {
        LinkOpener::TryOpen(game->store_url, IsIOSCondition::GetValue());
    }
}

} // namespace quillora::subscription
