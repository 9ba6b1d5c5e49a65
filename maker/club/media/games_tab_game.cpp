#include "maker/club/media/games_tab_game.hpp"

#include "maker/club/media/catalogue_text.hpp"

#include <fmt/core.h>

namespace quillora::subscription {

std::string GamesTabGame::ToString() const {
    const std::pair<const char*, const std::string*> fields[] = {
        {"title", &title},
        {"subtitle", &subtitle},
        {"description", &description},
        {"store_url", &store_url},
        {"large_icon", &large_icon},
        {"top_games_image", &top_games_image},
        {"new_games_image", &new_games_image},
        {"new_content_image", &new_content_image},
        {"new_content_title", &new_content_title},
        {"new_content_description_short", &new_content_description_short},
        {"new_content_description_long", &new_content_description_long},
        {"new_content_accent_color", &new_content_accent_color},
    };
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}: {}\n", name, *value);
    }
    return text + fmt::format("{}: {}", "similar_games", similar_games.size());
}

const std::string& GamesTabGame::GetAssetPathForType(GamesTabAssetType type) const {
    const std::array paths{&large_icon, &top_games_image, &new_games_image, &new_content_image};
    return *paths.at(static_cast<std::size_t>(type));
}

void GamesTabGame::SetAssetForType(GamesTabAssetType type, const SharedTexture& texture) {
    _textures.at(static_cast<std::size_t>(type)) = texture;
}

SharedTexture GamesTabGame::GetAssetForType(GamesTabAssetType type) const {
    return _textures.at(static_cast<std::size_t>(type)).lock();
}

bool GamesTabGame::GameAssetsValid(GamesTabGroupType group) const {
    if (group == GamesTabGroupType::Updated && (IsBlank(new_content_title) || IsBlank(new_content_description_short))) {
        return false;
    }
    return !IsBlank(title) && !IsBlank(large_icon) && !IsBlank(GetAssetPathForType(PictureOfGroup(group)));
}

void GamesTabGame::SetScreenshotZipLoading(bool loading) {
    if (std::exchange(_screenshotZipLoading, loading) != loading) {
        ScreenshotZipLoadingChanged.Raise(loading);
    }
}

GamesTabAssetType PictureOfGroup(GamesTabGroupType group) {
    using enum GamesTabAssetType;
    return std::array{Icon, Top, New, Icon, Updated}.at(static_cast<std::size_t>(group));
}

} // namespace quillora::subscription
