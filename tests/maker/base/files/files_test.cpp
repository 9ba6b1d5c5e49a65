/*
 * Checks asynchronous file tasks and zip packing against real files under the data path. The file
 * tasks run on a worker and answer through callbacks, so those tests step frames until an answer
 * has arrived and then compare it with the disk. The zip tests build one small tree, pack it and
 * unpack it by several routes: from a file, from a stream, and through an open reader with its
 * entries. Two styles of failure are covered: calls that log and return false, and calls that
 * throw.
 */
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/files/zip_utils.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace quillora {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::paths::Data;
using enum FileTaskCode;

// The entry name "xx/a.txt" has eight characters on purpose: a later test swaps it inside the
// archive's bytes for other names of eight. The empty folder checks that folders without files are
// packed too.
void MakeTree() {
    Files::CreateFolder(Data("tree/xx/empty"));
    Files::Write(Data("tree/xx/a.txt"), "alpha");
}

TEST(FileWrapper, TasksOfOnePathRunInOrderAndFailuresBecomeCodes) {
    Files::CreateFolder(Data());
    std::vector<std::pair<FileTaskCode, std::string>> results;
    // The defaulted text lets one callback serve reads, which pass a code and the content, and
    // writes, which pass a code alone.
    const auto note = [&](FileTaskCode code, const std::string& text = {}) { results.emplace_back(code, text); };
    // Queued before any write, this read must find no file. The next two writes have no callback;
    // the second replaces "first" with "[1,", the append makes it "[1,2]", and the last read sees
    // that. Had the tasks of one path overtaken each other, the text would differ.
    FileWrapper::ReadFileAsync(Data("note"), note);
    FileWrapper::WriteFileAsync(Data("note"), "first");
    FileWrapper::WriteFileAsync(Data("note"), "[1,");
    FileWrapper::AppendFileAsync(Data("note"), "2]", note);
    FileWrapper::ReadFileAsync(Data("note"), note);
    // A task that the worker ends at once may answer at once: the order is what counts.
    test::StepFrames();
    // An empty path is answered with FileNotFound, while a path whose parent folder is missing
    // gives Error.
    FileWrapper::WriteFileAsync("", "nowhere", note);
    FileWrapper::WriteFileAsync(Data("no/folder"), "lost", note);
    // The tasks run on a worker; how many frames they take depends on the machine.
    ASSERT_TRUE(test::StepUntil([&] { return results.size() >= 5; }));
    const decltype(results) expected = {
        {FileNotFound, ""}, {Success, ""}, {Success, "[1,2]"}, {FileNotFound, ""}, {Error, ""}};
    EXPECT_EQ(results, expected);

    std::optional<std::vector<int>> numbers;
    // Replaces "[1,2]" as a whole. The Deserialize queued behind it on the same path must
    // therefore yield 3 and 4, without waiting for the write's own answer.
    FileWrapper::Serialize(Data("note"), std::vector{3, 4});
    FileWrapper::Deserialize<std::vector<int>>(Data("note"), [&](auto read) { numbers = read; });
    ASSERT_TRUE(test::StepUntil([&] { return numbers.has_value(); }));
    EXPECT_EQ(numbers, (std::vector{3, 4}));

    // An object that converts to nothing is no reason to empty the file.
    std::optional<FileTaskCode> written;
    FileWrapper::Serialize(Data("note"), std::optional<int>(), [&](FileTaskCode code) { written = code; });
    ASSERT_TRUE(test::StepUntil([&] { return written.has_value(); }));
    EXPECT_EQ(written, Error);
    EXPECT_EQ(Files::Read(Data("note")), "[3,4]");
}

TEST(FileWrapper, TheFirstComponentWaitsForTheResultsAndALaterCopyGoes) {
    Files::CreateFolder(Data());
    engine::Node& first = test::AddNode("FileWrapper");
    first.Add<FileWrapper>();
    // Held by a Ref, because the node is expected to disappear during the next frame: the Ref then
    // tests as false, where a plain reference would dangle.
    const engine::Ref<engine::Node> copy = test::AddNode("FileWrapper");
    copy->Add<FileWrapper>();
    test::StepFrames();
    EXPECT_EQ(FileWrapper::instance.Get(), first.Get<FileWrapper>());
    EXPECT_FALSE(copy);

    std::optional<FileTaskCode> written;
    FileWrapper::WriteFileAsync(Data("kept"), "text", [&](FileTaskCode code) { written = code; });
    // The results wait on the component: without it, nobody hears of them.
    first.Destroy();
    // The write itself does not depend on the component and still reaches the disk. The three
    // frames after it give a stray callback time to show up before its absence is checked.
    EXPECT_TRUE(test::StepUntil([] { return Files::Read(Data("kept")) == "text"; }));
    test::StepFrames(3);
    EXPECT_FALSE(written);
}

TEST(ZipUtils, ATreeComesBackButNeverOverItself) {
    MakeTree();
    // A year back, so that the time of extraction can't be mistaken for the restored one. The
    // comparison below allows two seconds, the step in which zip archives store times.
    const auto lastYear = fs::last_write_time(Data("tree/xx/a.txt")) - std::chrono::days(365);
    fs::last_write_time(Data("tree/xx/a.txt"), lastYear);
    // The final true puts the folder's own name in front of the entries, hence "out/tree/xx/a.txt"
    // below, and the trailing slash of "tree/" doesn't lose that name. With false, as in the next
    // tests, the entry is plain "xx/a.txt".
    ASSERT_TRUE(ZipUtils::Zip(Data("tree/"), Data("tree.zip"), engine::ZipCompression::Optimal, true));
    ASSERT_TRUE(ZipUtils::Extract(Data("tree.zip"), Data("out")));
    EXPECT_EQ(Files::Read(Data("out/tree/xx/a.txt")), "alpha");
    EXPECT_TRUE(fs::is_directory(Data("out/tree/xx/empty")));
    EXPECT_LE(std::chrono::abs(fs::last_write_time(Data("out/tree/xx/a.txt")) - lastYear), std::chrono::seconds(2));

    test::ExpectError("already exists");
    EXPECT_FALSE(ZipUtils::Extract(Data("tree.zip"), Data("out")));
    // An archive from a file also tells where it failed.
    EXPECT_EQ(test::CountLogged("already exists, Stack: "), 1);
    EXPECT_EQ(test::CountLogged("quillora::ZipUtils::Extract("), 1);
}

TEST(ZipUtils, RefusesEntriesThatLeadOutsideAndArchivesThatAreNone) {
    MakeTree();
    ASSERT_TRUE(ZipUtils::Zip(Data("tree"), Data("tree.zip"), engine::ZipCompression::NoCompression, false));
    // Names stand uncompressed in a zip archive and its checksums cover the content, not the
    // names. Replacing a name by one of equal length thus keeps all offsets valid, and the archive
    // is refused for where the entry leads, not for being damaged.
    const std::string archive = Files::Read(Data("tree.zip")).value();
    test::ExpectError("outside the destination");
    test::ExpectError("Not a zip archive");
    // The second lands in a sibling whose name begins with the destination's.
    for (const std::string& bytes : {engine::ReplaceAll(archive, "xx/a.txt", "../a.txt"),
                                     engine::ReplaceAll(archive, "xx/a.txt", "../out2t"), std::string("<html>")}) {
        std::istringstream stream(bytes);
        EXPECT_FALSE(ZipUtils::Extract(stream, Data("out")));
    }
    EXPECT_FALSE(fs::exists(Data("a.txt")) || fs::exists(Data("out2t")));
}

TEST(ZipUtils, TheRaisingFormsNameWhatIsMissingAndOverwriteOnlyWhenAsked) {
    MakeTree();
    ASSERT_TRUE(ZipUtils::Zip(Data("tree"), Data("tree.zip"), engine::ZipCompression::Fastest, false));
    const engine::ZipReader archive = engine::ZipReader::FromFile(Data("tree.zip"));
    // Kept in a variable because the iterator found below points into it, and its address is
    // passed to the calls as the entry.
    const std::vector<engine::ZipEntry> entries = archive.Entries();
    const auto file = std::ranges::find(entries, "xx/a.txt", &engine::ZipEntry::name);
    ASSERT_NE(file, entries.end());

    // Turns a call into the message of its invalid_argument, or "nothing" if it returns. An
    // exception of another type isn't caught here and fails the test.
    const auto failure = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("nothing");
    };
    EXPECT_TRUE(engine::Contains(failure([&] { ZipUtils::ExtractRelativeToDirectory(archive, nullptr, Data("out")); }),
                                 "_source"));
    EXPECT_TRUE(engine::Contains(failure([&] { ZipUtils::ExtractRelativeToDirectory(archive, &*file, ""); }),
                                 "_destination_directory_name"));
    EXPECT_TRUE(
        engine::Contains(failure([&] { ZipUtils::ExtractToFile(archive, nullptr, Data("a.txt"), true); }), "_source"));
    EXPECT_TRUE(engine::Contains(failure([&] { ZipUtils::ExtractToFile(archive, &*file, "", true); }),
                                 "_destination_file_name"));

    ZipUtils::ExtractToDirectory(Data("tree.zip"), Data("out"));
    EXPECT_THROW(ZipUtils::ExtractToDirectory(Data("tree.zip"), Data("out")), std::runtime_error);
    // Marks the file, so that the refused extraction can be seen to leave it alone and the one
    // with overwrite set to bring "alpha" back.
    Files::Write(Data("out/xx/a.txt"), "changed");
    EXPECT_THROW(ZipUtils::ExtractToDirectory(archive, Data("out")), std::runtime_error);
    EXPECT_EQ(Files::Read(Data("out/xx/a.txt")), "changed");
    ZipUtils::ExtractToDirectory(archive, Data("out"), true);
    EXPECT_EQ(Files::Read(Data("out/xx/a.txt")), "alpha");

    ZipUtils::ExtractToFile(archive, &*file, Data("single.txt"), false);
    EXPECT_EQ(Files::Read(Data("single.txt")), "alpha");
    EXPECT_THROW(ZipUtils::ExtractToDirectory(Data("missing.zip"), Data("out")), std::runtime_error);
}

} // namespace
} // namespace quillora
