/*
 * Checks how saved pairs reach the disk, survive restarts and are recovered from damage. Values
 * live in memory, in three files and in a mirror kept in the engine's preferences. A save goes by
 * way of the temporary file to the main one, and the former main content becomes the backup.
 * Loading tries main, temporary and backup in that order and falls back on the mirror. The tests
 * damage or remove some of these copies and then initialise again.
 */
#include "maker/base/saved_data/saved_data.hpp"

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/saved_files.hpp"

#include <filesystem>

namespace quillora {
namespace {

constexpr const char* MAIN = "saved_data.json";
constexpr const char* TEMP = "saved_data_temp.json";
constexpr const char* BACKUP = "saved_data_backup.json";

// Parses the file itself instead of asking SavedData, so it sees what is on disk and not what is
// in memory. A missing or damaged file turns into an empty document without pairs, and the answer
// is "absent", as for an unknown key.
std::string Stored(const char* file, std::string_view key) {
    const engine::Json document = engine::Json::Parse(test::ReadSavedFile(file)).value_or(engine::Json());
    for (const engine::Json& pair : document["pairs"].Items()) {
        if (pair["k"].AsString() == key) {
            return pair["v"].AsString();
        }
    }
    return "absent";
}

// Doubled braces are fmt's way to write single ones: 9 gives {"pairs":[{"k":"Coins","v":"9"}]}.
std::string FileWithCoins(int coins) {
    return fmt::format(R"({{"pairs":[{{"k":"Coins","v":"{}"}}]}})", coins);
}

TEST(SavedData, FirstRunWritesThePaddedFileAndTheNextRunCountsOn) {
    test::InEarlierRun([] {
        // An early question makes SavedData load before the app starts. The start must still
        // recognise the first run, and must not count a second session.
        SavedData::HasKey("asked before the start-up object exists");
        test::StartBasePackage();
        EXPECT_TRUE(SavedData::first_run);
        IndicatorManager::GetController(IndicatorType::Music).SetValue(false);
    });
    EXPECT_EQ(test::ReadSavedFile(MAIN).size(), 100'000U);
    EXPECT_TRUE(test::ReadSavedFile(MAIN).starts_with(
        "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"last_launch_version_code\",\n\t\t\t\"v\":\"1000000\"\n\t\t},\n"));
    EXPECT_EQ(Stored(MAIN, "session_num"), "1");
    EXPECT_EQ(Stored(MAIN, "AdsPerMinute"), "1|0|0|0|0");
    EXPECT_EQ(Stored(MAIN, "QuillIndicator_Music"), "1");
    const std::string id = Stored(MAIN, "player_id");
    EXPECT_EQ(id.size(), 16U);
    // The identifier starts with at least three digits. One made of digits alone passes as well,
    // since npos is larger than 3.
    EXPECT_GE(id.find_first_not_of("0123456789"), 3U);
    EXPECT_EQ(id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);

    test::StartBasePackage();
    EXPECT_FALSE(SavedData::first_run);
    EXPECT_EQ(SavedData::player_id, id);
    EXPECT_EQ(Stored(MAIN, "session_num"), "2");
    EXPECT_FALSE(IndicatorManager::GetController(IndicatorType::Music).Value());
    EXPECT_TRUE(IndicatorManager::GetController(IndicatorType::Sounds).Value());
}

TEST(SavedData, AStreamOfChangesIsWrittenASecondAfterTheFirst) {
    test::StartBasePackage();
    SavedData::SetInt("Coins", 1);
    SavedData::Save();
    // Save writes 1 at once, and the first change in the loop starts the wait. After 58 frames the
    // second isn't over; three more take it past 60 frames. If each change restarted the wait, the
    // file would still say 1 at that point.
    for (int frame = 0; frame < 58; ++frame) {
        SavedData::SetInt("Coins", 2);
        test::StepFrames();
    }
    EXPECT_EQ(Stored(MAIN, "Coins"), "1");
    test::StepFrames(3);
    EXPECT_EQ(Stored(MAIN, "Coins"), "2");
    EXPECT_EQ(Stored(BACKUP, "Coins"), "1");
}

TEST(SavedData, AnyTextSurvivesARestartInTheFileAlone) {
    // Quotes, backslashes and a line feed need escaping in JSON, in keys as well as in values; the
    // others check multi-byte characters and an empty value.
    const SavedPairs texts = {{"a \"key\"\\", "line\nfeed"}, {"slash", "a\\\"b\\"}, {"wide", "Žąsis 🐣"}, {"empty", ""}};
    const std::string json = R"(["say \"hi\"",{"a":"b"}])";
    SavedData::Init();
    for (const auto& [key, text] : texts) {
        SavedData::SetString(key, text);
    }
    SavedData::SetJSON("list", json);
    SavedData::SetJSON("plain", R"({"a":1})");
    SavedData::SetDouble("third", 1.0 / 3);
    SavedData::Save();
    EXPECT_TRUE(engine::Contains(test::ReadSavedFile(MAIN), R"("v":"{\"a\":1}")"));
    // Counted after decoding, because the wide characters take several bytes each and the file is
    // longer than this in bytes.
    EXPECT_EQ(engine::DecodeUtf8(test::ReadSavedFile(MAIN)).size(), 100'000U);

    // Removes the mirror, so that the values below can come from the file alone.
    engine::Preferences::DeleteAll();
    SavedData::Init();
    for (const auto& [key, text] : texts) {
        // The fallback differs from the empty text, so a lost empty value would be noticed.
        EXPECT_EQ(SavedData::GetString(key, "absent"), text);
    }
    EXPECT_EQ(SavedData::GetJSON("list"), json);
    // Compared exactly: the number has to be written with enough digits to read back as the same
    // double. The next check shows that text which isn't a number gives the fallback.
    EXPECT_EQ(SavedData::GetDouble("third"), 1.0 / 3);
    EXPECT_EQ(SavedData::GetInt("wide", 7), 7);

    // The key exists in the preferences alone, with its quotes still escaped. GetJSON finds it
    // there and removes the escapes.
    engine::Preferences::Set("old", R"({\"a\":1})");
    EXPECT_EQ(SavedData::GetJSON("old"), R"({"a":1})");
}

TEST(SavedData, ReadsTheFirstWholeFile) {
    // Twenty characters end inside the key, at {"pairs":[{"k":"Coin, which is no complete JSON.
    const std::string cut = FileWithCoins(9).substr(0, 20);
    const struct {
        std::optional<std::string> main, temp, backup;
        int coins;
    } cases[] = {
        {FileWithCoins(1), FileWithCoins(2), FileWithCoins(3), 1}, {cut, FileWithCoins(2), FileWithCoins(3), 2},
        {std::nullopt, FileWithCoins(2), FileWithCoins(3), 2},     {"", cut, FileWithCoins(3), 3},
        {std::nullopt, std::nullopt, FileWithCoins(3), 3},
    };
    test::ExpectError("SavedData::GetSavedData: Failed To read");
    for (const auto& each : cases) {
        SavedData::Clear();
        for (const auto& [file, text] : {std::pair(MAIN, each.main), {TEMP, each.temp}, {BACKUP, each.backup}}) {
            // No text means that the file doesn't exist, while "" writes an empty one. Both must
            // make the loader move on to the next file.
            if (text) {
                test::WriteSavedFile(file, *text);
            }
        }
        SavedData::Init();
        EXPECT_FALSE(SavedData::first_run);
        // Loading also writes the recovered pairs back, so the main file holds them whichever file
        // they came from.
        EXPECT_EQ(Stored(MAIN, "Coins"), std::to_string(each.coins));
    }
}

TEST(SavedData, TheMirrorAnswersWhenEveryFileIsDamagedAndTheDamageIsReported) {
    test::InEarlierRun([] {
        test::StartBasePackage();
        SavedData::SetInt("Coins", 42);
    });
    for (const char* file : {MAIN, TEMP, BACKUP}) {
        test::WriteSavedFile(file, "{\"pairs\":[{");
    }
    test::ExpectError("Failed To read");
    test::StartBasePackage();
    test::StepFrames(3);

    // Every file was cut short, so 42 can only come from the mirror. The session number comes from
    // there too and goes on to 2.
    EXPECT_EQ(SavedData::GetInt("Coins"), 42);
    EXPECT_EQ(Stored(MAIN, "Coins"), "42");
    // The mirror's own marker must not slip into the file along with the recovered pairs.
    EXPECT_EQ(Stored(MAIN, "PlayerPref_has_backup"), "absent");
    EXPECT_EQ(SavedData::session_num, 2);
    const AnalyticsEvent recovered{"saved_data_recovered", {{"error_cause", "file_parse_failed"}}};
    EXPECT_EQ(test::StandIns().analyticsSdk.events, std::vector{recovered});
    const auto reports = test::Server().Received(standins::base_routes::ERROR_REPORT);
    // One report for each of the three damaged files. ASSERT stops the test here, since the next
    // check reads the first element.
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_TRUE(engine::Contains(reports[0].target, "?title=test&bundle_id=com.quillora.app.pombles&param1=saved_data_"
                                                    "error_v2&param2=error_message&event_data=SavedData"));
}

TEST(SavedData, AFailedWriteKeepsTheFileAndDoesNotBlockTheNext) {
    SavedData::Init();
    SavedData::SetInt("Coins", 1);
    SavedData::Save();
    ASSERT_EQ(Stored(MAIN, "Coins"), "1");

    // A folder in the place of the temporary file makes it impossible to write. As the main file
    // is replaced after that step, it keeps 1.
    std::filesystem::create_directory(engine::paths::Files(TEMP));
    test::ExpectError("SavedData::SaveToFile");
    SavedData::SetInt("Coins", 2);
    SavedData::Save();
    EXPECT_EQ(Stored(MAIN, "Coins"), "1");

    std::filesystem::remove(engine::paths::Files(TEMP));
    // Nothing was set since the failure, so the change to 2 must still count as unsaved for this
    // call to write it.
    SavedData::Save();
    EXPECT_EQ(Stored(MAIN, "Coins"), "2");
}

TEST(SavedData, PlayTimeIsKeptInWholeSecondsAndPairsWithoutStatisticsAreNotSaved) {
    SavedData::Init();
    // Halves are rounded to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    for (const auto& [seconds, stored] : {std::pair(2.5, "2"), {3.5, "4"}}) {
        SavedData::total_play_time = seconds;
        SavedData::Save();
        EXPECT_EQ(Stored(MAIN, "total_play_time"), stored);
    }
    test::ExpectError("Failed parsing save parameters");
    test::ExpectError("Failed saving data.");
    // These pairs lack the statistics that a save is expected to contain, so the call returns
    // false and the file keeps its former content.
    EXPECT_FALSE(SavedData::Save(SavedPairs{{"Coins", "5"}}));
    EXPECT_EQ(Stored(MAIN, "Coins"), "absent");
}

TEST(SavedData, PendingWritesDoNotUndoAReset) {
    SavedData::Init();
    // Ten saves in quick succession leave writes waiting. One that ran after Clear would bring a
    // file back, and the next start would no longer be a first run.
    for (int coins = 0; coins < 10; ++coins) {
        SavedData::SetInt("Coins", coins);
        SavedData::Save();
    }
    SavedData::Clear();
    EXPECT_EQ(test::ReadSavedFile(MAIN) + test::ReadSavedFile(TEMP) + test::ReadSavedFile(BACKUP), "");
    SavedData::Init();
    EXPECT_TRUE(SavedData::first_run);
    EXPECT_FALSE(SavedData::HasKey("Coins"));
}

} // namespace
} // namespace quillora
