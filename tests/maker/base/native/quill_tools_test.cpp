#include "maker/base/native/quill_tools.hpp"

#include "engine/storage/crypto.hpp"
#include "maker/base/native/quill_tools_android.hpp"
#include "maker/base/native/quill_tools_dummy.hpp"
#include "maker/base/native/quill_tools_ios.hpp"

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "standins/phone/tools_plugin.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/reports.hpp"

#include <filesystem>

namespace quillora {
namespace {

using Texts = std::vector<std::string>;

// Looks the instance up on every call, so it follows a bridge that a test swaps in. It
// dereferences the result, so an instance must exist by then.
QuillTools& Tools() {
    return *QuillTools::Instance();
}

TEST(AES, SpeaksTheFormatOfTheOtherApps) {
    const AES aes({"pass phrase", "some salt", "0123456789abcdef"});
    // Made with the openssl command.
    const std::string cipher = "JLDevislWR9AraYesJfd9ribCVjCBvwmMcxfQKSNy4A=";
    EXPECT_EQ(aes.Encrypt("hello, shared world"), cipher);
    // A zero byte at the end is dropped by Decrypt, so the texts come back without it. A "+" in
    // Base64 turns into a space when a URL is decoded as form data; Decrypt has to accept that.
    // Several texts raise the chance that a "+" occurs at all.
    for (const std::string text : {"", "a", "b", "c", "d", "e", "f", "g"}) {
        const std::string throughUrl = engine::ReplaceAll(aes.Encrypt(text + '\0').value(), "+", " ");
        EXPECT_EQ(aes.Decrypt(throughUrl), text);
    }
    // The first has a length that Base64 doesn't allow without padding, the second is empty, and
    // the third carries three bytes, less than an AES block. The last has the length of a whole
    // block, so its refusal has to come from what it decrypts to.
    for (const char* broken : {"abc", "", "YWJj", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_FALSE(aes.Decrypt(broken)) << broken;
    }
}

TEST(AES, TheRawFormsTakeTheDefaultsForWhatIsNotGiven) {
    const AES aes({"pass phrase", "some salt", "0123456789abcdef"});
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end after "two". Nine bytes are padded to one block of 16, and the zero in the middle
    // survives decryption.
    const std::string plain("two\0words", 9);
    const std::string cipher = aes.EncryptToBytes(plain).value();
    EXPECT_EQ(cipher.size(), 16U);
    EXPECT_EQ(engine::crypto::ToBase64(cipher), aes.Encrypt(plain));
    EXPECT_EQ(aes.EncryptToBytes(plain, "pass phrase", "some salt", "0123456789abcdef"), cipher);
    EXPECT_EQ(aes.Decrypt(cipher, {}, {}, {}), plain);

    // Each one given changes the ciphertext, and only the same ones read it back.
    for (const auto& [password, salt, vector] :
         {std::tuple("other", "", ""), {"", "other salt", ""}, {"", "", "fedcba9876543210"}}) {
        const std::string other = aes.EncryptToBytes(plain, password, salt, vector).value();
        EXPECT_NE(other, cipher);
        EXPECT_EQ(aes.Decrypt(other, password, salt, vector), plain);
        // Decrypting with the defaults may fail or give other bytes; both count as not equal.
        EXPECT_NE(aes.Decrypt(other, {}, {}, {}), plain);
    }
    EXPECT_FALSE(aes.EncryptToBytes(plain, {}, {}, "short"));
}

TEST(QuillTools, OperationsOnOneKeyRunInOrderAndLastEncryptedIntoTheNextRun) {
    test::InEarlierRun([] {
        test::StartBasePackage();
        Texts calls;
        const auto read = [&](const std::string& value) { calls.push_back(value); };
        Tools().GetValueAsync("email", read, "nobody");
        // The exception of this callback is logged and must not stop the queue: the read behind it
        // still gets "first" and the last write still reports "set".
        Tools().SetValueAsync("email", "first", [](bool) { throw std::runtime_error("a careless caller"); });
        Tools().GetValueAsync("email", read);
        Tools().SetValueAsync("email", "mia@example.com", [&](bool ok) { calls.push_back(ok ? "set" : "failed"); });
        test::ExpectError("a careless caller");
        test::StepSeconds(1);
        EXPECT_EQ(calls, (Texts{"nobody", "first", "set"}));
    });
    // Neither the key nor the value may stand in the file as plain text. The secrets lie in a
    // second file, which its owner alone may read and write.
    const std::string stored = engine::Files::Read(engine::paths::Data("stand_ins/shared_storage.json")).value();
    EXPECT_FALSE(engine::Contains(stored, "email") || engine::Contains(stored, "mia@"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(engine::paths::Data("stand_ins/shared_storage_secrets.json")).permissions(),
              perms::owner_read | perms::owner_write);

    // The second run has to decrypt what the first one stored, so the secrets must outlast a
    // restart. After the removal the fallback answers again.
    test::StartBasePackage();
    EXPECT_EQ(Tools().GetValue("email"), "mia@example.com");
    Tools().RemoveValue("email");
    EXPECT_EQ(Tools().GetValue("email", "nobody"), "nobody");
}

TEST(QuillTools, AWriteThatCannotBeEncryptedStoresNothingAndSaysSo) {
    test::StartBasePackage({.shared_storage = {.init_vector = "too short"}});
    // An optional tells a callback that reported false from one that was never called.
    std::optional<bool> stored;
    Tools().SetValueAsync("email", "mia@example.com", [&](bool ok) { stored = ok; });
    test::StepFrames(5);
    EXPECT_EQ(stored, false);
    EXPECT_EQ(test::StandIns().toolsPlugin.getSharedPrefsValue(), "{}");
}

TEST(QuillTools, TheReferrerIsAskedForUntilOneCouldBeRead) {
    test::StartBasePackage();
    Texts referrers;
    QuillTools::onReceivedInstallReferer.Subscribe(
        engine::Owner::Process(), [&](const InstallRefererData& data) { referrers.push_back(data.ToString()); });
    test::ExpectError("Failed invoking 'receivedInstallReferer' event");
    // The first two texts yield no referrer. The third is percent-encoded and reads
    // "utm_source=store=x&utm_medium=organic" once decoded; what follows the second "=" is
    // dropped, leaving "store". The fourth request is answered with the referrer already saved, so
    // "late" never appears and the same data arrives twice.
    for (const char* text :
         {"utm_source", "a=1&a=2", "utm_source%3Dstore%3Dx%26utm_medium%3Dorganic", "utm_source=late"}) {
        test::StandIns().toolsPlugin.installReferrer = text;
        Tools().RequestInstallReferer();
        test::StepFrames(2);
    }
    EXPECT_EQ(referrers, Texts(2, "Name: '', medium: 'organic', source: 'store'"));
    EXPECT_EQ(SavedData::GetJSON("install_referrer_json"), R"({"name":"","medium":"organic","source":"store"})");
}

TEST(QuillTools, AFirstRunReportsTheFirstFreshTrackerAimedAtIt) {
    struct Installs : test::SilentReports {
        Texts keywords;
        void TrackInstall(const InstallTrackerData& data) override { keywords.push_back(data.keyword); }
    } installs;
    QuillPulseListener::SetListener(&installs);
    const std::string us = BaseSettings().bundle_id;
    // The age limit lies between 71 and 73 hours. "stale" is past it, "fresh" is taken although
    // "newer" is more recent, and "elsewhere" is aimed at another app.
    const std::tuple<const char*, std::string, int> trackers[] = {
        {"stale", us, 73}, {"fresh", us, 71}, {"newer", us, 1}, {"elsewhere", "other", 1}};
    for (const auto& [keyword, target, hoursOld] : trackers) {
        InstallTrackerData tracker(keyword, target, "");
        // Timestamps count seconds: 71 hours are 255,600 of them.
        tracker.timestamp -= hoursOld * 3600;
        test::StandIns().toolsPlugin.saveInstallTrackerData(engine::ToJson(tracker).Dump());
    }
    test::StartBasePackage();
    EXPECT_EQ(installs.keywords, Texts{"fresh"});
    // The start removes all three trackers aimed at this app, including the two that weren't
    // reported, and leaves the other app's one.
    EXPECT_EQ(Tools().GetInstallTrackerByTarget(us).value().size(), 0U);
    EXPECT_EQ(Tools().GetInstallTrackerByTarget("other").value().size(), 1U);
}

TEST(MainThreadExecutor, KeepsEarlyActionsAndGoesOnAfterOneThatThrows) {
    std::string order;
    // The queue starts as a, the failing action, b; running a adds c at its end. The exception
    // ends that frame's round after "a", and the next frame goes on with b and then c, giving
    // "abc".
    MainThreadExecutor::Execute([&] {
        order += "a";
        MainThreadExecutor::Execute([&] { order += "c"; });
    });
    // Tools() is called when the action runs, which is after the start, and not when it is queued
    // here.
    MainThreadExecutor::Execute([] { Tools().OnReceiveNativeEvent("not JSON"); });
    MainThreadExecutor::Execute([&] { order += "b"; });
    test::ExpectError("Malformed native event");
    test::StartBasePackage();
    test::StepFrames();
    EXPECT_EQ(order, "a");
    test::StepFrames();
    EXPECT_EQ(order, "abc");

    // Its object is kept out of the scene's tree.
    MainThreadExecutor* executor = MainThreadExecutor::Instance();
    ASSERT_TRUE(executor);
    EXPECT_TRUE(executor->GetNode().IsHidden());
    executor->GetNode().Destroy();
    // Instance() gives null once the node is gone and doesn't create a new executor.
    EXPECT_FALSE(MainThreadExecutor::Instance());
}

TEST(QuillTools, BridgesWithoutAPluginAnswerAsAnUnreachableOne) {
    test::StartBasePackage();
    EXPECT_EQ(Tools().EncryptAES256("secret"), "");
    EXPECT_EQ(Tools().DecryptAES256("secret"), "");
    QuillToolsIOS other;
    EXPECT_EQ(other.GetValue("key", "fallback"), "fallback");
    EXPECT_EQ(other.GetCurrentlyUsedMemory(), -1);

    standins::ToolsPlugin plugin;
    // Without an activity, Init throws before the plugin is started. The bridge stays usable
    // afterwards but acts as if it had no plugin: writes go nowhere and reads give the fallback.
    plugin.hasActivity = false;
    QuillToolsAndroid withoutActivity(plugin);
    EXPECT_THROW(withoutActivity.Init("QuillTools"), std::runtime_error);
    EXPECT_FALSE(plugin.started);
    withoutActivity.SetValue("key", "value");
    EXPECT_EQ(withoutActivity.GetValue("key", "fallback"), "fallback");
    EXPECT_EQ(withoutActivity.GetTotalAvailableMemory(), -1);
    // A bridge without an answer gives no list, not an empty one.
    QuillTools::quillTools = std::make_unique<QuillToolsDummy>();
    // Tools() now returns the dummy. Compare the tracker test above, where a bridge that does
    // answer gives a list of size 0.
    EXPECT_FALSE(Tools().GetInstallTrackerByTarget(BaseSettings().bundle_id));
    // Asks the plugin directly, to show that the SetValue above never reached it.
    EXPECT_EQ(plugin.getValue("key", ""), "");
}

} // namespace
} // namespace quillora
