/*
 * Writes small records through the JSON and binary file managers and checks what comes back,
 * partly by reading the files directly. The managers share a data folder that is settled on first
 * use, so the fixture resets it before each test. Without that, one test's folder would carry over
 * into the next.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "game/foundation/files/binary_file_manager.hpp"
#include "game/foundation/files/json_file_manager.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;

// The type name serves as the file name when none is given, which is why the tests look for
// Pile.json.
struct Pile {
    static constexpr std::string_view TYPE_NAME = "Pile";
    std::vector<int> items;

    ENGINE_RECORD(items)
};

// It has the same content as Pile under another type name, so a refused read can only be due to
// the type.
struct Heap : Pile {
    static constexpr std::string_view TYPE_NAME = "Heap";
};

/// What the manager read, checking that its answer agrees with it.
template <class T>
std::optional<T> ReadBack(const FileManagerBase& files, std::string_view fileName = {}) {
    // The value starts out filled, so a failing read has to empty it; otherwise the comparison
    // with the returned flag fails.
    std::optional<T> data = T{};
    const bool read = files.TryReadData(data, fileName);
    EXPECT_EQ(read, data.has_value());
    return data;
}

/// Each test has a data folder of its own, which the managers take up afresh.
struct FileManagers : testing::Test {
    FileManagers() { FileManagerBase::ResetDataPath(); }
};

TEST_F(FileManagers, TheFolderStaysTheOneOfTheFirstUse) {
    const JsonFileManager files;
    const std::string first = paths::Files("Pile.json");
    files.WriteData(Pile{{1}});
    const std::string elsewhere = paths::Data("elsewhere");
    // From here on paths::Files follows the new variable, while the manager keeps its folder. That
    // is why the first path was worked out before the change.
    setenv("XDG_DATA_HOME", elsewhere.c_str(), 1);
    files.WriteData(Pile{{2}});
    EXPECT_EQ(Files::Read(first), R"({"items":[2]})");
    EXPECT_FALSE(Files::Exists(paths::Files("Pile.json")));
}

TEST_F(FileManagers, AShorterRecordReplacesALongerOneWhole) {
    const JsonFileManager files;
    EXPECT_FALSE(ReadBack<Pile>(files));
    files.WriteData(Pile{{1, 2, 3, 4}});
    // A blank name counts as no name, so this overwrites the same file. The exact text shows that
    // nothing of the longer list is left behind the new end.
    files.WriteData(Pile{{5}}, " ");
    EXPECT_EQ(Files::Read(paths::Files("Pile.json")), R"({"items":[5]})");
}

TEST_F(FileManagers, ABinaryFileReadsOnlyAsItsOwnTypeAndOnlyWhenWhole) {
    const BinaryFileManager files;
    files.WriteData(Pile{{1, 2}}, "Level");
    EXPECT_EQ(ReadBack<Pile>(files, "Level").value().items, (std::vector{1, 2}));
    EXPECT_FALSE(ReadBack<Heap>(files, "Level"));

    const std::string path = paths::Files("Level_BinaryData");
    // Cuts the file to its first 14 bytes. The read then logs an error with the name and yields
    // nothing, not a partly filled record.
    Files::Write(path, Files::Read(path).value().substr(0, 14));
    test::ExpectError("Error while reading data Level: ");
    EXPECT_FALSE(ReadBack<Pile>(files, "Level"));
}

} // namespace
} // namespace lumbrook
