/*
 * Turns a game of the catalogue into text, and links each kind of picture to its path and its
 * texture. Both lookups use the number behind `GamesTabAssetType` as an index, so the enum, the
 * path list and the texture slots must keep one order.
 */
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
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string NO_PATH;
    // `Updated` is 3 and gives `new_content_image`; `Screenshot` is 4, past the last index, and
    // gives the empty path.
    const std::array paths{&large_icon, &top_games_image, &new_games_image, &new_content_image};
    const auto index = static_cast<std::size_t>(type);
    return index < paths.size() ? *paths[index] : NO_PATH;
}

void GamesTabGame::SetAssetForType(GamesTabAssetType type, const SharedTexture& texture) {
    if (const auto index = static_cast<std::size_t>(type); index < _textures.size()) {
        _textures[index] = texture;
    }
}

SharedTexture GamesTabGame::GetAssetForType(GamesTabAssetType type) const {
    const auto index = static_cast<std::size_t>(type);
    // Null once the last holder has let the texture go, as the slot is only a weak pointer.
    return index < _textures.size() ? _textures[index].lock() : nullptr;
}

void GamesTabGame::SetScreenshotZipLoading(bool loading) {
    // The new value is stored before the event is raised, so handlers already read it; setting the
    // same value again raises nothing.
    if (std::exchange(_screenshotZipLoading, loading) != loading) {
        ScreenshotZipLoadingChanged.Raise(loading);
    }
}

GamesTabAssetType PictureOfGroup(GamesTabGroupType group) {
    using enum GamesTabAssetType;
    return std::array{Icon, Top, New, Icon, Updated}.at(static_cast<std::size_t>(group));
}

} // namespace quillora::subscription
