/*
 * Plays through changes of scene and checks what they leave behind: the current scene, the
 * reported pages and events, the camera and the saved data. Play goes from the start to a hub,
 * after which a test asks a SceneLoader for a scene, loads one through the driver or taps a tile
 * on the map. Reports is constructed right before the steps under test, so that earlier events
 * stay out of the comparison. The last tests cover playtime milestones, the houses on the map and
 * rewarded ads.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "game/foundation/loading/scene_loader.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/ui/popups/energy_ad_popup.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/popups/popups_manager_base.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/navigation.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/reports.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace lumbrook {
namespace {

using namespace engine;
using drive::Driver;
using drive::FindNode;
using quillora::SavedData;

// A failed ASSERT returns from this helper alone, so the calling test goes on after the failure is
// recorded.
void WaitForScene(Driver& driver, std::string_view scene) {
    ASSERT_TRUE(test::Reaches(driver, scene)) << scene;
}

// The hub depends on the save: a new one leads to Home, and one whose last run ended in the Yard
// leads there.
void Play(Driver& driver, std::string_view hub = "Home") {
    test::PressPlay(driver);
    WaitForScene(driver, hub);
}

float CameraX() {
    return Camera::Main()->GetNode().Position().x;
}

TEST(SceneChanges, TheCoverTakes68FramesAndASecondRequestIsIgnored) {
    Driver driver;
    Play(driver);
    const test::Reports reports;
    SceneLoader loader(Scene::Home);
    int frames = 0;
    bool isCovered = false;
    loader.LoadingScreenShown.Subscribe(loader, [&] { isCovered = true; });
    loader.LoadScene(Scene::Map, true);
    // Comes while the first request is under way and must be dropped; otherwise the game would end
    // up in Beach or report a second page.
    loader.LoadScene(Scene::Beach, true);
    // The count goes up after each step, so a cover completed in the 68th step gives 68. The limit
    // of 100 ends the loop if the cover never comes.
    for (; !isCovered && frames < 100; ++frames) {
        driver.Step();
    }
    EXPECT_EQ(frames, 68);
    WaitForScene(driver, "Map");
    EXPECT_EQ(reports.pages, test::Lines{"Home"});
}

TEST(SceneChanges, AForcedAdHoldsTheLoadBackOnlyWhereItIsAllowed) {
    test::WriteSettings(R"({"stand_ins": {"app_config": {"settings": {"first_ad_delay": 1}}}})");
    Driver driver;
    Play(driver);
    // Goes past the one-second delay set above, so that an ad is due. The direct load below does
    // not allow one and has to reach the Map without it.
    driver.Wait(3);
    const test::Reports reports;
    SceneLoader loader(Scene::Home);
    loader.LoadScene(Scene::Map, false);
    WaitForScene(driver, "Map");

    driver.Wait(1);
    driver.Tap("YardTile");
    driver.Until("Done");
    // The ad has run to its end but is still open, and the load waits until it is closed.
    EXPECT_EQ(Scenes::CurrentName(), "Map");
    driver.Tap("CloseAd");
    WaitForScene(driver, "Yard");
    EXPECT_EQ(std::ranges::count(reports.events, "Monetization|Interstitial ads|MapEnd Home|00:00:00|-"), 1);
}

TEST(SceneChanges, TheMapLeadsToTheYardWhichIsWhereTheNextRunBegins) {
    test::InEarlierRun([] {
        Driver driver;
        Play(driver);
        driver.Load("Map");
        driver.Until("Hint", 2);
        EXPECT_FLOAT_EQ(CameraX(), FindNode("YardTile")->Position().x);

        const test::Reports reports;
        // A drag of 31 pixels that starts and ends over a tile must not count as a tap on it.
        driver.Drag(Vec2(960, 540), Vec2(991, 540), 0.2f);
        driver.Wait(2);
        EXPECT_EQ(Scenes::CurrentName(), "Map");
        driver.Drag(Vec2(100, 1000), Vec2(1900, 1000), 0.3f);
        // The camera stops where the left edge of its view meets -14. Half the view is size times
        // aspect: a size of 5 at 16:9 gives about 8.89, so the camera would stand at -5.11.
        EXPECT_NEAR(CameraX(), -14 + Camera::Main()->OrthographicSize() * Camera::Main()->Aspect(), 1e-3f);

        driver.Tap(Vec2(1880, 540));
        WaitForScene(driver, "Yard");
        EXPECT_EQ(reports.pages, test::Lines{"Map"});
    });
    Driver driver;
    Play(driver, "Yard");
    EXPECT_EQ(SavedData::GetJSON("CompletedMapTutorials"), R"({"CompletedTutorials":[0]})");
}

TEST(SceneChanges, AMapTapOnHomeLocksTheOtherTilesAndKeepsTheFirstUseLesson) {
    Driver driver;
    Play(driver);
    driver.Load("Map");
    driver.Until("Hint", 2);
    driver.Drag(Vec2(100, 1000), Vec2(1900, 1000), 0.3f);
    driver.Wait(0.5f);
    // Asked for after the drag has settled, because the place of the tile on the screen moves with
    // the camera.
    const Vec3 home = Camera::Main()->WorldToScreen(FindNode("HomeTile")->Position());

    const test::Reports reports;
    driver.Tap(Vec2(home.x, 540));
    // The same spot leads to the Yard in the test above. Here the tap on Home came first, so it
    // must do nothing.
    driver.Tap(Vec2(1880, 540));
    WaitForScene(driver, "Home");
    EXPECT_EQ(reports.pages, test::Lines{"Map"});
    EXPECT_EQ(SavedData::GetJSON("CompletedMapTutorials"), "");
}

TEST(SceneChanges, SwitchedOffSoundsStayOffWhileTheMusicGoesOn) {
    Driver driver;
    driver.Until("PlayButton");
    quillora::IndicatorManager::GetController(quillora::IndicatorType::Sounds).SetValue(false);
    Play(driver);
    driver.Wait(2);
    for (const MixerGroup group : {MixerGroup::SFX, MixerGroup::UI, MixerGroup::Ambient}) {
        EXPECT_LE(SoundManager::Instance()->MixerLevel(group), -80);
    }
    EXPECT_EQ(SoundManager::Instance()->MixerLevel(MixerGroup::Music), 0);
}

TEST(Playtime, EachMilestoneIsSentOncePerInstall) {
    const auto milestones = [](const test::Reports& reports) {
        test::Lines found;
        std::ranges::copy_if(reports.events, std::back_inserter(found),
                             [](const std::string& event) { return event.starts_with("Gameplay|Total playtime"); });
        return found;
    };
    test::InEarlierRun([&] {
        Driver driver;
        driver.Wait(30);
        EXPECT_EQ(SavedData::GetInt("Tracked GameplayTotal playtime00:00:00"), 1);
        const test::Reports reports;
        driver.Wait(2);
        EXPECT_EQ(milestones(reports), test::Lines{"Gameplay|Total playtime|00:00:30|0|0"});
    });
    Driver driver;
    const test::Reports reports;
    // Playtime adds up over the runs: 32 seconds before and 31 now make 63, which passes the
    // one-minute mark. The mark at 30 seconds is not sent again, although this run passes it too.
    driver.Wait(31);
    EXPECT_EQ(milestones(reports), test::Lines{"Gameplay|Total playtime|00:01:00|0|0"});
}

TEST(MapScene, AHousePicturesOnlyTheSpotsThatAreBought) {
    Driver driver;
    Play(driver);
    // The hub keeps a record of every spot of its row, bought or not.
    const auto spots = SavedDataManager::Instance().SpecificCharsDataManager(HubAreaType::Home).CapsuleSpots();
    const auto bought = std::ranges::count_if(
        spots, [](const CapsuleSpotData& spot) { return spot.CapsuleSpotState() != CapsuleSpotState::Locked; });
    // If every spot were bought, counting all the records would give the same picture and the test
    // could not tell the difference.
    ASSERT_GT(std::ssize(spots), bought);
    driver.Load("Map");
    const auto house = [](std::string_view tile) {
        return FindNode(tile)->FindDeep("House")->Get<SpriteRenderer>()->GetSprite().Name();
    };
    EXPECT_EQ(house("HomeTile"), fmt::format("map/Home_house{}", bought));
    // Never visited: no records at all.
    EXPECT_EQ(house("YardTile"), "map/Yard_house1");
}

TEST(RewardedAds, OnlyAnAdThatIsWatchedOutRewardsAndClosesItsPopup) {
    Driver driver;
    Play(driver);
    driver.Load("Map");
    Node& root = Scenes::Root();
    auto& popups = root.Add<PopupsManagerBase>(
        std::vector<PopupBase*>{&BuildEnergyAdPopup(kit::AddInterfaceCanvas(root, *Camera::Main()).canvas)});
    popups.Init(ProductChecker());
    // Stands in for the game as the receiver of the reward event and counts how often it comes.
    struct RewardCounter : Component {
        int rewards = 0;
        void Count(UIElement) { ++rewards; }
    };
    auto& counter = root.Add<RewardCounter>();
    const int& rewards = counter.rewards;
    popups.AddEventToAdPopups(&counter, &RewardCounter::Count);
    ASSERT_TRUE(popups.TryOpenPopup(UIElement::EnergyAdPopup));

    // The order matters: the ad closed early gives no reward and leaves the popup open, so the
    // second round can tap WatchAd again. The ad watched to its end closes the popup.
    for (const bool watchesOut : {false, true}) {
        driver.Wait(3);
        driver.Tap("WatchAd");
        driver.Until(watchesOut ? "Done" : "CloseAd");
        driver.Wait(0.5f);
        driver.Tap("CloseAd");
        driver.Wait(2);
        ASSERT_EQ(FindNode("AdScreen"), nullptr);
        EXPECT_EQ(rewards, watchesOut ? 1 : 0);
        EXPECT_EQ(popups.IsAnyPopupOpen(), !watchesOut);
    }
}

} // namespace
} // namespace lumbrook
