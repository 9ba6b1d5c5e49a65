/*
 * Checks that file replacement is atomic among rival threads and that a lock file admits one
 * holder. Three writers replace and read the same path while a stale draft lies beside it.
 */
#include "engine/storage/files.hpp"

#include "engine/core/paths.hpp"
#include "engine/storage/file_lock.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace engine {
namespace {

TEST(Files, RivalReplacementsNeverShowAMixtureOrLeaveADraft) {
    constexpr std::size_t SIZE = 50'000;
    const std::string path = paths::Data("note");
    ASSERT_TRUE(Files::CreateFolder(paths::Data()));
    // The stale draft is longer than the new content, so writing over it without cutting it short
    // would leave a tail of question marks.
    ASSERT_TRUE(Files::Write(path + ".part", std::string(2 * SIZE, '?')));
    {
        std::vector<std::jthread> writers;
        for (const char letter : {'a', 'b', 'c'}) {
            writers.emplace_back([&path, letter] {
                for (int round = 0; round < 10; ++round) {
                    EXPECT_TRUE(Files::Replace(path, std::string(SIZE, letter)));
                    // A failed read yields one character, which fails the length comparison below.
                    const std::string seen = Files::Read(path).value_or("?");
                    EXPECT_TRUE(seen == std::string(SIZE, seen[0]));
                }
            });
        }
    }
    // The threads were joined at the end of the block above, so no draft can still be in use here.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(paths::Data())), 1);
}

TEST(FileLock, HasOneHolderAtATime) {
    // Nothing here creates the folder beforehand.
    const std::string path = paths::Data("new folder/lock");
    {
        const FileLock first(path);
        EXPECT_FALSE(first.IsRefused());
        EXPECT_TRUE(FileLock(path).IsRefused());
    }
    EXPECT_FALSE(FileLock(path).IsRefused());
}

} // namespace
} // namespace engine
