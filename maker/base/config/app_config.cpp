#include "maker/base/config/app_config.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/files.hpp"
#include "engine/time/time.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/privacy/privacy_settings.hpp"
#include "maker/base/startup/base_settings.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora {
namespace {

using engine::Log;

constexpr double RETRY_DELAY = 30;
/// The index is the account's number.
constexpr std::string_view ACCOUNT_PREFIXES[] = {"com.quillora.app", "com.wrenhollow", "com.corvane", "games.mintlark"};

int state = AppConfig::STATE_LOADING;

int AccountOf(std::string_view bundle_id) {
    const auto* prefix = std::ranges::find_if(ACCOUNT_PREFIXES, [&](auto each) { return bundle_id.starts_with(each); });
    return prefix == std::end(ACCOUNT_PREFIXES) ? 0 : static_cast<int>(prefix - ACCOUNT_PREFIXES);
}

std::string UrlOn(const std::string& server) {
    const std::string url = fmt::format("{}{}.{}.json?lang={}", server, SystemUtils::GetBundleID(),
                                        AppConfig::platform_name, SystemUtils::GetSystemLanguageISOCode());
    return AppConfig::production_app_id == "0" ? url : url + "&production_app_id=" + AppConfig::production_app_id;
}

/// An error report may be JSON too; taken for a configuration, it would switch everything off and replace the cache.
bool HoldsNoBlock(std::string_view text) {
    const std::optional<engine::Json> document = engine::Json::Parse(text);
    return document && !(*document)["info"].IsObject() && !(*document)["settings"].IsObject();
}

std::optional<AppConfigData> Parse(std::string_view text) {
    if (!text.starts_with('{') || HoldsNoBlock(text)) {
        return std::nullopt;
    }
    std::string error;
    std::optional<AppConfigData> data = engine::ParseRecord<AppConfigData>(text, &error);
    if (!data) {
        Log::Warning("AppConfig: Failed to initialize AppConfig with error: {}", error);
    }
    return data;
}

bool ApplyFile(const std::string& path) {
    return AppConfig::InitData(engine::Files::Read(path).value_or(""));
}

void FollowDownload() {
    AppConfig::load_time += TimeUtils::capped_unscaled_delta_time();
    if (!AppConfig::config_loader->IsDone() && AppConfig::load_time < AppConfig::CONFIG_LOAD_TIMEOUT &&
        engine::Http::IsReachable()) {
        return;
    }
    const engine::HttpResponse response = AppConfig::config_loader->Response();
    AppConfig::config_loader.reset();
    // Cached only once it has applied, for the same reason: a reply that is no configuration must not replace a good
    // cache.
    if (response.Ok() && AppConfig::InitData(response.body)) {
        AppConfig::WriteConfigToFile(response.body);
        AppConfig::LogConfigInitData(AppConfig::config_urls[AppConfig::url_index]);
    } else if (!AppConfig::initializing_app_config_data) {
        AppConfig::FailedToLoad();
    }
}

} // namespace

std::string AppConfig::GenerateAppConfigXML(const std::string& json) {
    std::string error;
    const std::optional<engine::Json> document = engine::Json::Parse(json, &error);
    if (!document) {
        Log::Warning("AppConfig: Failed to generate AppConfig with error: {}", error);
        return "";
    }
    const std::string production_app_id = (*document)["info"]["production_app_id"].AsString();
    const std::string escaped = engine::ReplaceAll(engine::ReplaceAll(production_app_id, "&", "&amp;"), "<", "&lt;");
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>)"
                       "<data><settings><production_app_id>{}</production_app_id></settings></data>",
                       escaped);
}

void AppConfig::WriteConfigToFile(const std::string& text) {
    if (!text.starts_with('{')) {
        return;
    }
    FileWrapper::WriteFileAsync(engine::paths::Files(CONFIG_FILE_NAME_JSON), text);
    FileWrapper::WriteFileAsync(engine::paths::Files(CONFIG_FILE_NAME_XML), GenerateAppConfigXML(text));
}

void AppConfig::LogConfigInitData(const std::string& source) {
    Log::Info("Config loaded from: {}", source);
    const double seconds = engine::Time::RealNow() - load_config_start_time;
    QuillPulseListener::TrackConfigLoaded(source, static_cast<int>(seconds * 1000));
}

void AppConfig::LoadConfig() {
    AppConfig::SetState(AppConfig::STATE_LOADING);
    load_time = 0;
    Log::Info("Loading config: {}", config_urls[url_index]);
    config_loader.emplace(engine::HttpRequestDef{.url = config_urls[url_index]});
}

void AppConfig::FailedToLoad() {
    Log::Info("Config failed to load");
    if (++url_index < config_urls.size()) {
        LoadConfig();
    } else if (ApplyFile(engine::paths::Files(CONFIG_FILE_NAME_JSON))) {
        LogConfigInitData("cached");
    } else if (ApplyFile(engine::paths::Content(AppConfig::CONFIG_FILE_NAME_ANDROID))) {
        // The resource cannot know where the player is.
        AppConfig::info->country = "XX";
        AppConfig::using_embeded_config = true;
        LogConfigInitData("embedded");
    } else {
        url_index = 0;
        retry_timeout = RETRY_DELAY;
        AppConfig::SetState(AppConfig::STATE_FAILED);
    }
}

void AppConfig::Init() {
    platform_name = PlatformUtils::GetCurrentPlatformName();
    account = AccountOf(SystemUtils::GetBundleID());
    const BaseSettings& base = BaseSettings::Current();
    config_urls = {UrlOn(base.primary_config_url), UrlOn(base.secondary_config_url)};
    url_index = 0;
    LoadConfig();
    load_config_start_time = engine::Time::RealNow();
}

void AppConfig::Update() {
    if (state == STATE_LOADING && config_loader) {
        FollowDownload();
    } else if (state == STATE_FAILED) {
        retry_timeout -= TimeUtils::capped_unscaled_delta_time();
        if (retry_timeout <= 0) {
            LoadConfig();
        }
    }
}

int AppConfig::State() {
    return state;
}

void AppConfig::SetState(int value) {
    if (std::exchange(state, value) != value) {
        OnStateChanged.Raise(value);
    }
}

bool AppConfig::InitData(std::string_view text) {
    std::optional<AppConfigData> data = initializing_app_config_data ? std::nullopt : Parse(text);
    if (!data) {
        return false;
    }
    initializing_app_config_data = true;
    info = std::move(data->info);
    ads = std::move(data->ads);
    settings = std::move(data->settings);
    ad_networks = std::move(data->ad_networks);
    production_app_id = info->production_app_id;

    ABTesting::AssignTest();
    PrivacySettings::Init();
    OnConfigInitialized.Raise();
    Log::Info("Config loaded: {}", info->bundle_id);
    Log::Info("App config rewarded_ads_enabled: {}", TrueOrFalse(settings->rewarded_ads_enabled));
    Log::Info("App config interstitial_ads_enabled: {}", TrueOrFalse(settings->interstitial_ads_enabled));
    return true;
}

} // namespace quillora
