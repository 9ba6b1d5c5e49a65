/*
 * Joins the game to a house-ads library through one facade object that owns a platform bridge.
 * Outgoing calls take three routes: settings and tracking go straight to the bridge, load and show
 * requests pass only once the facade is initialized, and filter and campaign calls are static and
 * wait on a completion shared by the class. Incoming messages reach string callbacks, which pair
 * each one with a static event and an event id. Events and completion belong to the class, so
 * subscribers and waiting calls can be set up before any facade exists.
 */
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/ads/house/library/interface_native_bridge.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace quillora::ads {

/// The game's side of the maker's house-ads library: it forwards requests and turns the library's messages into events
/// on the main thread. It makes no decisions. It lives from the first scene on.
class QuillAds final : public engine::Component {
public:
    using ReportEvent = engine::Event<const QuillAdsEvent&>;

    // One for each report; a report that no one listens to is dropped.
    static inline ReportEvent OnInterstitialLoaded;
    // Each event is a static inline member, so every source file that includes this header shares
    // the same object, and its address is a constant that a compile-time table of handlers can
    // hold. Subscriptions are therefore not tied to one facade.
    static inline ReportEvent OnInterstitialOpened;
    static inline ReportEvent OnInterstitialClicked;
    static inline ReportEvent OnInterstitialClosed;
    static inline ReportEvent OnInterstitialNoFill;
    static inline ReportEvent OnInterstitialError;
    static inline ReportEvent OnInterstitialCached;
    // Video interstitials have their own set of events, separate from plain interstitials. It adds
    // a completed report, which plain interstitials lack, so code that needs to know whether an ad
    // was finished has to treat the two kinds differently.
    static inline ReportEvent OnInterstitialVideoLoaded;
    static inline ReportEvent OnInterstitialVideoOpened;
    static inline ReportEvent OnInterstitialVideoClosed;
    static inline ReportEvent OnInterstitialVideoCompleted;
    static inline ReportEvent OnInterstitialVideoClicked;
    static inline ReportEvent OnInterstitialVideoNoFill;
    static inline ReportEvent OnInterstitialVideoError;
    static inline ReportEvent OnInterstitialVideoCached;
    static inline ReportEvent OnRewardedVideoLoaded;
    static inline ReportEvent OnRewardedVideoOpened;
    static inline ReportEvent OnRewardedVideoClosed;
    static inline ReportEvent OnRewardedVideoCompleted;
    static inline ReportEvent OnRewardedVideoClicked;
    static inline ReportEvent OnRewardedVideoNoFill;
    static inline ReportEvent OnRewardedVideoError;
    static inline ReportEvent OnRewardedVideoCached;
    static inline ReportEvent OnPlayableLoaded;
    static inline ReportEvent OnPlayableOpened;
    static inline ReportEvent OnPlayableClosed;
    static inline ReportEvent OnPlayableCompleted;
    static inline ReportEvent OnPlayableClicked;
    static inline ReportEvent OnPlayableNoFill;
    static inline ReportEvent OnPlayableError;
    static inline ReportEvent OnPlayableCached;
    // Panels have a shorter set with its own names: show and click in place of opened and clicked,
    // and no closed, completed or cached report. Code that waits for a close must not expect one
    // from a panel.
    static inline ReportEvent OnPanelLoaded;
    static inline ReportEvent OnPanelShow;
    static inline ReportEvent OnPanelClick;
    static inline ReportEvent OnPanelNoFill;
    static inline ReportEvent OnPanelError;
    static inline ReportEvent OnConversionModelUpdate;
    static inline ReportEvent OnLoggedNativeMessage;

    /// The library must live for the rest of the run.
    explicit QuillAds(IHouseAdsLibrary& library);
    /// With another platform's client.
    explicit QuillAds(std::unique_ptr<InterfaceNativeBridge> bridge) : _bridge(std::move(bridge)) {}

    /// The first facade made; using it throws if no scene has brought one.
    static inline engine::Ref<QuillAds> instance;

    /// Also hands the receivers to a client that reports through callbacks.
    void InitNativeBridge();
    /// Only the first call counts. What waits for it goes on at once.
    void Init();

    // The receivers, which the library names in its messages. Each raises its event.
    void OnInterstitialLoadedCallback(const std::string& message) {
        // The event and the id are passed separately, and the compiler does not check that they
        // belong together. With a wrong id, listeners of this event would still be called but
        // would read another report's id, so a new receiver needs a matching pair.
        Raise(OnInterstitialLoaded, QuillAdsEvent::eventId::INTERSTITIAL_LOADED, message);
    }
    // The library finds a receiver by its name, so a renamed method still compiles but no longer
    // gets its report.
    void OnInterstitialOpenedCallback(const std::string& message) {
        Raise(OnInterstitialOpened, QuillAdsEvent::eventId::INTERSTITIAL_OPENED, message);
    }
    void OnInterstitialClickedCallback(const std::string& message) {
        Raise(OnInterstitialClicked, QuillAdsEvent::eventId::INTERSTITIAL_CLICKED, message);
    }
    void OnInterstitialClosedCallback(const std::string& message) {
        Raise(OnInterstitialClosed, QuillAdsEvent::eventId::INTERSTITIAL_CLOSED, message);
    }
    void OnInterstitialNoFillCallback(const std::string& message) {
        Raise(OnInterstitialNoFill, QuillAdsEvent::eventId::INTERSTITIAL_NOFILL, message);
    }
    void OnInterstitialErrorCallback(const std::string& message) {
        Raise(OnInterstitialError, QuillAdsEvent::eventId::INTERSTITIAL_ERROR, message);
    }
    void OnInterstitialCachedCallback(const std::string& message) {
        Raise(OnInterstitialCached, QuillAdsEvent::eventId::INTERSTITIAL_CACHED, message);
    }
    void OnInterstitialVideoLoadedCallback(const std::string& message) {
        Raise(OnInterstitialVideoLoaded, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_LOADED, message);
    }
    void OnInterstitialVideoOpenedCallback(const std::string& message) {
        Raise(OnInterstitialVideoOpened, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_OPENED, message);
    }
    void OnInterstitialVideoClosedCallback(const std::string& message) {
        Raise(OnInterstitialVideoClosed, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_CLOSED, message);
    }
    // QuillAdsWrapper turns this report into a flag that it reads at the closed report, so this
    // one has to be raised before the closed one for the ad to count as completed.
    void OnInterstitialVideoCompletedCallback(const std::string& message) {
        Raise(OnInterstitialVideoCompleted, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_COMPLETED, message);
    }
    void OnInterstitialVideoClickedCallback(const std::string& message) {
        Raise(OnInterstitialVideoClicked, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_CLICKED, message);
    }
    void OnInterstitialVideoNoFillCallback(const std::string& message) {
        Raise(OnInterstitialVideoNoFill, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_NOFILL, message);
    }
    void OnInterstitialVideoErrorCallback(const std::string& message) {
        Raise(OnInterstitialVideoError, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_ERROR, message);
    }
    void OnInterstitialVideoCachedCallback(const std::string& message) {
        Raise(OnInterstitialVideoCached, QuillAdsEvent::eventId::INTERSTITIAL_VIDEO_CACHED, message);
    }
    void OnRewardedVideoLoadedCallback(const std::string& message) {
        Raise(OnRewardedVideoLoaded, QuillAdsEvent::eventId::REWARDED_VIDEO_LOADED, message);
    }
    void OnRewardedVideoOpenedCallback(const std::string& message) {
        Raise(OnRewardedVideoOpened, QuillAdsEvent::eventId::REWARDED_VIDEO_OPENED, message);
    }
    void OnRewardedVideoClosedCallback(const std::string& message) {
        Raise(OnRewardedVideoClosed, QuillAdsEvent::eventId::REWARDED_VIDEO_CLOSED, message);
    }
    void OnRewardedVideoCompletedCallback(const std::string& message) {
        Raise(OnRewardedVideoCompleted, QuillAdsEvent::eventId::REWARDED_VIDEO_COMPLETED, message);
    }
    void OnRewardedVideoClickedCallback(const std::string& message) {
        Raise(OnRewardedVideoClicked, QuillAdsEvent::eventId::REWARDED_VIDEO_CLICKED, message);
    }
    void OnRewardedVideoNoFillCallback(const std::string& message) {
        Raise(OnRewardedVideoNoFill, QuillAdsEvent::eventId::REWARDED_VIDEO_NOFILL, message);
    }
    void OnRewardedVideoErrorCallback(const std::string& message) {
        Raise(OnRewardedVideoError, QuillAdsEvent::eventId::REWARDED_VIDEO_ERROR, message);
    }
    void OnRewardedVideoCachedCallback(const std::string& message) {
        Raise(OnRewardedVideoCached, QuillAdsEvent::eventId::REWARDED_VIDEO_CACHED, message);
    }
    void OnPlayableLoadedCallback(const std::string& message) {
        Raise(OnPlayableLoaded, QuillAdsEvent::eventId::PLAYABLE_LOADED, message);
    }
    void OnPlayableOpenedCallback(const std::string& message) {
        Raise(OnPlayableOpened, QuillAdsEvent::eventId::PLAYABLE_OPENED, message);
    }
    void OnPlayableClosedCallback(const std::string& message) {
        Raise(OnPlayableClosed, QuillAdsEvent::eventId::PLAYABLE_CLOSED, message);
    }
    void OnPlayableCompletedCallback(const std::string& message) {
        Raise(OnPlayableCompleted, QuillAdsEvent::eventId::PLAYABLE_COMPLETED, message);
    }
    void OnPlayableClickedCallback(const std::string& message) {
        Raise(OnPlayableClicked, QuillAdsEvent::eventId::PLAYABLE_CLICKED, message);
    }
    void OnPlayableNoFillCallback(const std::string& message) {
        Raise(OnPlayableNoFill, QuillAdsEvent::eventId::PLAYABLE_NOFILL, message);
    }
    void OnPlayableErrorCallback(const std::string& message) {
        Raise(OnPlayableError, QuillAdsEvent::eventId::PLAYABLE_ERROR, message);
    }
    void OnPlayableCachedCallback(const std::string& message) {
        Raise(OnPlayableCached, QuillAdsEvent::eventId::PLAYABLE_CACHED, message);
    }
    void OnPanelLoadedCallback(const std::string& message) {
        Raise(OnPanelLoaded, QuillAdsEvent::eventId::PANEL_LOADED, message);
    }
    void OnPanelShowCallback(const std::string& message) {
        Raise(OnPanelShow, QuillAdsEvent::eventId::PANEL_SHOW, message);
    }
    void OnPanelClickCallback(const std::string& message) {
        Raise(OnPanelClick, QuillAdsEvent::eventId::PANEL_CLICK, message);
    }
    void OnPanelNoFillCallback(const std::string& message) {
        Raise(OnPanelNoFill, QuillAdsEvent::eventId::PANEL_NOFILL, message);
    }
    void OnPanelErrorCallback(const std::string& message) {
        Raise(OnPanelError, QuillAdsEvent::eventId::PANEL_ERROR, message);
    }
    void OnConversionModelUpdateCallback(const std::string& message) {
        Raise(OnConversionModelUpdate, QuillAdsEvent::eventId::CONVERSION_MODEL_UPDATE, message);
    }
    void OnLoggedNativeMessageCallback(const std::string& message) {
        Raise(OnLoggedNativeMessage, QuillAdsEvent::eventId::LOGGED_MESSAGE, message);
    }

    // These reach the library at once, also before `Init`.
    void SetDebugMode(bool enabled) { _bridge->SetDebugMode(enabled); }
    // This setter and those after it keep no copy in the facade; the value goes to the bridge and
    // cannot be read back here. They dereference the bridge without a check, so a facade must be
    // constructed with a non-null one.
    void SetCacheIdleTimeout(int limit) { _bridge->SetCacheIdleTimeout(limit); }
    void SetCacheFailedTimeout(int limit) { _bridge->SetCacheFailedTimeout(limit); }
    void SetCacheHandleTimeout(int limit) { _bridge->SetCacheHandleTimeout(limit); }
    void SetConnectionTimeout(int limit) { _bridge->SetConnectionTimeout(limit); }
    void SetVastUrl(const std::string& url) { _bridge->SetVastUrl(url); }
    void SetCacheStaticLimit(int limit) { _bridge->SetCacheStaticLimit(limit); }
    void SetCacheVideoLimit(int limit) { _bridge->SetCacheVideoLimit(limit); }
    void SetCachePanelLimit(int limit) { _bridge->SetCachePanelLimit(limit); }
    void SetCachedAdsQueueLimit(int limit) { _bridge->SetCachedAdsQueueLimit(limit); }
    void SetAutoCacheStaticState(bool enabled) { _bridge->SetAutoCacheStaticState(enabled); }
    void SetAutoCacheVideoState(bool enabled) { _bridge->SetAutoCacheVideoState(enabled); }
    void SetAutoCachePanelState(bool enabled) { _bridge->SetAutoCachePanelState(enabled); }
    void SetCachedAdsQueueState(bool enabled) { _bridge->SetCachedAdsQueueState(enabled); }
    void InterstitialVideoDuration(int duration) { _bridge->InterstitialVideoDuration(duration); }
    void SetCloseableVideo(bool enabled) { _bridge->SetCloseableVideo(enabled); }
    // Capping is set in independent groups, each with a campaign, a creative and a game variant:
    // the plain switch, the in-a-row switch, the max-loads switch, the by-ad-type switch, and then
    // the number limits. Nothing here ties a switch to its number, so both have to be sent.
    void SetCampaignCappingState(bool enabled) { _bridge->SetCampaignCappingState(enabled); }
    void SetCreativeCappingState(bool enabled) { _bridge->SetCreativeCappingState(enabled); }
    void SetGameCappingState(bool enabled) { _bridge->SetGameCappingState(enabled); }
    void SetCampaignInRowCappingState(bool enabled) { _bridge->SetCampaignInRowCappingState(enabled); }
    void SetCreativeInRowCappingState(bool enabled) { _bridge->SetCreativeInRowCappingState(enabled); }
    void SetGameInRowCappingState(bool enabled) { _bridge->SetGameInRowCappingState(enabled); }
    void SetCampaignMaxLoadsCappingState(bool enabled) { _bridge->SetCampaignMaxLoadsCappingState(enabled); }
    void SetCreativeMaxLoadsCappingState(bool enabled) { _bridge->SetCreativeMaxLoadsCappingState(enabled); }
    void SetGameMaxLoadsCappingState(bool enabled) { _bridge->SetGameMaxLoadsCappingState(enabled); }
    void SetCampaignsCappedByAdType(bool enabled) { _bridge->SetCampaignsCappedByAdType(enabled); }
    void SetCreativeCappedByAdType(bool enabled) { _bridge->SetCreativeCappedByAdType(enabled); }
    void SetGamesCappedByAdType(bool enabled) { _bridge->SetGamesCappedByAdType(enabled); }
    void SetCampaignsInRowLimit(int limit) { _bridge->SetCampaignsInRowLimit(limit); }
    void SetCreativeInRowLimit(int limit) { _bridge->SetCreativeInRowLimit(limit); }
    void SetGameInRowLimit(int limit) { _bridge->SetGameInRowLimit(limit); }
    void SetCappingPerCampaign(int limit) { _bridge->SetCappingPerCampaign(limit); }
    void SetCappingPerCreative(int limit) { _bridge->SetCappingPerCreative(limit); }
    void SetCappingPerGame(int limit) { _bridge->SetCappingPerGame(limit); }
    void SetInstallTrackingUrl(const std::string& url) { _bridge->SetInstallTrackingUrl(url); }
    void SetSingularEnabled(bool enabled) { _bridge->SetSingularEnabled(enabled); }
    void initSharedData(const std::string& suiteName) { _bridge->InitSharedData(suiteName); }
    void Print(const std::string& tag, const std::string& message) { _bridge->Print(tag, message); }
    // Each call goes to the library; nothing here remembers an earlier one. The caller has to keep
    // it to one per install, which QuillAdsWrapper does by calling it only on the first run.
    void TrackInstall() { _bridge->TrackInstall(); }
    std::optional<ConversionModel> GetConversionModel() { return _bridge->GetConversionModel(); }

    // Before `Init` these are dropped.
    void LoadInterstitial() { Request(&InterfaceNativeBridge::LoadInterstitial); }
    // A dropped request gives no return value, event or error from this class, so the caller
    // cannot notice it. Init must come first.
    void ShowInterstitial() { Request(&InterfaceNativeBridge::ShowInterstitial); }
    void ShowCachedInterstitial() { Request(&InterfaceNativeBridge::ShowCachedInterstitial); }
    void LoadInterstitialVideo() { Request(&InterfaceNativeBridge::LoadInterstitialVideo); }
    void ShowInterstitialVideo() { Request(&InterfaceNativeBridge::ShowInterstitialVideo); }
    void ShowCachedInterstitialVideo() { Request(&InterfaceNativeBridge::ShowCachedInterstitialVideo); }
    void LoadRewardedVideo() { Request(&InterfaceNativeBridge::LoadRewardedVideo); }
    void ShowRewardedVideo() { Request(&InterfaceNativeBridge::ShowRewardedVideo); }
    void ShowCachedRewardedVideo() { Request(&InterfaceNativeBridge::ShowCachedRewardedVideo); }
    void LoadPlayable() { Request(&InterfaceNativeBridge::LoadPlayable); }
    void ShowPlayable() { Request(&InterfaceNativeBridge::ShowPlayable); }
    void ShowCachedPlayable() { Request(&InterfaceNativeBridge::ShowCachedPlayable); }
    void LoadPanel() { Request(&InterfaceNativeBridge::LoadPanel); }
    /// At the mediation's current panel offset.
    void ShowPanel(bool animated);
    void HidePanel(bool animated);

    // These wait for `Init` and reach the library right after it.
    static void AddFilter(std::string filter);
    // The string is taken by value so that a waiting call can own it; a reference could be
    // dangling by the time Init runs.
    static void RemoveFilter(std::string filter);
    static void SetTargetAdCampaign(std::string campaign_id);
    // The task can finish only after initialization. A coroutine that awaits it stays suspended
    // until then, so code that runs ahead of Init, and on which Init depends, must not await it.
    static engine::Task<std::vector<std::string>> GetFilters();
    static engine::Task<std::string> GetTargetAdCampaign();

    void OnCreate() override;

private:
    using PendingCall = std::function<void(InterfaceNativeBridge&)>;

    /// Completed once, with a value: what waits on it runs as it completes, and at once after that.
    class InitializationCompletion {
    public:
        // The stored value doubles as the completed flag. An optional holding false still has a
        // value, so a completion with false also counts as completed.
        bool IsCompleted() const { return _result.has_value(); }
        // The first result stands. After Complete(true), a later Complete(false) returns early,
        // leaves true in place and runs nothing a second time.
        void Complete(bool result) {
            if (IsCompleted()) {
                return;
            }
            // Stored before the continuations run. If one of them calls Then, it finds the
            // completion done and runs its argument at once; with the two steps swapped, that
            // argument would land in a list that no one runs again.
            _result = result;
            // The exchange leaves the member empty and gives the loop a list of its own, which
            // lives until the loop ends. Continuations run in the order they were added. None of
            // them may throw, or those after it are discarded without running.
            for (const auto& continuation : std::exchange(_continuations, {})) {
                continuation(result);
            }
        }
        // A caller need not know whether initialization has happened. Two calls made before
        // Complete(true) are kept and run with true inside it; a third made afterwards runs with
        // true before Then returns.
        void Then(std::function<void(bool)> continuation) {
            if (IsCompleted()) {
                continuation(*_result);
            } else {
                _continuations.push_back(std::move(continuation));
            }
        }

    private:
        // Empty until Complete is called. There is no lock on this or on the list, so Complete and
        // Then have to be called from the same thread.
        std::optional<bool> _result;
        std::vector<std::function<void(bool)>> _continuations;
    };

    /// Completed with true by `Init`; the waiting operations wait on it.
    static inline InitializationCompletion initialization_completion;

    static void Raise(ReportEvent& event, QuillAdsEvent::eventId id, const std::string& message);
    static bool IsInitialized();
    // A pending call is handed the bridge when it runs, so it can be created while there is no
    // facade to take one from.
    static void CallOnceInitialized(PendingCall call);
    void setEventCallbacks();
    /// Dropped before `Init`.
    void Request(void (InterfaceNativeBridge::*request)()) {
        // Uses this object's own flag, so a request is checked against this facade and not against
        // the completion shared by the class. The pointer is taken with get() because
        // std::unique_ptr has no ->* operator.
        if (_isInitialized) {
            (_bridge.get()->*request)();
        }
    }

    // Sole owner: the bridge is destroyed with the facade, so a reference to it must not outlive
    // this object.
    std::unique_ptr<InterfaceNativeBridge> _bridge;
    // Starts false for each facade, even when another has already completed the shared
    // initialization.
    bool _isInitialized = false;
};

} // namespace quillora::ads
