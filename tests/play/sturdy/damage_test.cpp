/*
 * Checks that progress survives damaged files and a full disk, and that the game stays playable
 * when its servers misbehave. The damage tests share one path: LeaveGoodFiles plays and saves in
 * an earlier run, the files or the disk are then spoiled, and ExpectProgressAndPlay starts the app
 * again, compares the materials and plays on. The server test needs no earlier run; it sets a
 * fault and plays through once.
 */
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/sturdy/trial.hpp"
#include "tests/support/maker_app.hpp"

namespace sturdy {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using lumbrook::PlayerData;

// LayOutSave gives 20 materials, so 77 can only come from what LeaveGoodFiles saved after it.
constexpr int MATERIALS = 77;
constexpr std::size_t FIRST_NAME_AT = 5;

ENGINE_ENUM(Damage, Truncated, BitFlipped, Emptied, Unwritable);
/// Each leaves a good copy of the progress.
ENGINE_ENUM(Victims, MainSave, AllThreeSaves, EverythingButTheBackup);

bool IsAmong(Victims victims, const std::string& name) {
    switch (victims) {
    case Victims::MainSave: return name == "saved_data.json";
    // The prefix matches the backup as well, so here the progress has to come from a copy under
    // another name.
    case Victims::AllThreeSaves: return name.starts_with("saved_data");
    case Victims::EverythingButTheBackup: return name != "saved_data_backup.json";
    }
    return false;
}

void Inflict(Damage damage, const std::string& path, engine::RandomStream& random) {
    std::string bytes = Files::Read(path).value();
    // Blanks at the end do not count, so that a cut always takes some content and not just
    // padding.
    const int used = static_cast<int>(engine::Trim(bytes).size());
    switch (damage) {
    case Damage::Truncated: bytes.resize(random.Range(0, used)); break;
    case Damage::Emptied: bytes.clear(); break;
    case Damage::BitFlipped:
        // The files carry no checksum, so a flip can only be noticed in their frame. This one leaves valid JSON.
        bytes.resize(std::max(bytes.size(), FIRST_NAME_AT + 1));
        // Flipping the lowest bit turns a letter into its neighbour, 'p' into 'q', and never into
        // a quote or a backslash. The resize above makes sure that this index exists in a very
        // short file.
        bytes[FIRST_NAME_AT] ^= 1;
        break;
    case Damage::Unwritable:
        // Permissions do not stop root; a folder in the file's place does.
        fs::remove(path);
        fs::create_directories(path + "/in_the_way");
        // Leaves before the common write below, as the path is a folder by now.
        return;
    }
    Files::Write(path, bytes);
}

void LeaveGoodFiles() {
    test::InEarlierRun([] {
        drive::Driver driver;
        LayOutSave(driver, Progress::Complete);
        PlayerData().SetMaterials(MATERIALS);
        VisitHubAndClaw(driver);
    });
}

/// Damage may be logged as an error, but never as an exception.
void ExpectProgressAndPlay() {
    test::AllowError("");
    drive::Driver driver;
    // Not an exact match, because a visit to the claw machine in the run before may have added
    // materials.
    EXPECT_GE(PlayerData().Materials(), MATERIALS);
    EXPECT_FALSE(quillora::SavedData::first_run);
    VisitHubAndClaw(driver);
    EXPECT_EQ(engine::Log::ExceptionCount(), 0);
}

class DamagedFiles : public testing::TestWithParam<std::tuple<Victims, Damage>> {};

TEST_P(DamagedFiles, TheBestCopyIsLoadedAndTheGameGoesOn) {
    const auto [victims, damage] = GetParam();
    ASSERT_NO_FATAL_FAILURE(LeaveGoodFiles());
    engine::RandomStream random(Seed());
    const std::vector<fs::path> paths(fs::recursive_directory_iterator(engine::paths::Data()), {});
    // The paths are collected before the first file is touched, since Unwritable changes the tree
    // that the iterator walks. The set sorts them: directory order is unspecified, and the random
    // stream must meet the files in the same order for a seed to repeat its damage.
    for (const fs::path& path : std::set(paths.begin(), paths.end())) {
        if (fs::is_regular_file(path) && IsAmong(victims, path.filename())) {
            Inflict(damage, path, random);
        }
    }
    // Twice, as the first run must not write over the good copy.
    test::InEarlierRun(ExpectProgressAndPlay);
    ExpectProgressAndPlay();
    // Only an unwritable file has to be logged; the other kinds of damage may pass without a word.
    EXPECT_TRUE(damage != Damage::Unwritable || test::WasLogged("saved_data"));
}

INSTANTIATE_TEST_SUITE_P(Sturdy, DamagedFiles,
                         testing::Combine(testing::ValuesIn(engine::ValuesOf<Victims>()),
                                          testing::ValuesIn(engine::ValuesOf<Damage>())),
                         [](const auto& row) {
                             // Joins both names, as in MainSaveTruncated, because gtest wants a
                             // unique name for each of the 12 combinations.
                             return fmt::format("{}{}", std::get<0>(row.param), std::get<1>(row.param));
                         });

TEST(Sturdy, AFullDiskIsLoggedAndCostsNoEarlierProgress) {
    ASSERT_NO_FATAL_FAILURE(LeaveGoodFiles());
    test::InEarlierRun([] {
        const rlimit tiny{64, 64};
        // Writing past the 64 byte limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        test::ExpectError("SavedData::SaveToFile");
        ExpectProgressAndPlay();
    });
    ExpectProgressAndPlay();
}

class BrokenServers : public testing::TestWithParam<standins::Fault> {};

TEST_P(BrokenServers, TheGameStaysPlayable) {
    test::AllowError("");
    // Set before the driver starts the app, so that requests made during the start meet the fault
    // too.
    test::StandIns().server.SetFault("/", GetParam());
    drive::Driver driver;
    LayOutSave(driver, Progress::Complete);
    VisitHubAndClaw(driver);
    // VisitHubAndClaw has already left the claw machine, so this leaves the scene that came after
    // it.
    EXPECT_TRUE(LeaveScene(driver));
    EXPECT_EQ(engine::Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sturdy, BrokenServers,
                         testing::Values(standins::Fault::Fail, standins::Fault::Stall, standins::Fault::Rubbish),
                         [](const auto& row) { return engine::ToString(row.param); });

} // namespace

} // namespace sturdy
