#include "maker/club/config/subscription_data_config.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/config/club_settings.hpp"
#include "maker/club/config/subscription_tab.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/media/subscription_assets.hpp"

#include <cctype>

namespace quillora::subscription {
namespace {

using Config = SubscriptionDataConfig;
using Document = std::optional<SubscriptionData>;
using engine::Log;

constexpr double DOWNLOAD_TIMEOUT = 30;
constexpr int AD_MEDIATION_IDLE = 0;

Document EmbeddedDocument() {
    const auto text = engine::Files::Read(engine::paths::Content("config/subscription_games_data.json"));
    return SubscriptionData::Parse(text.value_or(""), SubscriptionDataType::Embedded);
}

Document CachedDocument() {
    const std::string text = engine::Files::Read(engine::paths::Files(Config::CONFIG_FILE_NAME)).value_or("");
    return text.empty() ? std::nullopt : SubscriptionData::Parse(text, SubscriptionDataType::Cached);
}

std::string VersionOf(const Document& document) {
    return document ? document->version : "None";
}

/// Percent-escapes what may not stand in an address; the characters that delimit its parts stay as they are. The
/// values come from the app and the device's language table, so none of them can reshape the request.
std::string EscapeUriString(std::string_view text) {
    constexpr std::string_view KEPT = "-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || KEPT.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string DownloadUrl() {
    return fmt::format("{}/api/v2/get_data?bundle_id={}&app_version={}&platform={}&device_language={}",
                       ClubSettings::Current().service_url, EscapeUriString(SystemUtils::GetBundleID()),
                       EscapeUriString(SystemUtils::GetAppVersion()),
                       EscapeUriString(PlatformUtils::GetCurrentPlatformName()),
                       EscapeUriString(SystemUtils::GetSystemLanguageISOCode()));
}

/// The account configuration's sign-in ids as they stand, so that adopting the endpoints leaves them alone.
AppInfo SignInIdsOf(const AuthenticationConfig& account) {
    return {.google_api_web_client_id = account.google_api_web_client_id,
            .google_api_account = account.google_api_account,
            .google_api_project_id = account.google_api_project_id};
}

} // namespace

void SubscriptionDataConfig::UseLocalFallback() {
    Document local = CachedDocument();
    local = local ? local : EmbeddedDocument();
    if (local && local->app_info) {
        _rewardedAdsEnabled = local->app_info->rew;
        if (local->app_info->active) {
            subscriptionEnabledOnPlatform(local->app_info->android);
        }
    }
}

void SubscriptionDataConfig::OverrideAppConfig() {
    const std::optional<AppInfo>& info = appInfo;
    if (_subscriptionEnabledOnPlatform != true || !info || info->bundle != SystemUtils::GetBundleID()) {
        return;
    }
    _rewardedAdsEnabled = info->rew;
    if (AppConfig::settings) {
        AppConfig::settings->rewarded_ads_enabled = info->rew;
        AppConfig::settings->interstitial_ads_enabled = info->interstitial;
        showPromoPanel = info->promo_panel;
    }
    if (!info->interstitial && !info->rew && !info->promo_panel) {
        AdServices::SetState(AD_MEDIATION_IDLE);
    }
}

void SubscriptionDataConfig::TryLoadingConfig() {
    if (instance) {
        instance->LoadConfig();
    }
}

void SubscriptionDataConfig::LoadConfig() {
    if (isCurrentlyLoading || isLoadedFromServer) {
        return;
    }
    isCurrentlyLoading = true;
    const std::string url = DownloadUrl();
    engine::Http::Send({.url = url, .timeout = DOWNLOAD_TIMEOUT}, [self = engine::Ref<SubscriptionDataConfig>(this),
                                                                   url](const engine::HttpResponse& response) {
        const bool success = response.Ok();
        if (success) {
            QuillPulseListener::TrackQuillclubConfigLoaded(url, engine::FloorToInt(engine::Time::RealNow() * 1000));
        }
        Log::Info("Subscription config download success: {} urlLink: {} ", TrueOrFalse(success), url);
        if (!self) {
            isCurrentlyLoading = false;
            return;
        }
        // An error page is no document.
        self->OnDownloadFinished(success, success ? response.body : "");
    });
}

void SubscriptionDataConfig::OnDownloadFinished(bool success, const std::string& downloadedConfigText) {
    const Document downloaded = downloadedConfigText.empty()
                                    ? std::nullopt
                                    : SubscriptionData::Parse(downloadedConfigText, SubscriptionDataType::Downloaded);
    // An answer that holds no readable document counts as a failed download, so that a later one is still tried and
    // the base package is not told that the service's configuration has arrived.
    isLoadedFromServer = success && downloaded.has_value();
    InitData(downloaded, downloadedConfigText);
    if (isLoadedFromServer) {
        if (QuillTools* tools = QuillTools::Instance(); tools && settings) {
            tools->TrackSubscriptionInstall(settings->install_tracker_link);
        }
        Authentication::SignInSilently();
    }
    isCurrentlyLoading = false;
}

void SubscriptionDataConfig::InitData(const std::string& downloadedConfigText) {
    InitData(downloadedConfigText.empty()
                 ? std::nullopt
                 : SubscriptionData::Parse(downloadedConfigText, SubscriptionDataType::Downloaded),
             downloadedConfigText);
}

void SubscriptionDataConfig::InitData(const Document& downloaded, const std::string& downloadedConfigText) {
    const Document embedded = EmbeddedDocument();
    const Document cached = CachedDocument();
    Log::Info("Embedded config version: {}", VersionOf(embedded));
    Log::Info("Cached config version: {}", VersionOf(cached));
    Log::Info("Downloaded config version: {}", VersionOf(downloaded));
    if (downloaded && downloadedConfigText.starts_with('{') &&
        (!cached || cached->versionNumbers <= downloaded->versionNumbers)) {
        FileWrapper::WriteFileAsync(engine::paths::Files(CONFIG_FILE_NAME), downloadedConfigText);
    }
    const SubscriptionData* chosen = nullptr;
    for (const Document* candidate : {&embedded, &cached, &downloaded}) {
        if (*candidate && (!chosen || chosen->versionNumbers <= (*candidate)->versionNumbers)) {
            chosen = &**candidate;
        }
    }
    if (!chosen) {
        return;
    }
    // A document without the record still switches the club off, as an empty record does.
    AppInfo& info = appInfo.emplace(chosen->app_info.value_or(AppInfo{}));
    settings = chosen->settings;
    isLoaded = true;
    ApplyQaOverrides(info, *settings);
    if (chosen->translations) {
        SubscriptionLocalizationManager::SetUIBindings(chosen->translations);
    }
    if (downloaded) {
        SubscriptionAssets::Init(*chosen);
    }
    AuthenticationConfig& account = AuthenticationConfig::Current();
    account.Adopt(chosen->firebase_endpoints, SignInIdsOf(account));
    Log::Info("Subscription IDs set: {}", info.bundle);
    subscriptionEnabledOnPlatform(false);
    account.google_api_web_client_id = info.google_api_web_client_id;
    account.google_api_account = info.google_api_account;
    account.google_api_project_id = info.google_api_project_id;
    if (info.active) {
        subscriptionEnabledOnPlatform(info.android);
    }
    if (_subscriptionEnabledOnPlatform == true) {
        OverrideAppConfig();
    }
    onLoad.Raise();
}

void SubscriptionDataConfig::ReloadConfig() {
    if (instance && isLoadedFromServer) {
        instance->InitData("");
    }
}

bool SubscriptionDataConfig::RewardedAdsEnabled() {
    if (!_rewardedAdsEnabled && appInfo) {
        _rewardedAdsEnabled = appInfo->rew;
    }
    if (!_rewardedAdsEnabled) {
        UseLocalFallback();
    }
    return _rewardedAdsEnabled.value_or(false);
}

bool SubscriptionDataConfig::subscriptionEnabledOnPlatform() {
    if (!_subscriptionEnabledOnPlatform) {
        UseLocalFallback();
    }
    return _subscriptionEnabledOnPlatform.value_or(false);
}

void SubscriptionDataConfig::subscriptionEnabledOnPlatform(bool enabled) {
    if (std::exchange(_subscriptionEnabledOnPlatform, enabled) != enabled) {
        SubscriptionEnabledChanged.Raise(enabled);
    }
}

void SubscriptionDataConfig::OnCreate() {
    if (instance) {
        GetNode().Destroy();
        return;
    }
    GetNode().MakePersistent();
    instance = this;
    if (subscriptionTab) {
        DebugConsole::AddTab("Subscription", subscriptionTab);
    }
    AppConfig::OnConfigInitialized.Subscribe(this, OverrideAppConfig);
    TryLoadingConfig();
    SDKDebug::InitDebugService(ServiceName::Subscription);
}

} // namespace quillora::subscription
