/*
 * Tests the house ads facade and its Android and iOS clients without a native library. Calls go
 * from the facade through a client to IHouseAdsLibrary::Call, which RecordingLibrary notes in
 * order. Reports travel back by object and receiver name through the stored SendMessage, or
 * through the callback slots of the iOS client. InitNativeBridge() connects the two sides and
 * Init() comes after it; a call made in between either waits for Init() or is dropped.
 */
#include "engine/time/routine.hpp"
#include "maker/ads/house/library/quill_ads_android.hpp"
#include "maker/ads/house/library/quill_ads_ios.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/base/startup/main_thread_executor.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>
#include <map>

namespace quillora::ads {
namespace {

using eventId = QuillAdsEvent::eventId;
using Texts = std::vector<std::string>;

/// Notes the methods called, in order, and knows one filter.
class RecordingLibrary final : public IHouseAdsLibrary {
public:
    // The two flags stand for the Android activity and its context. A test clears one before it
    // builds a client, to see which calls are then left out.
    bool activity = true;
    bool context = true;
    Texts methods;
    std::map<std::string, NativeArguments> arguments;
    SendMessage send;

    bool currentActivity() const override { return activity; }
    bool getApplicationContext() const override { return context; }
    void getInstance(SendMessage sendMessage) override {
        methods.emplace_back("getInstance");
        // Kept so that a test can speak as the library. It is unset until getInstance() has run,
        // so the bridge must be opened before send is used.
        send = std::move(sendMessage);
    }
    engine::Json Call(const std::string& method, const NativeArguments& passed) override {
        methods.push_back(method);
        // A repeated method overwrites its earlier arguments here, while methods gains an entry
        // for each call.
        arguments[method] = passed;
        // Other methods get an empty value, so a client that expects a flag must fall back on a
        // default, as GetIsCappingEnabled() does with true.
        return method == "getFilters" ? engine::Json::Array({engine::Json("kept")}) : engine::Json();
    }

    bool Called(std::string_view method) const { return std::ranges::find(methods, method) != methods.end(); }
};

// The result is written when the awaited answer arrives, not when the routine starts, so the
// target of the pointer must still exist then.
engine::Routine AwaitFilters(Texts* filters) {
    *filters = co_await QuillAds::GetFilters();
}

TEST(HouseAds, WaitingCallsReachTheLibraryRightAfterInitAndDroppedOnesNever) {
    RecordingLibrary library;
    auto& facade = test::AddNode("Quillora").Add<QuillAds>(library);
    facade.InitNativeBridge();
    QuillAds::AddFilter("a");
    Texts filters;
    engine::StartAsync(AwaitFilters(&filters));
    // This call is dropped when made too early, whereas the two filter calls before it wait. It
    // must therefore be absent from the list after Init() as well.
    facade.LoadInterstitial();
    test::StepFrames(3);
    EXPECT_FALSE(library.Called("addFilter") || library.Called("getFilters") || library.Called("loadInterstitial"));

    // Clears away what opening the bridge caused, so the list below holds just the effect of
    // Init(): init first, then the waiting calls in the order they were made.
    library.methods.clear();
    facade.Init();
    EXPECT_EQ(library.methods, (Texts{"init", "addFilter", "getFilters"})) << "in the same frame";
    test::StepFrames(1);
    EXPECT_EQ(filters, Texts{"kept"});
    facade.Init();
    EXPECT_EQ(std::ranges::count(library.methods, "init"), 1);
}

TEST(HouseAds, TheLibraryReachesEachReportsOwnEventByTheReceiversName) {
    // Reports from the library are handed to the main thread and raised on its next frame, so the
    // executor has to exist before the first one is sent.
    MainThreadExecutor::Init();
    RecordingLibrary library;
    auto& facade = test::AddNode(Utils::OBJECT_NAME).Add<QuillAds>(library);
    const std::pair<QuillAds::ReportEvent*, std::string> listened[] = {
        {&QuillAds::OnInterstitialCached, "OnInterstitialCachedCallback"},
        {&QuillAds::OnRewardedVideoCompleted, "OnRewardedVideoCompletedCallback"},
        {&QuillAds::OnPanelShow, "OnPanelShowCallback"},
        {&QuillAds::OnConversionModelUpdate, "OnConversionModelUpdateCallback"},
        {&QuillAds::OnLoggedNativeMessage, "OnLoggedNativeMessageCallback"}};
    std::vector<std::pair<eventId, std::string>> heard;
    for (const auto& [event, receiver] : listened) {
        event->Subscribe(&facade,
                         [&heard](const QuillAdsEvent& report) { heard.emplace_back(report.id, report.data); });
    }
    facade.InitNativeBridge();
    // The first argument names the object that receives the reports. The receivers after it go by
    // position, so their order is part of the contract with the library.
    EXPECT_EQ(library.arguments.at("setStaticEvents"),
              (NativeArguments{"Quillora", "OnInterstitialLoadedCallback", "OnInterstitialOpenedCallback",
                               "OnInterstitialClickedCallback", "OnInterstitialClosedCallback",
                               "OnInterstitialNoFillCallback", "OnInterstitialErrorCallback",
                               "OnInterstitialCachedCallback"}));
    EXPECT_EQ(library.arguments.at("setConversionModelUpdate"),
              (NativeArguments{"Quillora", "OnConversionModelUpdateCallback"}));

    // None of these three may add to heard: nothing listens to the first, the second names another
    // object, and the third is a request that goes unanswered.
    library.send("Quillora", "OnRewardedVideoClosedCallback", "no listener");
    library.send("Elsewhere", "OnPanelShowCallback", "another object");
    library.send("Quillora", "RequestProductionAppId", "unanswered");
    for (const auto& [event, receiver] : listened) {
        // The receiver's name is sent as the data too, so a report raised on the wrong event would
        // show an id and a text that do not match.
        library.send("Quillora", receiver, receiver);
    }
    EXPECT_TRUE(heard.empty()) << "on the main thread's next frame";
    test::StepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::pair<eventId, std::string>>{
                         {eventId::INTERSTITIAL_CACHED, "OnInterstitialCachedCallback"},
                         {eventId::REWARDED_VIDEO_COMPLETED, "OnRewardedVideoCompletedCallback"},
                         {eventId::PANEL_SHOW, "OnPanelShowCallback"},
                         {eventId::CONVERSION_MODEL_UPDATE, "OnConversionModelUpdateCallback"},
                         {eventId::LOGGED_MESSAGE, "OnLoggedNativeMessageCallback"}}));
}

TEST(HouseAds, WithoutTheActivityOrItsContextTheCallsThatPassThemDoNothing) {
    RecordingLibrary withoutActivity;
    withoutActivity.activity = false;
    QuillAdsAndroid client(withoutActivity);
    // Without an activity the registration of receivers and the load are skipped, yet getInstance
    // and the calls that need no activity still go through.
    client.InitNativeBridge("Quillora", {});
    client.SetDebugMode(true);
    client.LoadInterstitial();
    EXPECT_TRUE(client.GetIsCappingEnabled());
    EXPECT_EQ(withoutActivity.methods, (Texts{"getInstance", "setDebugMode", "getIsCappingEnabled"}))
        << "no registration either";

    RecordingLibrary withoutContext;
    withoutContext.context = false;
    QuillAdsAndroid other(withoutContext);
    // Here the activity is present, so registration works; the panel calls are skipped because
    // they pass the context.
    other.InitNativeBridge("Quillora", {});
    other.LoadPanel();
    other.ShowPanel(true, {});
    other.SetProductionAppId("995");
    EXPECT_TRUE(withoutContext.Called("setStaticEvents") && withoutContext.Called("setProductionAppId"));
    EXPECT_FALSE(withoutContext.Called("loadPanel") || withoutContext.Called("showPanel"));

    // The bridge of this client is never opened, so the true below is the client's default and not
    // an answer from the library.
    QuillAdsAndroid unconnected(withoutContext);
    EXPECT_TRUE(unconnected.GetIsCappingEnabled());
}

TEST(HouseAds, AClientThatCallsBackGetsEveryReceiverButThatOfTheProductionAppId) {
    auto& facade = test::AddNode("Quillora").Add<QuillAds>(std::make_unique<QuillAdsIOS>());
    std::vector<std::pair<eventId, std::string>> heard;
    for (auto* event : {&QuillAds::OnInterstitialCached, &QuillAds::OnPanelShow, &QuillAds::OnLoggedNativeMessage}) {
        event->Subscribe(&facade,
                         [&heard](const QuillAdsEvent& report) { heard.emplace_back(report.id, report.data); });
    }
    facade.InitNativeBridge();
    for (const eventId id : {eventId::INTERSTITIAL_CACHED, eventId::PANEL_SHOW, eventId::LOGGED_MESSAGE}) {
        // Calls the slot with the id's number as text, so PANEL_SHOW must come back as 32. The
        // event is raised within the call, with no frame in between, unlike reports sent by the
        // Android library.
        QuillAdsIOS::Slot(id)(std::to_string(static_cast<int>(id)));
    }
    EXPECT_EQ(heard,
              (std::vector<std::pair<eventId, std::string>>{
                  {eventId::INTERSTITIAL_CACHED, "6"}, {eventId::PANEL_SHOW, "32"}, {eventId::LOGGED_MESSAGE, "38"}}));
    EXPECT_TRUE(QuillAdsIOS::OnPlayableCachedCallback && QuillAdsIOS::OnConversionModelUpdated);
    EXPECT_FALSE(QuillAdsIOS::OnProductionAppIdRequest);
    // The question that the Android client answers with a default throws here.
    EXPECT_THROW(QuillAdsIOS().GetIsCappingEnabled(), std::logic_error);
}

} // namespace
} // namespace quillora::ads
