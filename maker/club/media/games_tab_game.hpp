#pragma once

#include <array>

#include "engine/core/event.hpp"
#include "engine/storage/record.hpp"
#include "maker/club/media/subscription_asset_loader.hpp"

namespace quillora::subscription {

/// A screenshot has no path of its own in the catalogue: screenshots come in an archive for each game.
enum class GamesTabAssetType { Icon, Top, New, Updated, Screenshot };
ENGINE_ENUM(GamesTabGroupType, All, Top, New, Recommended, Updated);

/// One game of the catalogue. Its pictures belong to the catalogue, and read as none while nobody holds them.
class GamesTabGame {
public:
    /// Within the catalogue.
    int id = 0;
    /// The maker's number for the app.
    int app_id = 0;
    std::string bundle_id;
    std::string title;
    std::string subtitle;
    std::string description;
    std::string store_url;
    // The four pictures' paths, from the catalogue's folder.
    std::string large_icon;
    std::string top_games_image;
    std::string new_games_image;
    std::string new_content_image;
    std::string new_content_title;
    std::string new_content_description_short;
    std::string new_content_description_long;
    std::string new_content_accent_color;
    std::vector<int> similar_games;

    ENGINE_RECORD(id, app_id, bundle_id, title, subtitle, description, store_url, large_icon, top_games_image,
                  new_games_image, new_content_image, new_content_title, new_content_description_short,
                  new_content_description_long, new_content_accent_color, similar_games)

    engine::Event<bool> ScreenshotZipLoadingChanged;

    /// One line for each text, then the number of similar games.
    std::string ToString() const;

    /// Empty for a screenshot.
    const std::string& GetAssetPathForType(GamesTabAssetType type) const;
    /// Sets nothing for a screenshot.
    void SetAssetForType(GamesTabAssetType type, const SharedTexture& texture);
    SharedTexture GetAssetForType(GamesTabAssetType type) const;
    SharedTexture IconTexture() const { return GetAssetForType(GamesTabAssetType::Icon); }
    SharedTexture TopGamesTexture() const { return GetAssetForType(GamesTabAssetType::Top); }
    SharedTexture NewGamesTexture() const { return GetAssetForType(GamesTabAssetType::New); }
    SharedTexture NewContentTexture() const { return GetAssetForType(GamesTabAssetType::Updated); }

    bool ScreenshotZipLoading() const { return _screenshotZipLoading; }
    void SetScreenshotZipLoading(bool loading);

private:
    std::array<std::weak_ptr<engine::Texture>, 4> _textures;
    bool _screenshotZipLoading = false;
};

/// Cards and fetches may outlast the catalogue that their game came from.
using SharedGame = std::shared_ptr<GamesTabGame>;
using GameList = std::vector<SharedGame>;

/// The picture that a group's cards show; the icon if they have no other.
GamesTabAssetType PictureOfGroup(GamesTabGroupType group);

} // namespace quillora::subscription
