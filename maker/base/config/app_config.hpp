#pragma once

#include "engine/core/event.hpp"
#include "engine/net/http.hpp"
#include "maker/base/config/app_config_data.hpp"
#include "maker/base/config/generator_constants.hpp"

namespace quillora {

/// The remote app configuration. It comes from the first source that parses: two servers, the cached copy, the
/// built-in resource. Applying it does not make it ready: the ad-quality adapter sets `STATE_READY`.
class AppConfig {
public:
    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_READY = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DISABLED = 3;
    static constexpr std::string_view PACKAGE_VERSION = "2021-02-25";
    /// Seconds that a download may take before the next source is tried.
    static constexpr double CONFIG_LOAD_TIMEOUT = 30;
    /// The cache of the last downloaded text, in the persistent data folder.
    static constexpr std::string_view CONFIG_FILE_NAME_JSON = "app_config.json";
    static constexpr std::string_view CONFIG_FILE_NAME_XML = "app_config.xml";
    /// The built-in resource, in the content folder.
    static constexpr std::string_view CONFIG_FILE_NAME_ANDROID = "config/app_config.android.json";

    static inline engine::Event<int> OnStateChanged;
    static inline engine::Event<> OnConfigInitialized;

    /// None until a configuration has been applied.
    static inline std::optional<AppConfigInfo> info;
    static inline std::optional<AppConfigSettings> settings;
    static inline std::vector<AppConfigLocation> ads;
    static inline std::vector<AppConfigAdNetwork> ad_networks;

    static inline std::string platform_name;
    static inline std::string production_app_id{GeneratorConstants::PRODUCTION_APP_ID};
    static constexpr std::string_view app_id = GeneratorConstants::APP_ID;
    /// The publishing account, 0 to 3, chosen by the bundle id's prefix.
    static inline int account = 0;
    static inline bool using_embeded_config = false;
    /// While it is set, no further configuration is applied.
    static inline bool initializing_app_config_data = false;

    /// The primary server's address first, then the secondary's; `url_index` points at the one being tried.
    static inline std::vector<std::string> config_urls;
    static inline std::size_t url_index = 0;
    /// The download under way; none once it has been dealt with.
    static inline std::optional<engine::HttpRequest> config_loader;
    // Seconds: since the download started, left before a new cycle while failed, and of real time at the first
    // download.
    static inline double load_time = 0;
    static inline double retry_timeout = 0;
    static inline double load_config_start_time = 0;

    static void Init();
    static void Update();

    static int State();
    static void SetState(int state);

    /// Starts a download from the server that `url_index` points at.
    static void LoadConfig();
    /// Applies a configuration text; false if it does not parse or one has been applied already.
    static bool InitData(std::string_view text);
    /// Moves on to the next source after one has failed: the other server, the cache, the built-in resource.
    static void FailedToLoad();
    /// Caches a downloaded text in the background.
    static void WriteConfigToFile(const std::string& text);
    /// Empty for a text that does not parse.
    static std::string GenerateAppConfigXML(const std::string& json);
    /// Tells the analytics listener where the configuration came from and how long it took.
    static void LogConfigInitData(const std::string& source);
};

} // namespace quillora
