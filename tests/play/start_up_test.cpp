/*
 * Starts the app under chosen settings and checks what comes of them. The first test only builds
 * the program and expects a std::runtime_error; the others run it through a Driver, then read the
 * log or touch the screen. Settings have to be written before the driver is made, as the app
 * starts with it.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/program.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/deep_links/deep_linking_manager.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/logs.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace {

using test::WriteSettings;

TEST(StartUp, UnusableSettingsStopTheGameBeforeItTouchesASave) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"base\": {\"shared_storage\": {\"salt\": \"hush\n", "line 2"},
        {R"({"base": {"app_version": 2}})", "base.app_version has a value of the wrong kind"},
        {R"({"base": {"app_version": "1.x"}})", "base.app_version must be"},
        {R"({"base": {"bundel_id": "a"}})", "there is no setting base.bundel_id"},
        {R"({"base": {"shared_storage": {"init_vector": "hush"}}})", "16 bytes"},
    };
    for (const auto& [text, reason] : cases) {
        WriteSettings(text);
        try {
            app::MakeProgram();
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            // The message must give the reason without repeating the value: two of the texts hold
            // "hush" as a salt or a vector, and the error may not quote it.
            EXPECT_TRUE(engine::Contains(error.what(), reason) && !engine::Contains(error.what(), "hush"))
                << error.what();
        }
    }
    // Looked at after the loop, so none of the five failed starts may have created the data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(engine::paths::Data()));
}

TEST(StartUp, TheSettingsAndTheLaunchLinkReachThePackages) {
    WriteSettings(R"({"base": {"bundle_id": "air.com.corvane.toy"}, "stand_ins": {"server_faults": {"/": "Fail"}}})");
    drive::Driver driver({.launchLink = "lumbrook://deeplink/Game"});
    driver.Step(5);
    EXPECT_TRUE(test::WasLogged("Bundle ID: com.corvane.toy,"));
    EXPECT_TRUE(test::WasLogged("Config loaded from: embedded"));
    // The launch link comes in again, differing only in the case of one letter, and the two
    // together must log a single opening.
    quillora::DeepLinkingManager::instance->OnDeepLinkActivated("lumbrook://deeplink/game");
    EXPECT_EQ(test::CountLogged("Opened from deep link"), 1);
}

TEST(StartUp, AFingerCanWatchARewardedAdToItsEnd) {
    using quillora::AdServices;
    constexpr auto PLACE = quillora::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    drive::Driver driver;
    ASSERT_TRUE(driver.WaitUntil([&] { return AdServices::CanShowAd(PLACE, true); }));
    int rewards = 0;
    // Adding the bool counts completed calls only, so the final 1 rules out an ad reported as
    // skipped (0) and a reward paid twice (2).
    ASSERT_TRUE(AdServices::ShowAd(PLACE, [&](bool completed) { rewards += completed; }));
    driver.Until("AdScreen");
    driver.Wait(1.5F);
    EXPECT_EQ(drive::TextOf("Countdown"), "5");
    driver.Until("Countdown/Done");
    driver.Tap("CloseAd");
    driver.Wait(1);
    EXPECT_FALSE(drive::FindNode("AdScreen"));
    EXPECT_EQ(rewards, 1);
}

} // namespace
