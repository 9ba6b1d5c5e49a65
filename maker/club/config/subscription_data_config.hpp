#pragma once

#include <functional>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/club/config/subscription_data.hpp"

namespace quillora::subscription {

/// Downloads the club's configuration once a run, keeps the newest copy in a file, and applies the newest of the
/// downloaded, the cached and the embedded document. One persistent component; its state is static.
class SubscriptionDataConfig final : public engine::Component {
public:
    static constexpr const char* CONFIG_FILE_NAME = "games_data.json";

    /// Raised after every applied document.
    static inline engine::Event<> onLoad;
    static inline engine::Event<bool> SubscriptionEnabledChanged;

    /// None until a document has been applied.
    static inline std::optional<AppInfo> appInfo;
    static inline std::optional<SubscriptionSettings> settings;
    /// A document of any origin has been applied.
    static inline bool isLoaded = false;
    static inline bool isLoadedFromServer = false;
    static inline bool isCurrentlyLoading = false;
    static inline bool showPromoPanel = true;

    /// Starts a download, unless one is running or has succeeded.
    static void TryLoadingConfig();
    /// After a successful download, applies the embedded and cached documents again.
    static void ReloadConfig();
    // Before a document is applied, these two answer from the cached or the embedded one.
    static bool RewardedAdsEnabled();
    static bool subscriptionEnabledOnPlatform();
    /// Stores the value, and tells the listeners when it changes.
    static void subscriptionEnabledOnPlatform(bool enabled);

    /// Downloads the document, unless a download is running or one has succeeded in this run.
    void LoadConfig();
    /// Applies the newest of the embedded, the cached and the downloaded document, and keeps a newer download.
    void InitData(const std::string& downloadedConfigText);

    using ConsoleTab = std::function<void(engine::Node& tab)>;

    explicit SubscriptionDataConfig(ConsoleTab subscriptionTab = {}) : subscriptionTab(std::move(subscriptionTab)) {}

    void OnCreate() override;

    /// Fills the console's tab for the club; without it there is no such tab.
    ConsoleTab subscriptionTab;

private:
    void OnDownloadFinished(bool success, const std::string& downloadedConfigText);
    void InitData(const std::optional<SubscriptionData>& downloaded, const std::string& downloadedConfigText);

    static void UseLocalFallback();
    /// The club's ad switches rule over those of the app's configuration, whichever of the two arrives first.
    static void OverrideAppConfig();

    static inline engine::Ref<SubscriptionDataConfig> instance;
    static inline std::optional<bool> _rewardedAdsEnabled;
    static inline std::optional<bool> _subscriptionEnabledOnPlatform;
};

} // namespace quillora::subscription
