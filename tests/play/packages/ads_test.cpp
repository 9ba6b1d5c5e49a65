/*
 * Checks when ads come up on the way out of the hub, what they do to sound and loading, and that
 * sound switches outlast a restart. The fixture writes the served settings before the app exists,
 * and the tests then compare which arrives first after a press, the ad or the next scene. Waits
 * are chosen around the ad delay in those settings, so the two must be changed together.
 */
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "tests/play/hub/hub_ui_fixture.hpp"
#include "tests/play/packages/console_fixture.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/listening.hpp"
#include "tests/support/maker_app.hpp"

namespace lumbrook::hub {
namespace {

constexpr float AUDIBLE = 0.001F;

/// As a base before the fixture, it is in place when the app starts.
struct ServedSettings {
    explicit ServedSettings(std::string_view members) {
        // Takes the inside of a JSON object without its braces: "first_ad_delay": 40 ends up as
        // {"settings": {"first_ad_delay": 40}} within app_config. Doubled braces are how fmt
        // writes single ones.
        test::WriteSettings(fmt::format(R"({{"stand_ins": {{"app_config": {{"settings": {{{}}}}}}}}})", members));
    }
};

class AdsInTheHub : ServedSettings, public HubUIFixture {
protected:
    explicit AdsInTheHub(std::string_view settings = R"("first_ad_delay": 40)") : ServedSettings(settings) {
        LeaveOnlyTutorials({});
        PlayerData().SetMapEnabled(true);
        Give(PombleType::PinkyHeart, 1);
    }

    /// Whether a press leads to an ad sooner than to the scene.
    bool AdComesBefore(const char* button, std::string_view scene) {
        _app.Tap(button);
        // Waiting for either outcome makes a press that leads nowhere fail here. Otherwise the
        // false returned below would look like a way without an ad.
        EXPECT_TRUE(_app.WaitUntil([scene] { return IsShown("AdScreen") || engine::Scenes::CurrentName() == scene; }));
        return IsShown("AdScreen");
    }
};

TEST_F(AdsInTheHub, TheWayToTheMapCarriesASilentAdOnceTheDelayHasPassed) {
    Play();
    // This visit falls within the delay of 40 seconds. The wait after the return to Home then
    // carries the app past it.
    EXPECT_FALSE(AdComesBefore("MapButton", "Map"));
    _app.Wait(2);
    _app.Load("Home");
    _app.Wait(40);
    // Shows that there is sound to begin with, without which the silence during the ad would prove
    // nothing.
    EXPECT_GT(test::Listen(1).Peak(), AUDIBLE);

    ASSERT_TRUE(AdComesBefore("MapButton", "Map"));
    _app.Wait(0.5F);
    EXPECT_LT(test::Listen(1).Peak(), AUDIBLE);
    _app.Tap("CloseAd");
    _app.Until("Map");
    _app.Wait(2);
    EXPECT_GT(test::Listen(1).Peak(), AUDIBLE);
}

TEST_F(AdsInTheHub, TheConsolesShortenedTimersBringATestAdThatHoldsTheLoad) {
    Play();
    quillora::DebugConsole::instance->Show();
    test::OpenTab(_app, "Stats");
    _app.Tap("ShortenTimers");
    EXPECT_EQ(drive::TextOf("ShortenTimers"), "Restore Timers");
    _app.Tap("ConsoleMenu");
    // Much less than the 40 seconds in the settings, so an ad after this wait is owed to the
    // shortened timers.
    _app.Wait(5.1F);
    _app.Tap("MapButton");
    _app.Until("TestAd");
    // Long enough for the map to have loaded if the ad were not holding it back.
    _app.Wait(10);
    EXPECT_EQ(engine::Scenes::CurrentName(), "Home");
    _app.Tap("CloseCompleted");
    _app.Until("Map");
    _app.Step(2);
    const engine::Json event = test::StandIns().analyticsService.Events("Monetization").at(0)["ep"];
    EXPECT_EQ(event["c"].AsString() + " / " + event["a"].AsString(), "Interstitial ads / HubEnd Home") << event.Dump();
}

TEST_F(AdsInTheHub, TheWayToTheClawGameNeverCarriesOne) {
    HubData().SetEnergy(3);
    Play();
    _app.Wait(40);
    // An ad could be shown at this moment, so its absence on the next line is due to the way to
    // the claw game and not to the delay.
    ASSERT_TRUE(quillora::AdServices::CanShowAd(quillora::AdLocation::KEYWORD_BRANCH_START_END, true));
    EXPECT_FALSE(AdComesBefore("ClawButton", "ClawMinigame"));
}

struct AdsSwitchedOff : AdsInTheHub {
    // With no delay, the switch is the one setting here that holds ads back.
    AdsSwitchedOff() : AdsInTheHub(R"("first_ad_delay": 0, "ads_enabled": false)") {}
};

TEST_F(AdsSwitchedOff, PopupsOfferTheirPriceAndNoAdIsForced) {
    RewardsData().AddCapsulesToClawRewardsBox(std::vector{PombleType::Spark});
    PlayerData().SetCoins(15);
    Play();
    _app.Wait(10);
    Press("Capsule");
    EXPECT_FALSE(IsShown("WatchAd"));
    Press("Pay");
    // The price is 10, taken from the 15 coins given above.
    EXPECT_EQ(PlayerData().Coins(), 5);
    _app.Wait(3);
    EXPECT_FALSE(AdComesBefore("MapButton", "Map"));
}

TEST(SoundSwitches, ARestartStaysSilentFromItsFirstFrame) {
    using enum quillora::IndicatorType;
    // The switches are set in a run of their own, whose driver is gone before the next one starts,
    // so the silence must come from what was saved.
    test::InEarlierRun([] {
        drive::Driver driver;
        driver.Until("PlayButton");
        for (const auto type : {Music, Sounds}) {
            quillora::IndicatorManager::GetController(type).SetValue(false);
        }
    });
    drive::Driver driver;
    // Listens before waiting for any button, so that the start itself is covered.
    EXPECT_LT(test::Listen(8).Peak(), AUDIBLE);
    driver.Until("PlayButton");
    // Turning the music on again proves that the silence came from the switch and not from a lack
    // of sound.
    quillora::IndicatorManager::GetController(Music).SetValue(true);
    EXPECT_GT(test::Listen(2).Peak(), AUDIBLE);
}

} // namespace
} // namespace lumbrook::hub
