#include "engine/core/paths.hpp"
#include "engine/core/runtime_folder.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/widgets/drop_down.hpp"
#include "engine/ui/widgets/text_field.hpp"
#include "maker/base/debug/snapshots/game_snapshot_controller.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"
#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"
#include "maker/base/debug/snapshots/ui/saved_data_layout.hpp"
#include "maker/base/debug/snapshots/ui/saved_data_snapshot_entry.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/saved_files.hpp"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace quillora::debug {
namespace {

using Controller = GameSnapshotController;
using enum SnapshotStorageType;

// The default text tells a file that does not exist from an empty one, and lets a test join
// several files into one string and compare them at once.
std::string Saved(std::string_view name) {
    return test::ReadSavedFile(name, "<none>");
}

// A coroutine, so that the login object lives in its frame until the request is done. The outcome
// is not looked at here; callers step frames until HasSessionToken is true.
engine::Routine LogIn() {
    auto login = GameSnapshotController::Authenticate("qa", "secret");
    co_await login;
}

// Holds only the last message sent, so a test that needs the order of several has to subscribe on
// its own.
struct Snapshots : testing::Test {
    std::string message;

    Snapshots() {
        // A data folder whose own path holds an excluded word.
        setenv("XDG_DATA_HOME", (std::string(getenv("XDG_DATA_HOME")) + "/.cache").c_str(), 1);
        test::StandIns().Configure({.app_config = {},
                                    .club_config = {},
                                    .analytics_config = {},
                                    .server_faults = {},
                                    .snapshot_login = {"qa", engine::crypto::Sha512Hex("secret")}});
        test::StartBasePackage();
        Controller::MessageEvent.Subscribe(engine::Owner::Process(), [this](const auto& sent) { message = sent.text; });
    }

    // The subscriptions belong to the process and not to the fixture. Left in place, they would go
    // on calling a handler whose fixture is gone.
    ~Snapshots() override {
        Controller::MessageEvent.Clear();
        Controller::OnSnapshotDeletedEvent.Clear();
    }
};

TEST_F(Snapshots, ALoadRestoresExactlyTheSavedFilesWhateverIsStillQueued) {
    // Makes sure that the setup works: the data folder's own path contains "cache/". If the
    // exclusion looked at whole paths instead of those inside the folder, the snapshot would come
    // out empty.
    ASSERT_NE(engine::paths::Files().find("cache/"), std::string::npos);
    test::WriteSavedFile("levels/one.bin", "old");
    test::WriteSavedFile("cache/picture", "old");
    test::WriteSavedFile("thumbnails/cache/picture", "old");
    // The engine's own folder is neither copied into a snapshot nor touched when one is loaded.
    test::WriteSavedFile(fmt::format("{}/state", engine::paths::RUNTIME_FOLDER), "engine's");
    Controller::CreateSnapshot("a", Local);
    EXPECT_EQ(Saved("game_snapshots/a/cache/picture"), "<none>");
    EXPECT_FALSE(std::filesystem::exists(Controller::snapshots_folder_path() / "a" / engine::paths::RUNTIME_FOLDER));
    // A folder that held only what is left out is not copied either.
    EXPECT_FALSE(std::filesystem::exists(Controller::snapshots_folder_path() / "a/thumbnails"));
    EXPECT_TRUE(std::filesystem::exists(Controller::snapshots_folder_path() / "a/levels/one.bin"));

    // Changes made after the snapshot. The load has to remove the new file and the new key, but
    // leave the newer cache picture, since a snapshot does not cover it.
    test::WriteSavedFile("later.txt", "new");
    test::WriteSavedFile("cache/picture", "new");
    SavedData::SetInt("later", 1);
    // Twenty writes to one file are queued right before the load. Should one of them land after
    // the restore, the file would read "new".
    for (int write = 0; write < 20; ++write) {
        FileWrapper::WriteFileAsync(engine::paths::Files("levels/one.bin"), "new");
    }
    Controller::Load(Controller::GetLocalSnapshots().at(0));
    test::StepFrames(2);
    // In order: the old level is back, the later file is gone and the cache keeps its new picture.
    EXPECT_EQ(Saved("levels/one.bin") + Saved("later.txt") + Saved("cache/picture"), "old<none>new");
    EXPECT_EQ(Saved(fmt::format("{}/state", engine::paths::RUNTIME_FOLDER)), "engine's");
    EXPECT_FALSE(SavedData::HasKey("later"));
}

TEST_F(Snapshots, NamesThatLeaveTheFolderTouchNothing) {
    test::WriteSavedFile("keep.txt", "kept");
    Controller::CreateSnapshot("a", Local);
    // The length given with the last name keeps its zero character, which would otherwise end the
    // string after "a".
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../..", "a/", "b\\c", {"a\0b", 3}}) {
        Controller::CreateSnapshot(name, Local);
        // The path points at the whole data folder, so a load or removal that relied on it without
        // checking the name would damage keep.txt or the snapshot "a".
        Controller::Load({.storage_type = Local, .creation_date = {}, .name = name, .path = engine::paths::Files()});
        Controller::RemoveSnapshot(
            {.storage_type = Local, .creation_date = {}, .name = name, .path = engine::paths::Files()});
        EXPECT_EQ(Saved("keep.txt") + Saved("game_snapshots/a/keep.txt"), "keptkept") << name;
    }
    // None of the refused names may have left a snapshot behind, so "a" is still the only one.
    EXPECT_EQ(Controller::GetLocalSnapshots().size(), 1U);
}

TEST_F(Snapshots, TheTabSortsNamesAsTheyAreReadEitherWay) {
    // Created out of order and in both cases, so neither the order of creation nor a plain byte
    // order gives the expected result.
    for (const char* name : {"b", "A", "a", "B"}) {
        Controller::CreateSnapshot(name, Local);
    }
    engine::Node& tab = test::AddNode();
    BuildSavedDataTab(tab);
    test::StepFrames(2);
    // Looks the rows up again on every call, since a new sorting may have changed them.
    const auto shown = [&tab] {
        std::string names;
        for (const SavedDataSnapshotEntry* row :
             tab.FindDeep("LocalSnapshots")->GetAllInChildren<SavedDataSnapshotEntry>()) {
            names += row->GetSnapshot()->name;
        }
        return names;
    };
    auto& parameter = *tab.FindDeep("LocalSnapshots")->FindDeep("SortParameter")->Get<engine::ui::DropDown>();
    auto& order = *tab.FindDeep("LocalSnapshots")->FindDeep("SortOrder")->Get<engine::ui::DropDown>();
    parameter.SetValue(static_cast<int>(ContentSavedData::SortByParameter::Name));
    order.SetValue(static_cast<int>(ContentSavedData::SortByOrder::ASC));
    // Letters are compared without regard to case first, and the small one leads among equals; by
    // bytes it would be "ABab". The descending order is the exact reverse.
    EXPECT_EQ(shown(), "aAbB");
    order.SetValue(static_cast<int>(ContentSavedData::SortByOrder::DSC));
    EXPECT_EQ(shown(), "BbAa");
}

TEST_F(Snapshots, ABadDownloadLeavesTheDataAlone) {
    test::WriteSavedFile("keep.txt", "kept");
    engine::StartAsync(LogIn());
    ASSERT_TRUE(test::StepUntil(GameSnapshotController::HasSessionToken));
    test::ExpectError("Failed unzipping");
    // Each row fails at a later or different point: a body that is no archive, an empty one, a
    // content type with an unknown addition and a refusal from the server. The type is judged
    // before the body, so the "PK" that opens real archives does not help the third row.
    const std::pair<standins::Reply, std::string> cases[] = {
        {{200, "application/zip", "not an archive"}, "Failed to load 'x'"},
        {{200, "application/zip", ""}, "Server returned an empty file"},
        {{200, "application/zip; v=2", "PK"}, "Unknown content-type for received file."},
        {{200, "application/json", R"({"status": "failed"})"}, "Server failed to return a snapshot."},
        // A reply that is no record ends the load as an error, after its first message.
        {{200, "application/json", "<html>busy</html>"}, "Loading 'x' snapshot..."}};
    test::ExpectError("reply cannot be read");
    for (const auto& [reply, expected] : cases) {
        test::Server().Route("/x", [reply = reply](const auto&) { return reply; });
        Controller::Load({Online, {}, "x", test::Server().Url("/x")});
        // The reply is handled during these frames. Only the last message of each load is
        // compared, and the saved file has to survive every case.
        test::StepFrames(3);
        EXPECT_EQ(message, expected);
        EXPECT_EQ(Saved("keep.txt"), "kept");
    }
}

TEST_F(Snapshots, ALoginWhoseReplyCannotBeReadEndsInTheForm) {
    engine::Node& tab = test::AddNode();
    BuildSavedDataTab(tab);
    tab.FindDeep("ShowOnline")->Get<engine::ui::Button>()->Clicked.Raise();
    engine::Node& form = *tab.FindDeep("LoginForm");
    test::ExpectError("reply cannot be read");
    test::ExpectError("HTTP status 502");
    // A reply with status 200 that is no record and an outright error status have to end in the
    // same text. The form stays open, and the second round shows that it can be sent again after a
    // failure.
    for (const standins::Reply& reply : {standins::Reply{200, "text/html", "<html>busy</html>"},
                                         standins::Reply{502, "text/html", "<html>bad gateway</html>"}}) {
        test::Server().Route("/saved_data_manager/login", [reply](const auto&) { return reply; });
        form.FindDeep("Username")->Get<engine::ui::TextField>()->SetText("qa");
        form.FindDeep("Password")->Get<engine::ui::TextField>()->SetText("secret");
        form.FindDeep("LogIn")->Get<engine::ui::Button>()->Clicked.Raise();
        test::StepFrames(3);
        EXPECT_EQ(form.FindDeep("LoginInfo")->Get<engine::ui::Text>()->GetText(), "Failed communicating with server.")
            << reply.status;
        EXPECT_TRUE(form.IsActiveSelf());
    }
}

TEST_F(Snapshots, AnUploadCleansUpOnlyAfterTheServerAnswers) {
    test::WriteSavedFile("keep.txt", "kept");
    engine::StartAsync(LogIn());
    ASSERT_TRUE(test::StepUntil(GameSnapshotController::HasSessionToken));
    // Messages and deletions go into one list, so their order can be checked: the opening message,
    // the outcome, then the removal of the temporary snapshot.
    std::vector<std::string> seen;
    Controller::MessageEvent.Subscribe(engine::Owner::Process(),
                                       [&seen](const auto& sent) { seen.push_back(sent.text); });
    Controller::OnSnapshotDeletedEvent.Subscribe(
        engine::Owner::Process(), [&seen](const GameSnapshot& gone) { seen.push_back("deleted " + gone.name); });
    // Lists what an upload might leave behind: entries in the data folder with a name of 36
    // characters, the length expected of a temporary snapshot's name further down, and anything at
    // all in the snapshots folder.
    const auto leftovers = [] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(engine::paths::Files())) {
            if (entry.path().filename().string().size() == 36) {
                found.push_back(entry.path().filename().string());
            }
        }
        // Iterating over a folder that does not exist would throw, and after a complete clean-up
        // it may be gone.
        if (std::filesystem::exists(Controller::snapshots_folder_path())) {
            for (const auto& entry : std::filesystem::directory_iterator(Controller::snapshots_folder_path())) {
                found.push_back(entry.path().filename().string());
            }
        }
        return found;
    };
    // Accepted, refused and unreadable: the clean-up has to follow in all three cases, not just
    // after a success.
    const std::pair<standins::Reply, std::string> cases[] = {
        {{200, "application/json", R"({"status": "success"})"}, "Successfully uploaded game snapshot to server."},
        {{200, "application/json", R"({"status": "unauthenticated"})"}, "Failed uploading to server"},
        {{200, "text/html", "<html>busy</html>"}, "Failed creating snapshot. Check console for details."}};
    test::ExpectError("reply cannot be read");
    for (const auto& [reply, expected] : cases) {
        seen.clear();
        test::Server().Route("/saved_data_manager/upload", [reply = reply](const auto&) { return reply; });
        Controller::CreateSnapshot("up", Online);
        test::StepFrames(3);
        ASSERT_EQ(seen.size(), 3U) << expected;
        EXPECT_EQ(seen[1], expected);
        // The temporary snapshot goes once the answer is in, and takes the archive's folder with it.
        EXPECT_EQ(seen[2].size(), std::string("deleted ").size() + 36) << seen[2];
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
    }
    // An archive whose name is too long for a file is cleaned up all the same.
    test::ExpectError("Failed zipping folder");
    seen.clear();
    // Common file systems allow 255 bytes for a name, so 300 letters make zipping fail before
    // anything is sent. There are still three entries, with the failure in the place of the
    // server's answer.
    Controller::CreateSnapshot(std::string(300, 'a'), Online);
    test::StepFrames(3);
    EXPECT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen.at(1), "Failed zipping snapshot");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(Snapshots, AListingWithAnUnreadableDateEndsWithTheError) {
    engine::StartAsync(LogIn());
    ASSERT_TRUE(test::StepUntil(GameSnapshotController::HasSessionToken));
    test::Server().Route("/saved_data_manager/get", [](const auto&) {
        // The first entry is fine and the second is not. One unreadable date has to fail the whole
        // listing instead of being skipped.
        return standins::Reply{200, "application/json",
                               R"({"status": "success", "files": [{"creation_date": "2026-12-26T11:54:19Z",
                               "name": "a", "url": "u"}, {"creation_date": "26/12 noon", "name": "b", "url": "u"}]})"};
    });
    std::string error;
    // The string is passed as a parameter and not captured: the lambda object is gone at the end
    // of this statement, while the coroutine runs on and keeps its parameters. The reference stays
    // valid because the frames are stepped within this test.
    engine::StartAsync([](std::string& error) -> engine::Routine {
        auto listing = Controller::GetSnapshots(Online);
        try {
            // An exception thrown while the list is being built comes out here, at the await, and
            // not where the listing was started.
            co_await listing;
        } catch (const std::exception& exception) {
            error = exception.what();
        }
    }(error));
    test::StepFrames(3);
    EXPECT_EQ(error, "'26/12 noon' is not a date and time");
}

TEST(SnapshotDates, AServerDateReadsAsTheWallClockUnlessItNamesItsZone) {
    // Away from UTC, so that a shift shows.
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    // In this notation the sign is turned round: "JST-9" is nine hours ahead of UTC.
    setenv("TZ", "JST-9", 1);
    tzset();
    GetSnapshotsResponse response;
    response.files = {{.creation_date = "2026-12-26T11:54:19", .name = "plain", .url = "u"},
                      {.creation_date = "2026-12-26T11:54:19Z", .name = "utc", .url = "u"},
                      {.creation_date = "2026-12-26T11:54:19+01:00", .name = "offset", .url = "u"},
                      {.creation_date = "2026-12-26", .name = "day", .url = "u"}};
    const std::vector<GameSnapshot> snapshots = response.GetGameSnapshots();
    ASSERT_EQ(snapshots.size(), 4U);
    // No zone is given, so the hour stays 11 without any shift.
    EXPECT_EQ(snapshots[0].creation_date.Calendar().hour, 11);
    EXPECT_EQ(snapshots[1].creation_date, engine::DateTime::Parse("2026-12-26T11:54:19Z")->ToLocal());
    // 11:54:19 at +01:00 is 10:54:19 in UTC, which is 19:54:19 on the local clock.
    EXPECT_EQ(snapshots[2].creation_date, engine::DateTime::Parse("2026-12-26T10:54:19Z")->ToLocal());
    EXPECT_EQ(snapshots[3].creation_date.Calendar().day, 26);
    // A date without a time is taken as the start of that day.
    EXPECT_EQ(snapshots[3].creation_date.Calendar().hour, 0);
    // The "Z" marks UTC, so 11 becomes 11 + 9 = 20.
    EXPECT_EQ(snapshots[1].creation_date.Calendar().hour, 20);
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();
}

TEST_F(Snapshots, TheServerChecksTheSessionAndTheNames) {
    // Sends one request and returns the parsed answer. The login headers go along every time, so
    // the later refusals show that they do not stand in for a session.
    const auto ask = [](const std::string& target, std::vector<engine::HttpFilePart> files = {}) {
        const engine::HttpRequest request({.url = test::Server().Url("/saved_data_manager/" + target),
                                           .headers = {{"login-username", "qa"}, {"login-password", "secret"}},
                                           .files = std::move(files)});
        test::StepFrames(2);
        return engine::Json::Parse(request.Response().body).value();
    };
    // The value is placed in the query as it stands, where the guess below is written as
    // "SID=guess"; it therefore brings its own parameter name.
    const std::string session = ask("login")["SID"].AsString();
    EXPECT_EQ(ask("get?SID=guess&bundle_id=app")["status"].AsString(), "unauthenticated");
    // The accepted request comes first, so that each refusal after it can be put down to the one
    // part that differs: the name of the file part, then the bundle.
    EXPECT_EQ(ask("upload?" + session + "&bundle_id=app", {{"a", "a.zip", "", "x"}})["status"].AsString(), "success");
    EXPECT_EQ(ask("upload?" + session + "&bundle_id=app", {{"../a", "a.zip", "", "x"}})["status"].AsString(), "failed");
    EXPECT_EQ(ask("upload?" + session + "&bundle_id=..", {{"a", "a.zip", "", "x"}})["status"].AsString(), "failed");
    // The path leaves the folder and comes back to the file just uploaded. It is refused all the
    // same, because the name itself must not climb.
    EXPECT_EQ(ask("delete?" + session + "&bundle_id=app&file=../app/a")["status"].AsString(), "failed");
}

TEST(SnapshotAddress, MustBeHttpsOrLoopback) {
    // Over https any host will do; plain http is accepted only for this machine, in its numeric,
    // named and IPv6 forms.
    for (const char* url :
         {"https://qa.example.com", "http://127.0.0.1:8080/a", "http://localhost", "http://[::1]:1"}) {
        EXPECT_TRUE(SnapshotClient::IsTrustedAddress(url)) << url;
    }
    // The loopback number has to be the whole host. In one address it only begins a longer host
    // name, and in another it stands before an "@", where it is user information and the real host
    // follows.
    for (const char* url : {"", "http://qa.example.com", "http://127.0.0.1.example.com", "file:///etc/passwd",
                            "http://127.0.0.1:1@example.com", "https:"}) {
        EXPECT_FALSE(SnapshotClient::IsTrustedAddress(url)) << url;
    }
    // A download carries no secret: any web address will do, but nothing that reads from elsewhere.
    for (const char* url : {"http://qa.example.com/a.zip", "HTTPS://qa.example.com/a.zip"}) {
        EXPECT_TRUE(SnapshotClient::IsDownloadAddress(url)) << url;
    }
    for (const char* url : {"", "file:///etc/passwd", "ftp://qa.example.com/a.zip", "/etc/passwd", "http:"}) {
        EXPECT_FALSE(SnapshotClient::IsDownloadAddress(url)) << url;
    }
}

} // namespace
} // namespace quillora::debug
