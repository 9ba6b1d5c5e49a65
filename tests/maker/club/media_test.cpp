#include <gtest/gtest.h>

#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/zip.hpp"
#include "maker/club/config/subscription_data.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/media/game_screenshot_assets.hpp"
#include "maker/club/media/games_tab_assets.hpp"
#include "maker/club/media/media_paths.hpp"
#include "maker/club/media/quill_club_tab_assets.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "standins/server/server.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"
#include "tests/support/saved_files.hpp"

namespace quillora::subscription {
namespace {

using engine::Files;
using Assets = SubscriptionAssets;
using Names = std::vector<std::string>;
using namespace media_paths;

std::string Picture() {
    return Files::Read(engine::paths::Content("web/club/media/rocket_icon.jpg")).value();
}

// Doubled braces are fmt's way to write a single one, so "Stored" gives {"apps": [{"id": 1,
// "title": "Stored"}]}. The title goes in unescaped and must hold no quote or backslash.
std::string CatalogueOf(std::string_view title) {
    return fmt::format(R"({{"apps": [{{"id": 1, "title": "{}"}}]}})", title);
}

Names Titles(const GameList& games) {
    Names titles;
    std::ranges::transform(games, std::back_inserter(titles), &GamesTabGame::title);
    return titles;
}

class ClubMedia : public testing::Test {
protected:
    ClubMedia() {
        server.Start();
        Assets::AutoInit();
    }

    void Serve(const std::string& path, std::string body, int status = 200) {
        // Captures by value, because the handler runs in later requests, after the parameters of
        // this call are gone.
        server.Route(path, [=](const standins::Request&) { return standins::Reply{.status = status, .body = body}; });
    }

    // Steps a fixed half second and checks nothing itself: some callers pass a link that must
    // cause no download, and then there is no end to wait for.
    void ApplyArchive(const std::string& path) {
        Assets::Init({.media_files = {server.Url(path)}});
        test::StepSeconds(0.5F);
    }

    // A failed ASSERT_TRUE in here returns only from this helper, so the calling test still goes
    // on to its own checks.
    void ApplyBanners(const std::string& top, const std::string& mid, const std::string& benefits) {
        QuillClubTabAssets tab;
        tab.landscape.top_banner.mobile.default_asset = server.Url(top);
        tab.landscape.mid_banner.mobile.subscribed_asset = server.Url(mid);
        tab.landscape.benefits_banner.mobile.default_asset = server.Url(benefits);
        Assets::Init({.quillclub_main_page = engine::ToJson(tab)});
        ASSERT_TRUE(test::StepUntil([] { return !Assets::QuillClubTab()->Loading(); }));
    }

    standins::Server server;
};

TEST(MediaNames, CarryTheirVersion) {
    // The version is the number after the last underscore, without its leading zeros:
    // "media_-1_4.zip" gives 4, not -1. A name without such a number gives -1.
    for (const auto& [name, version] : {std::pair("app_assets_12.zip", 12), std::pair("media_-1_4.zip", 4),
                                        std::pair("a/9/media_007.zip", 7), std::pair("assets.zip", -1)}) {
        EXPECT_EQ(Assets::GetFileVersion(name), version) << name;
    }
    // The query holds a slash of its own, so it has to be cut off before the last slash is looked
    // for; otherwise the name would start inside "a/b".
    EXPECT_EQ(Assets::GetFileNameFromLink("https://host/a/top%20left_3.png?sign=a/b#c"), "top left_3.png");

    // The folders that a reset of the saved data leaves behind are no stored version.
    const std::string folder = Assets::GamesPath();
    Files::CreateFolder(folder + "/media_9/images");
    EXPECT_EQ(Assets::GetHighestLocalDirectoryVersion(folder), NOTHING_STORED);
    // A file of no bytes is enough to make a folder count, so 4 is found although the empty
    // media_9 has the higher number.
    test::WriteFile(folder + "/media_4/images/a.png", "");
    EXPECT_EQ(Assets::GetHighestLocalDirectoryVersion(folder), 4);
}

TEST(MediaNames, GamesAndAnswersHaveTheirTextForms) {
    GamesTabGame game;
    game.title = "Puzzle";
    game.store_url = "s";
    game.new_content_accent_color = "#fff";
    game.similar_games = {2, 3};
    EXPECT_EQ(game.ToString(), "title: Puzzle\nsubtitle: \ndescription: \nstore_url: s\nlarge_icon: \n"
                               "top_games_image: \nnew_games_image: \nnew_content_image: \nnew_content_title: \n"
                               "new_content_description_short: \nnew_content_description_long: \n"
                               "new_content_accent_color: #fff\nsimilar_games: 2");
    EXPECT_EQ((GameZipGETResponse{.success = true, .url = "u", .duration = 60}).ToString(),
              "Success: True, URL: u, Duration: 60");
}

TEST_F(ClubMedia, OnlyANewerArchiveIsFetchedAndItReplacesTheStoredOne) {
    test::WriteFile(Assets::GamesPath() + "/app_assets_12/config.json", CatalogueOf("Stored"));
    // If this empty folder counted as version 20, the archive with version 13 below would look old
    // and would not be fetched.
    Files::CreateFolder(Assets::GamesPath() + "/app_assets_20");
    Serve("/", engine::ZipInMemory({{"config.json", CatalogueOf("Fetched")}}));

    ApplyArchive("/app_assets_12.zip");
    EXPECT_EQ(Assets::GamesTab()->GetGameByID(1)->title, "Stored");
    EXPECT_TRUE(server.Received().empty());

    // The same link is given twice with no frame between, yet the server must see one request.
    Assets::Init({.media_files = {server.Url("/app_assets_13.zip")}});
    ApplyArchive("/app_assets_13.zip");
    EXPECT_EQ(server.Received().size(), 1U);
    EXPECT_EQ(Assets::GamesTab()->GetGameByID(1)->title, "Fetched");
    EXPECT_EQ(FoldersIn(Assets::GamesPath()), Names{"app_assets_13"});
}

TEST_F(ClubMedia, ABadArchiveLeavesTheStoreAsItWas) {
    test::ExpectError("Failed unzipping");
    test::WriteFile(Assets::GamesPath() + "/app_assets_1/config.json", CatalogueOf("Stored"));
    Serve("/app_assets_2.zip", "no archive");
    // The second archive has a good catalogue before the entry that points out of its folder.
    // Nothing of it may be stored, not even the part that was fine.
    Serve("/app_assets_3.zip", engine::ZipInMemory({{"config.json", CatalogueOf("Half")}, {"../escaped", "x"}}));
    for (const char* path : {"/app_assets_2.zip", "/app_assets_3.zip"}) {
        ApplyArchive(path);
        EXPECT_EQ(Assets::GamesTab(), nullptr);
        EXPECT_EQ(FoldersIn(Assets::GamesPath()), Names{"app_assets_1"});
    }
    // Without its ".zip" this name is "..", which as a folder would be the parent of the games
    // folder. It is turned down before any request, so the count stays at the 2 from the loop.
    ApplyArchive("/...zip");
    EXPECT_EQ(server.Received().size(), 2U);
    EXPECT_EQ(FoldersIn(Assets::GamesPath() + "/.."), (Names{"games", "quillclub", "screenshots"}));
    EXPECT_TRUE(FilesIn(Assets::GamesPath() + "/..").empty());
}

TEST_F(ClubMedia, KeepsTheNewestCopyOfEachBannerAndNothingElse) {
    for (const char* name : {"top_2.png", "mid_4.png", "other_1.png"}) {
        test::WriteFile(Assets::QuillclubPath() + "/" + name, Picture());
    }
    Serve("/", Picture());
    // top_3 is fetched and replaces top_2; mid_3 is older than the stored mid_4, which stays; no
    // banner names other_1, so it goes. The last name decodes to a path outside the folder and is
    // not requested, which leaves one request.
    ApplyBanners("/top_3.png", "/mid_3.png", "/..%2Fescaped_1.png");
    EXPECT_EQ(FilesIn(Assets::QuillclubPath()), (Names{"mid_4.png", "top_3.png"}));
    EXPECT_EQ(server.Received().size(), 1U);
    EXPECT_NE(Assets::QuillClubTab()->MidBanner().GetImage(), nullptr);
    EXPECT_EQ(Assets::QuillClubTab()->BenefitsBanner().GetImage(), nullptr);

    test::ExpectError("404");
    Serve("/", "gone", 404);
    // top_3 is no longer named and goes, although its successor top_5 could not be fetched. The
    // body of the 404 reply is not stored as a picture.
    ApplyBanners("/top_5.png", "/mid_3.png", "/mid_3.png");
    EXPECT_EQ(FilesIn(Assets::QuillclubPath()), Names{"mid_4.png"});
}

TEST_F(ClubMedia, APictureLivesWhileAnyPageHoldsItAndEveryHolderGetsIt) {
    const std::string root = Assets::GamesPath() + "/app_assets_1";
    test::WriteFile(root + "/icon.jpg", Picture());
    test::WriteFile(Assets::GamesPath() + "/outside.jpg", Picture());
    // Game 1 is on the main page, game 2 only in the search view, and both use the same icon file.
    // The icon of game 3 exists on disk, but outside the root, so it must stay without a texture.
    const auto assets = GamesTabAssets::ManualConstructor(root, R"({"top_games_short": [1], "apps": [
        {"id": 1, "large_icon": "icon.jpg", "top_games_image": "icon.jpg"}, {"id": 2, "large_icon": "icon.jpg"},
        {"id": 3, "large_icon": "../outside.jpg"}]})",
                                                          {});
    const auto loaded = [&] { return test::StepUntil([&] { return !assets->IsLoading(); }); };

    engine::StartAsync(assets->LoadMainPageAssets());
    ASSERT_TRUE(loaded());
    engine::StartAsync(assets->LoadSearchViewGameAssets());
    ASSERT_TRUE(loaded());
    EXPECT_NE(assets->GetGameByID(1)->TopGamesTexture(), nullptr);
    EXPECT_EQ(assets->GetGameByID(3)->IconTexture(), nullptr);

    // The search view still holds the shared icon here, so it outlives the main page and goes with
    // the second unload.
    assets->UnloadMainPageAssets();
    EXPECT_NE(assets->GetGameByID(2)->IconTexture(), nullptr);
    assets->UnloadSearchViewGameAssets();
    EXPECT_EQ(assets->GetGameByID(2)->IconTexture(), nullptr);

    // Unloaded while the load is still running: the load may finish, but its pictures must not
    // stay behind without a holder.
    engine::StartAsync(assets->LoadMainPageAssets());
    assets->UnloadMainPageAssets();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(assets->GetGameByID(1)->IconTexture(), nullptr);
}

TEST(GameSearch, RanksByScoreThenFeaturedThenLikeness) {
    const auto assets = GamesTabAssets::ManualConstructor("", R"({"top_games_full": [5], "apps": [
        {"id": 1, "title": "Woods", "subtitle": "A puzzle"}, {"id": 2, "title": "Puzzle Time Two"},
        {"id": 3, "title": "Puzzle B"}, {"id": 4, "title": "Puzzle A"}, {"id": 5, "title": "The Long Puzzle Road"},
        {"id": 6, "title": "Cakes"}]})",
                                                          {});
    // Case and the hyphen are ignored. Game 5 leads as it is featured; "Puzzle B" and "Puzzle A"
    // are equally alike and keep the catalogue's order; the longer title follows; a match in the
    // subtitle alone comes last; "Cakes" is left out.
    EXPECT_EQ(Titles(assets->GetSearchedGameResults("PUZ-zle")),
              (Names{"The Long Puzzle Road", "Puzzle B", "Puzzle A", "Puzzle Time Two", "Woods"}));
    // Having both words in the title outweighs being featured, and their order in the query does
    // not matter.
    EXPECT_EQ(Titles(assets->GetSearchedGameResults("time puzzle")).front(), "Puzzle Time Two");
    EXPECT_TRUE(assets->GetSearchedGameResults("Pu zl!").empty());
    // Agrees with an edit distance over UTF-16 units that minds the case: the emoji takes two
    // units, so 3 edits over a length of 4 give 1 - 3/4.
    EXPECT_FLOAT_EQ(GamesTabAssets::CalculateStringSimilarity("ab😀", "Ab"), 0.25F);
}

} // namespace

} // namespace quillora::subscription
