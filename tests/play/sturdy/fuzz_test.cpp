/*
 * Feeds seeded nonsense to the game at two depths. The first test hands mangled bytes straight to
 * the parsers, the archive extractor, the link handler and the text markup, and only asks that
 * they neither crash nor log an exception. The second keeps the documents well-formed but puts
 * awkward values in them, so that they get past the parsers and reach the game itself. Both start
 * from good samples that the app has mostly written itself, and Mutator spoils them.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/record.hpp"
#include "engine/ui/builders.hpp"
#include "game/claw/level/claw_saveable_items_data.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/deep_links/deep_linking_manager.hpp"
#include "maker/base/files/zip_utils.hpp"
#include "maker/club/config/subscription_data.hpp"
#include "standins/server/base_routes.hpp"
#include "tests/play/setup.hpp"
#include "tests/play/sturdy/mutator.hpp"
#include "tests/play/sturdy/trial.hpp"
#include "tests/support/maker_app.hpp"

namespace sturdy {
namespace {

namespace fs = std::filesystem;
namespace paths = engine::paths;
using engine::Files;
using engine::Json;

constexpr const char* LEVEL_FILE = "ClawSaveableItemsData_Home_BinaryData";

int Rounds() {
    // With the default of 2, each reader in the first test gets 200 inputs, and the second test
    // starts the game twice on spoiled files.
    return Setting("POMBLES_FUZZ_ROUNDS", 2);
}

TEST(Sturdy, TheReadersOfOutsideInputTakeAnyBytes) {
    test::AllowError("");
    drive::Driver driver;
    // The samples below include files that the app saves, and one reader needs its deep link
    // manager, so the app has to be up first.
    driver.Until("PlayButton");
    const std::string archive = paths::Data("documents.zip");
    const std::string target = paths::Data("fuzz/inside");
    ASSERT_TRUE(quillora::ZipUtils::Zip(paths::Content("config"), archive, engine::ZipCompression::Optimal, true));
    auto& label =
        engine::ui::AddText(engine::ui::AddCanvas(engine::Scenes::Root()), {.size = {300, 200}, .minFontSize = 10});
    const Json level = engine::ToJson(lumbrook::claw::ClawSaveableItemsData{{{"Coin"}, {"Egg", 2}}, 2});

    // Pairs a good sample with the code that reads it. The results are dropped, since refusing an
    // input is as good as accepting it.
    const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
        {test::ReadSavedFile("app_config.json"),
         [](const auto& text) { engine::ParseRecord<quillora::AppConfigData>(text); }},
        {test::ReadSavedFile("games_data.json"),
         [](const auto& text) { quillora::subscription::SubscriptionData::Parse(text, {}); }},
        {level.DumpCbor(), [](const auto& bytes) { Json::ParseCbor(bytes); }},
        {Files::Read(archive).value(),
         [&](const auto& bytes) {
             std::istringstream stream(bytes);
             quillora::ZipUtils::Extract(stream, target);
         }},
        {"lumbrook://deeplink/Game?a=%41&b=2#c",
         [](const auto& link) { quillora::DeepLinkingManager::instance->OnDeepLinkActivated(link); }},
        {"<b>A\u00e9</b> <color=#ff0080>b\nc</color> <link=\"x\">d</link> <sprite=0> <size=20>e</size>",
         [&](const auto& markup) {
             label.SetText(markup);
             // Asking for the height makes the layout work through the markup as well.
             label.PreferredHeight();
         }}};
    // One mutator serves all readers in turn, so adding or moving a reader changes the inputs of
    // those after it, even under the same seed.
    Mutator mutator(Seed());
    for (const auto& [good, read] : readers) {
        ASSERT_FALSE(good.empty());
        for (int i = 0; i < Rounds() * 100; ++i) {
            // Starts from the good sample again each time, so the damage does not pile up until
            // nothing is recognised.
            read(mutator.Bytes(good));
        }
    }
    // Extraction goes to fuzz/inside, so fuzz may hold that one entry. A file that climbs out with
    // "../" lands beside it and makes the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(paths::Data("fuzz")), {}), 1)
        << "an archive wrote outside its folder";
    EXPECT_EQ(engine::Log::ExceptionCount(), 0);
}

/// Awkward values that get past the readers, and must not trouble the game either.
TEST(Sturdy, TheGameRunsOnAwkwardSavesLevelsAndConfigurations) {
    ASSERT_NO_FATAL_FAILURE(test::InEarlierRun([] {
        drive::Driver driver;
        LayOutSave(driver, Progress::Complete);
        VisitHubAndClaw(driver);
    }));
    // The documents are parsed into memory here, as the loop deletes the files they come from.
    const auto document = [](const char* name) { return Json::Parse(test::ReadSavedFile(name)).value(); };
    const Json save = document("saved_data.json");
    const Json appConfig = document("app_config.json");
    const Json clubConfig = document("games_data.json");
    const Json level = Json::ParseCbor(test::ReadSavedFile(LEVEL_FILE)).value();

    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // Gives every round its own seed, 1000 and 1001 for seed 1, so a round does not depend on
        // those before it.
        Mutator mutator(Seed() * 1000 + round);
        // A backup left from an earlier round could otherwise stand in for the spoiled save.
        fs::remove_all(paths::Data());
        test::WriteSavedFile("saved_data.json", mutator.Values(save, 0.1F).Dump());
        test::WriteSavedFile("app_config.json", mutator.Values(appConfig, 0.03F).Dump());
        test::WriteSavedFile("games_data.json", mutator.Values(clubConfig, 0.1F).Dump());
        // The level is kept as CBOR, unlike the three JSON documents above.
        test::WriteSavedFile(LEVEL_FILE, mutator.Values(level, 0.02F).DumpCbor());
        ASSERT_NO_FATAL_FAILURE(test::InEarlierRun([] {
            test::AllowError("");
            // Offline, the cached documents are used, and the spoiled addresses in them lead nowhere.
            engine::Http::SetReachable(false);
            drive::Driver driver;
            VisitHubAndClaw(driver);
            driver.Monkey(15);
            EXPECT_EQ(engine::Log::ExceptionCount(), 0);
        }));
    }
}

} // namespace

} // namespace sturdy
