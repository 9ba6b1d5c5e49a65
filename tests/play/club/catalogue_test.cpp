#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/ui.hpp"
#include "engine/video/video_player.hpp"
#include "maker/base/debug/snapshots/game_snapshot_controller.hpp"
#include "maker/club/games/groups/base_game_view.hpp"
#include "maker/club/media/games_tab_assets.hpp"
#include "maker/club/media/media_paths.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "standins/stand_ins.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/maker_app.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace quillora::subscription {
namespace {

using drive::FindNode;
using drive::FindNodes;
using engine::Vec2;
using Names = std::vector<std::string>;

// Names are slash-separated paths, and "#n" picks the nth match counting from one, so Game#2 is
// the second card of the top row, Rocket Count.
constexpr const char* TOP_ROW = "TopGroup/Row/Content";
constexpr const char* PAGE = "MainView/Scroll/Content";
constexpr const char* ROCKET_CARD = "TopGroup/Row/Content/Game#2";

// Returns as soon as `shown` turns up, so the waits in the tests count from that moment and not
// from the tap.
void OpenTab(drive::Driver& driver, std::string_view button, std::string_view shown) {
    driver.Until(button);
    driver.Wait(1);
    driver.Tap(button);
    driver.Until(shown);
}

// The name must match a node, because the lookup result is dereferenced directly.
Vec2 Offset(std::string_view name) {
    return FindNode(name)->Get<engine::ui::RectTransform>()->AnchoredPosition();
}

// Inactive cards are skipped, so the result holds just the active ones, in the order the lookup
// yields them. The tests compare that order exactly.
Names TitlesIn(std::string_view name) {
    Names titles;
    for (const BaseGameView* card : FindNode(name)->GetAllInChildren<BaseGameView>()) {
        if (card->IsActiveAndEnabled()) {
            titles.push_back(card->Game()->title);
        }
    }
    return titles;
}

// Looks at the latest event of that name only, and there must be one. Each text is searched for
// with its quotes, so "Top" does not match "TopGroup", and "96" matches a string but not a bare
// number. A key matches as well as a value.
bool LastEventHas(std::string_view name, std::initializer_list<std::string_view> texts) {
    const std::string event = standins::StandIns::Get().analyticsService.Events(name).back().Dump();
    return std::ranges::all_of(texts, [&](auto text) { return event.find(fmt::format("\"{}\"", text)) != event.npos; });
}

TEST(ClubCatalogue, TheMainPageGlidesScrollsAndJumps) {
    drive::Driver driver;
    OpenTab(driver, "GamesButton", "TopGroup");
    EXPECT_EQ(TitlesIn("TopGroup"), (Names{"Berry Bakery", "Rocket Count", "Reef Friends", "Bounce Band"}));
    driver.Step();
    // The row starts 500 to the left and glides in: about half way after 0.85 seconds, and exactly
    // at rest a second later.
    EXPECT_NEAR(Offset(TOP_ROW).x, -500, 2);
    driver.Wait(0.85F);
    EXPECT_NEAR(Offset(TOP_ROW).x, -250, 25);
    driver.Wait(1);
    EXPECT_EQ(Offset(TOP_ROW).x, 0);

    // This drag goes 150 sideways and 400 vertically, so the page takes it and the row must not
    // move at all.
    driver.Drag(Vec2(600, 400), Vec2(450, 800), 0.5F);
    EXPECT_EQ(Offset(TOP_ROW).x, 0);
    EXPECT_GT(Offset(PAGE).y, 300);
    // Brings the page back to its start, so that the sideways drag below can show that the page
    // stays put.
    driver.Drag(Vec2(600, 1050), Vec2(600, 100), 0.3F);
    driver.Wait(2);
    // Now 400 sideways against 150 vertically: the row takes the drag and the page stays within
    // one unit of zero.
    driver.Drag(Vec2(900, 500), Vec2(500, 650), 0.5F);
    EXPECT_LT(Offset(TOP_ROW).x, -300);
    EXPECT_NEAR(Offset(PAGE).y, 0, 1);

    driver.Tap("TopShortcut");
    driver.Wait(0.6F);
    // The jump stops 40 units short of the group. With the group at -700, the page would rest at
    // 660.
    EXPECT_NEAR(Offset(PAGE).y, -Offset("TopGroup").y - 40, 0.1F);
    EXPECT_TRUE(LastEventHas("qcl_a", {"category_selected", "Top"}));
}

TEST(ClubCatalogue, AGamesPageFetchesItsScreenshotsAndLeadsToTheStore) {
    drive::Driver driver;
    OpenTab(driver, "GamesButton", "TopGroup");
    const std::string folder = SubscriptionAssets::GameScreenshotsPath();
    // A folder planted before the page opens. The check further down that 12_3 is the only folder
    // left proves that fetching the new set removes it.
    engine::Files::CreateFolder(folder + "/12_2");
    driver.Wait(2);
    driver.Tap(ROCKET_CARD);
    driver.Until("DetailsView");
    // Five placeholders stand in until the pictures arrive, though only four pictures come, so the
    // spare one has to go too.
    EXPECT_EQ(FindNodes("Waiting").size(), 5U);
    EXPECT_FALSE(FindNode("MainView"));
    driver.Wait(1);
    standins::Server& server = standins::StandIns::Get().server;
    EXPECT_EQ(server.Received("/club/links").at(0).target, "/club/links?method=screenshots&file=12_3");
    EXPECT_EQ(FindNodes("Screenshot").size(), 4U);
    EXPECT_FALSE(FindNode("Waiting"));
    EXPECT_EQ(media_paths::FoldersIn(folder), Names{"12_3"});

    const auto centred = [](std::string_view slide) { return FindNode(slide)->Position().x; };
    const auto scales = [] {
        std::vector<float> all;
        for (int slide = 1; slide <= 4; ++slide) {
            all.push_back(FindNode(fmt::format("Slide#{}", slide))->LocalScale().x);
        }
        return all;
    };
    // The picture tapped is in focus at once and its neighbours smaller, with pooled pictures on a second opening.
    driver.Tap("Screenshot#2");
    EXPECT_EQ(scales(), (std::vector{0.8F, 1.0F, 0.8F, 0.8F}));
    driver.Tap("Carousel/Close");
    driver.Tap("Screenshot#3");
    EXPECT_EQ(scales(), (std::vector{0.8F, 0.8F, 1.0F, 0.8F}));
    const float middle = FindNode("SwipeArea")->Position().x;
    EXPECT_NEAR(centred("Slide#3"), middle, 0.1F);
    // A quick flick of 200 units moves on one slide. The glide is still more than 50 units off
    // after 0.25 seconds and has settled 0.3 seconds later.
    driver.Drag(Vec2(1200, 500), Vec2(1000, 500), 0.05F);
    driver.Wait(0.25F);
    EXPECT_GT(centred("Slide#4"), middle + 50);
    driver.Wait(0.3F);
    EXPECT_NEAR(centred("Slide#4"), middle, 0.1F);
    // A slow drag of 1400 units still goes back by one slide only, and that slide is already
    // centred when the drag ends.
    driver.Drag(Vec2(100, 500), Vec2(1500, 500), 1.5F);
    EXPECT_NEAR(centred("Slide#3"), middle, 0.1F);
    driver.Tap("Carousel/Close");

    driver.Tap("Download");
    driver.Wait(0.5F);
    EXPECT_TRUE(LastEventHas("qcl", {"clicked_download", "96"}));
    EXPECT_EQ(server.Received("/store/").at(0).path, "/store/com.quillora.app.rocket");
}

TEST(ClubCatalogue, TheMediaAreFetchedAgainAfterAResetOfTheSavedData) {
    const auto openRocket = [](drive::Driver& driver) {
        OpenTab(driver, "GamesButton", "TopGroup");
        driver.Wait(2);
        driver.Tap(ROCKET_CARD);
        driver.Wait(1.5F);
        EXPECT_EQ(FindNodes("Screenshot").size(), 4U);
    };
    // The earlier run has its own driver, which is gone before the second one is made. The reset
    // comes last in that run, after the media were fetched.
    test::InEarlierRun([&] {
        drive::Driver driver;
        openRocket(driver);
        debug::GameSnapshotController::ResetSavedData();
    });
    drive::Driver driver;
    openRocket(driver);
}

TEST(ClubCatalogue, ScreenshotsThatDoNotDecodeFreeTheirCardsButNotTheRow) {
    drive::Driver driver;
    OpenTab(driver, "GamesButton", "TopGroup");
    driver.Wait(2);
    driver.Tap(ROCKET_CARD);
    driver.Wait(1.5F);
    // Without this the loop below could run over an empty folder and the test would prove nothing.
    ASSERT_EQ(FindNodes("Screenshot").size(), 4U);
    const std::string folder = SubscriptionAssets::GameScreenshotsPath() + "/12_3";
    // The file names stay and only the contents are spoiled, so the second visit to the page meets
    // files that are present but are not pictures.
    for (const std::string& file : media_paths::FilesIn(folder)) {
        ASSERT_TRUE(engine::Files::Write(folder + "/" + file, "no picture"));
    }
    driver.Tap("Back");
    driver.Tap(ROCKET_CARD);
    driver.Wait(1);
    EXPECT_TRUE(FindNode("ScreenshotGroup"));
    EXPECT_TRUE(FindNodes("Screenshot").empty());
}

TEST(ClubCatalogue, ScreenshotsIgnoreTapsWhenTheSettingIsOff) {
    test::WriteSettings(
        R"({"stand_ins": {"club_config": {"settings": {"game_details_view_large_screenshots_enabled": false}}}})");
    drive::Driver driver;
    OpenTab(driver, "GamesButton", "TopGroup");
    driver.Wait(2);
    driver.Tap(ROCKET_CARD);
    driver.Wait(1.5F);
    driver.Tap("Screenshot#2");
    // The same tap opens the carousel in the screenshot test above, where this setting is not
    // overridden.
    EXPECT_FALSE(FindNode("Carousel"));
}

TEST(ClubCatalogue, SearchFindsAGameOrSaysThatThereIsNone) {
    drive::Driver driver;
    OpenTab(driver, "GamesButton", "TopGroup");
    driver.Wait(0.5F);
    driver.Tap("SearchButton");
    driver.Until("SearchView");
    // Typed text accumulates: "ro" gives no answer of either kind, "rock" finds Rocket Count
    // whatever the case, and "rock<b>" must be quoted back with its tag as plain text.
    driver.Type("ro");
    EXPECT_FALSE(FindNode("Results") || FindNode("NoResults"));
    driver.Type("ck");
    EXPECT_EQ(TitlesIn("Results"), Names{"Rocket Count"});
    driver.Type("<b>");
    EXPECT_EQ(drive::TextOf("NoResults"), "No games found for “rock<b>”");
    driver.Tap("Back");
    driver.Tap("SearchButton");
    driver.Until("SearchView");
    EXPECT_FALSE(FindNode("Results") || FindNode("NoResults"));
}

TEST(ClubCatalogue, AListAskedForTwiceShowsOnceAndOneAskedForInAClosedTabIsLetGoAtItsNextOpening) {
    drive::Driver driver;
    OpenTab(driver, "GamesButton", "TopGroup");
    driver.Wait(0.5F);
    // Raising the click directly allows two requests with no frame between them. The reference is
    // used again after the tab has closed and reopened, so the test relies on the button outliving
    // both.
    BasicButton& more = *FindNode("TopGroup/Head/More")->Get<BasicButton>();
    more.OnClick.Raise(more);
    more.OnClick.Raise(more);
    driver.Wait(1);
    // A list filled once per request would show twelve titles.
    EXPECT_EQ(TitlesIn("MoreView").size(), 6U);

    driver.Tap("Back");
    // No wait before the tab is switched, so the list is still being fetched when its tab closes.
    more.OnClick.Raise(more);
    driver.Tap("QuillJamButton");
    driver.Wait(1);
    // The wait goes on after the tab closes, and the list it fetched stays held by the hidden view.
    EXPECT_NE(SubscriptionAssets::GamesTab()->GetGameByID(18)->IconTexture(), nullptr);
    OpenTab(driver, "GamesButton", "TopGroup");
    EXPECT_FALSE(FindNode("MoreView"));
    // The next opening of the list lets go of what the hidden one held.
    more.OnClick.Raise(more);
    driver.Wait(1);
    // Here the list is closed before the tab is left. A null icon afterwards means that neither
    // this opening nor the abandoned one still holds it.
    driver.Tap("Back");
    driver.Tap("QuillJamButton");
    driver.Wait(1);
    EXPECT_EQ(SubscriptionAssets::GamesTab()->GetGameByID(18)->IconTexture(), nullptr);
}

TEST(ClubCatalogue, TheAppIsSilentWhileAnyVideoIsHeard) {
    standins::Server& server = standins::StandIns::Get().server;
    // Started ahead of the driver because the server's address goes into the settings below. In
    // that format string doubled braces print as single ones, and the lone pair takes the address.
    server.Start();
    test::WriteSettings(fmt::format(R"({{"stand_ins": {{"club_config": {{"quillclub_main_page": {{"landscape":
        {{"mid_banner": {{"mobile": {{"subscribed_asset": "{}"}}}}}}}}}}}}}})",
                                    server.Url("/club/banners/trailer_1.mp4")));
    drive::Driver driver;
    OpenTab(driver, "QuillClubButton", "TopContent/Slot/Video");
    const auto& player = *FindNode("TopContent/Slot/Video")->Get<engine::VideoPlayer>();
    driver.Wait(9);
    EXPECT_GT(player.PlayedTime(), 8.5);
    EXPECT_TRUE(FindNode("MiddleContent/Slot/Video")->Get<engine::VideoPlayer>()->IsMuted());
    EXPECT_TRUE(engine::Audio::IsListenerPaused());

    // The first tap mutes the only video that is heard, which gives the app its sound back, and
    // the second tap reverses both. Each result is read one step after the tap.
    driver.Tap("TopContent");
    driver.Step();
    EXPECT_TRUE(player.IsMuted() && !engine::Audio::IsListenerPaused());
    driver.Tap("TopContent");
    driver.Step();
    EXPECT_TRUE(engine::Audio::IsListenerPaused());
    driver.Tap("GamesButton");
    driver.Until("GamesTab");
    EXPECT_FALSE(engine::Audio::IsListenerPaused() || player.IsPlaying());
}

} // namespace

} // namespace quillora::subscription
