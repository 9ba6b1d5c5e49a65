/*
 * Serves the club's pictures, archives and store pages from the content folder, and describes
 * where they are. ClubMediaMembers gives the configuration with the addresses, and
 * AddClubMediaRoutes answers them, so both build on the same path constants and name helpers.
 * Versions from the catalogue are part of the file names, which gives a client new addresses when
 * a version is raised. The files on disk carry no version, and the archives are packed for each
 * request.
 */
#include "standins/club/club_media.hpp"

#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/record.hpp"
#include "engine/storage/zip.hpp"
#include "maker/club/media/media_paths.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "standins/server/base_routes.hpp"

namespace standins {
namespace {

namespace media_paths = quillora::subscription::media_paths;
using engine::Json;

constexpr const char* CATALOGUE = "/club/catalogue/";
constexpr const char* BANNERS = "/club/banners/";
constexpr const char* LINK_GENERATOR = "/club/links";
constexpr const char* SCREENSHOTS = "/club/screenshots/";
constexpr const char* STORE = "/store/";
constexpr const char* JAM = "/jam/";
// Only reported to the client; ScreenshotArchive does not check how old a link is.
constexpr int LINK_SECONDS = 3600;

Json Catalogue() {
    return engine::LoadContentJson("web/club/catalogue.json");
}

std::string MediaPath(std::string_view name) {
    return engine::paths::Content(fmt::format("web/club/media/{}", name));
}

/// A game's pictures are named after the end of its bundle id.
std::string NameOf(const Json& game) {
    // For "a.b.farm" this gives "farm". Without a dot, rfind returns npos, adding 1 wraps it to 0,
    // and the whole id is the name.
    const std::string bundle = game["bundle_id"].AsString();
    return bundle.substr(bundle.rfind('.') + 1);
}

// Game 12 at screenshots version 3 gives "12_3". The configuration lists these names and
// ScreenshotArchive compares the path with them, so both must call this function.
std::string ScreenshotArchiveOf(const Json& game, const Json& catalogue) {
    return fmt::format("{}_{}", game["id"].AsInt(), catalogue["screenshots_version"].AsInt());
}

Reply NotFound() {
    return {.status = 404};
}

Reply Archive(const std::vector<engine::ZipFile>& files) {
    return {.contentType = "application/zip", .body = engine::ZipInMemory(files)};
}

/// It is packed when asked for, as the store links in it hold this server's address.
Reply CatalogueArchive(const Server& server) {
    Json catalogue = Catalogue();
    Json apps = Json::Array();
    std::vector<engine::ZipFile> files;
    // Each game is copied, changed and pushed to a new array, which then replaces the old one in
    // the catalogue.
    for (Json game : catalogue["apps"].Items()) {
        game.Set("store_url", server.Url(STORE + game["bundle_id"].AsString()));
        for (const auto& [field, kind] :
             {std::pair("large_icon", "icon"), std::pair("top_games_image", "top"), std::pair("new_games_image", "new"),
              std::pair("new_content_image", "news")}) {
            const std::string name = fmt::format("{}_{}.jpg", NameOf(game), kind);
            // A picture that is not on disk is left out of the archive, and its field keeps what
            // the catalogue says. Otherwise the field is set to the name inside the archive, such
            // as "images/farm_icon.jpg".
            if (std::optional<std::string> bytes = engine::Files::Read(MediaPath(name))) {
                game.Set(field, files.emplace_back(engine::ZipFile{"images/" + name, std::move(*bytes)}).name);
            }
        }
        apps.Push(game);
    }
    catalogue.Set("apps", apps);
    files.push_back({"config.json", catalogue.Dump()});
    return Archive(files);
}

Reply ScreenshotArchive(const Request& request) {
    const Json catalogue = Catalogue();
    std::vector<engine::ZipFile> files;
    for (const Json& game : catalogue["apps"].Items()) {
        // The path must match in full, so a request with an outdated version finds no game and
        // ends as 404, as does a game without screenshots.
        if (request.path != SCREENSHOTS + ScreenshotArchiveOf(game, catalogue)) {
            continue;
        }
        for (const std::string& name : media_paths::FilesIn(MediaPath(""))) {
            // The underscores around "shot" keep apart games whose names begin alike: "farm_shot_"
            // does not match "farmyard_shot_1.jpg".
            if (name.starts_with(NameOf(game) + "_shot_")) {
                files.push_back({name, engine::Files::Read(MediaPath(name)).value_or("")});
            }
        }
    }
    return files.empty() ? NotFound() : Archive(files);
}

Reply ScreenshotLink(const Server& server, const Request& request) {
    // For any other method, success is false, though the reply still carries a link. The file is
    // one of the names from screenshot_files, and it is escaped because it becomes part of a path.
    return Reply::Json(Json::Object({{"success", request.Param("method") == "screenshots"},
                                     {"url", server.Url(SCREENSHOTS + engine::EscapeUrlData(request.Param("file")))},
                                     {"duration", LINK_SECONDS}}));
}

/// Any version of a name gives the one baked file.
Reply Banner(const Request& request) {
    const std::string name = quillora::subscription::SubscriptionAssets::GetFileNameFromLink(request.path);
    // Cuts the version off and puts the extension back: "top_portrait_tablet_7.jpg" becomes
    // "top_portrait_tablet" plus ".jpg". The second substr starts where the name without its
    // extension ends, so it keeps the dot.
    const std::string baked = name.substr(0, name.rfind('_')) + name.substr(media_paths::WithoutExtension(name).size());
    std::optional<std::string> bytes = engine::Files::Read(MediaPath(baked));
    return bytes ? Reply{.contentType = "application/octet-stream", .body = std::move(*bytes)} : NotFound();
}

Reply StorePage(const Request& request) {
    const Json catalogue = Catalogue();
    for (const Json& game : catalogue["apps"].Items()) {
        // Matches the store_url that CatalogueArchive wrote for the game.
        if (request.path == STORE + game["bundle_id"].AsString()) {
            return Reply::Html(fmt::format("<title>{0}</title><h1>{0}</h1><h2>{1}</h2><p>{2}</p>"
                                           "<p>On a phone, this is the game's page in the app store.</p>",
                                           game["title"].AsString(), game["subtitle"].AsString(),
                                           game["description"].AsString()));
        }
    }
    return NotFound();
}

// Gives three slots with two sizes each, so six banners for an orientation. The names follow the
// pattern that Banner takes apart, with the version as the last part.
Json BannersFor(const Server& server, std::string_view orientation, int version) {
    Json banners = Json::Object();
    for (const std::string_view slot : {"top", "mid", "benefits"}) {
        Json& sizes = banners.Set(fmt::format("{}_banner", slot), Json::Object());
        for (const std::string_view size : {"mobile", "tablet"}) {
            const std::string picture = fmt::format("{}{}_{}_{}_{}.jpg", BANNERS, slot, orientation, size, version);
            Json& banner = sizes.Set(size, Json::Object({{"default_asset", server.Url(picture)},
                                                         {"default_type", "image"},
                                                         {"default_url", slot == "mid" ? server.Url(JAM) : ""}}));
            // Subscribers see a video in the top slot. The trailer is the same for both sizes and
            // orientations, and Banner serves it from "trailer.mp4".
            if (slot == "top") {
                banner.Set("subscribed_asset", server.Url(fmt::format("{}trailer_{}.mp4", BANNERS, version)));
                banner.Set("subscribed_type", "video");
            }
        }
    }
    return banners;
}

} // namespace

void AddClubMediaRoutes(Server& server) {
    // The name after the prefix is not looked at, so a link with an older version still gets the
    // current archive. The handlers that capture the server read its address when a request comes
    // in.
    server.Route(CATALOGUE, [&server](const Request&) { return CatalogueArchive(server); });
    server.Route(LINK_GENERATOR, [&server](const Request& request) { return ScreenshotLink(server, request); });
    server.Route(SCREENSHOTS, ScreenshotArchive);
    server.Route(BANNERS, Banner);
    server.Route(STORE, StorePage);
    AddPageRoute(server, JAM, "club/jam.html");
}

// Reads the catalogue once, so that the banners, the archive name and the screenshot names in one
// configuration agree on their versions.
Json ClubMediaMembers(const Server& server) {
    const Json catalogue = Catalogue();
    const int version = catalogue["version"].AsInt();
    Json screenshots = Json::Array();
    for (const Json& game : catalogue["apps"].Items()) {
        screenshots.Push(ScreenshotArchiveOf(game, catalogue));
    }
    return Json::Object(
        {{"media_files",
          Json::Object({{"app_assets", server.Url(fmt::format("{}app_assets_{}.zip", CATALOGUE, version))}})},
         {"quillclub_main_page", Json::Object({{"landscape", BannersFor(server, "landscape", version)},
                                               {"portrait", BannersFor(server, "portrait", version)}})},
         {"R2_url_endpoint", server.Url(LINK_GENERATOR)},
         {"screenshot_files", screenshots},
         {"settings", Json::Object({{"quilljam_enabled", true}})}});
}

} // namespace standins
