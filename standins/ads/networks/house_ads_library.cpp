/*
 * Takes calls by method name and answers with messages to receivers that were themselves
 * registered by such calls. The arguments of each call are first stored under its name;
 * registrations, switches and some queries are later read from that store, so a setting needs no
 * branch of its own. Load and show calls carry the kind of ad in the rest of their name, which
 * leads through the table of kinds to a slot and to the order of the receivers.
 */
#include "standins/ads/networks/house_ads_library.hpp"

#include "engine/core/strings.hpp"
#include "engine/storage/record.hpp"
#include "standins/server/server.hpp"

#include <algorithm>

namespace standins {
namespace {

using engine::Json;

constexpr std::string_view VIDEO_REPORTS = "Loaded Opened Closed Completed Clicked NoFill Error Cached";
constexpr const char* CONVERSION_LEVELS[] = {"clicked_join", "parental_gate_completed", "signed_in"};
constexpr int PANEL_SLOT = 3;

/// The rest of the method's name.
std::optional<std::string_view> After(std::string_view method, std::string_view prefix) {
    return method.starts_with(prefix) ? std::optional(method.substr(prefix.size())) : std::nullopt;
}

const std::string& TextAt(const HouseAdsLibrary::Arguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

} // namespace

struct HouseAdsLibrary::Kind {
    std::string_view name;
    /// The method that takes its receivers, and the order in which it does.
    const char* registration;
    // Parted by spaces. A word's place is the number of its receiver, so the order matters:
    // "Closed" is number 2 for videos but 3 for Interstitial.
    std::string_view reports;
    /// Both kinds of video draw on one stock.
    int slot;
    /// The setting under which a loaded ad also stays in the cache.
    const char* autoCache;
    bool rewarded;
};

const HouseAdsLibrary::Kind& HouseAdsLibrary::FindKind(std::string_view name) {
    // Static, so that callbacks may keep a reference to a kind long after the call that looked it
    // up.
    static constexpr Kind KINDS[] = {
        {"Interstitial", "setStaticEvents", "Loaded Opened Clicked Closed NoFill Error Cached", 0,
         "setAutoCacheStaticState", false},
        {"InterstitialVideo", "setVideoInterstitialEvents", VIDEO_REPORTS, 1, "setAutoCacheVideoState", false},
        {"RewardedVideo", "setVideoEvents", VIDEO_REPORTS, 1, "setAutoCacheVideoState", true},
        {"Playable", "setPlayableEvents", VIDEO_REPORTS, 2, "setAutoCacheVideoState", true},
        {"Panel", "setPanelEvents", "Loaded Show Click NoFill Error", PANEL_SLOT, "setAutoCachePanelState", false},
    };
    const Kind* kind = std::ranges::find(KINDS, name, &Kind::name);
    if (kind == std::end(KINDS)) {
        throw std::invalid_argument(fmt::format("The house-ads library has no ads of the kind '{}'.", name));
    }
    return *kind;
}

HouseAdsLibrary::HouseAdsLibrary(Server& server) : _server(server) {
    server.Route(CONVERSION_PATH, [](const Request&) { return Reply::Json(Json::Object()); });
}

Json HouseAdsLibrary::Call(const std::string& method, const Arguments& arguments) {
    // Replaces the arguments of an earlier call with the same name, so the last setting counts.
    calls[method] = arguments;
    if (method == "init") {
        Send("setLoggedMessageEvent", 0, "The stand-in library is running.");
        Send("setProductionAppIdRequest", 0, "");
        Send("setConversionModelUpdate", 0, "");
    } else if (method == "addFilter" || method == "removeFilter") {
        // Removing first keeps each filter in the list once: adding "a" to "a", "b" gives "b",
        // "a".
        std::erase(filters, TextAt(arguments, 0));
        if (method == "addFilter") {
            filters.push_back(TextAt(arguments, 0));
        }
    } else if (method == "showPanel") {
        // Handled ahead of the general "show" branch, which would open the panel as a full-screen
        // ad.
        const auto& offset = std::get<quillora::ads::NativeObject>(arguments.at(3));
        ShowPanel({.x = offset.fields.at("x"), .y = offset.fields.at("y")});
    } else if (method == "hidePanel" && _panel) {
        _panel->Destroy();
    } else if (const auto loaded = After(method, "load")) {
        Load(FindKind(*loaded));
    } else if (const auto cached = After(method, "showCached")) {
        // Tested before plain "show", which would look for a kind named "CachedInterstitial" and
        // throw. Showing a cached ad does not use it up.
        Show(FindKind(*cached), _cachedSlots.contains(FindKind(*cached).slot));
    } else if (const auto shown = After(method, "show")) {
        Show(FindKind(*shown), TakeSlot(FindKind(*shown).slot));
    }
    return Query(method);
}

Json HouseAdsLibrary::Query(const std::string& method) const {
    if (method == "getFilters") {
        return engine::ToJson(filters);
    }
    // Until a campaign has been set, the answer is an empty Json.
    if (method == "getTargetAdCampaign" && calls.contains("setTargetAdCampaign")) {
        return TextAt(calls.at("setTargetAdCampaign"), 0);
    }
    return method == "getConversionModelJson" ? Json(ConversionModelJson()) : Json();
}

bool HouseAdsLibrary::IsOn(const std::string& setting) const {
    // A switch that was never set is off; the first test also keeps at() from throwing.
    return calls.contains(setting) && std::get<bool>(calls.at(setting).at(0));
}

std::string HouseAdsLibrary::ConversionModelJson() const {
    Json levels = Json::Array();
    for (const char* level : CONVERSION_LEVELS) {
        // While the server's port is 0 the links stay empty.
        const std::string link = _server.Port() == 0 ? "" : _server.Url(CONVERSION_PATH) + level;
        levels.Push(Json::Object({{"keyword", level}, {"link", link}}));
    }
    return Json::Object(
               {{"name", "Games club"}, {"keyword", "quillora_subscription"}, {"ad_type", "video"}, {"levels", levels}})
        .Dump();
}

void HouseAdsLibrary::Report(std::string_view kind, std::string_view report, const std::string& message) const {
    const std::vector<std::string> reports = engine::Split(FindKind(kind).reports, " ");
    // A report that the kind does not list is dropped: an Interstitial watched to its end sends
    // Closed but no Completed.
    if (const auto found = std::ranges::find(reports, report); found != reports.end()) {
        Send(FindKind(kind).registration, static_cast<std::size_t>(found - reports.begin()), message);
    }
}

void HouseAdsLibrary::Send(const std::string& registration, std::size_t receiverIndex,
                           const std::string& message) const {
    if (const auto names = calls.find(registration); names != calls.end()) {
        // Argument 0 is common to all receivers, which start at argument 1. The "Closed" of a
        // video, number 2, is therefore argument 3.
        _sendMessage(TextAt(names->second, 0), TextAt(names->second, receiverIndex + 1), message);
    }
}

void HouseAdsLibrary::Load(const Kind& kind) {
    LoadSlot(kind.slot, [this, &kind](bool filled) {
        Report(kind.name, filled ? "Loaded" : "NoFill");
        // insert tells whether the slot is new to the cache, so a further load of a cached slot
        // does not report Cached again.
        if (filled && IsOn(kind.autoCache) && _cachedSlots.insert(kind.slot).second) {
            Report(kind.name, "Cached");
        }
    });
}

void HouseAdsLibrary::Show(const Kind& kind, bool hasAd) {
    const auto onClosed = [this, &kind](bool watched) {
        if (watched) {
            Report(kind.name, "Completed");
        }
        Report(kind.name, "Closed");
    };
    // Ads without a reward can always be skipped, rewarded ones only if setCloseableVideo was last
    // called with true.
    Present(hasAd, {.screen = {.rewarded = kind.rewarded,
                               .skippable = !kind.rewarded || IsOn("setCloseableVideo"),
                               .onClicked = [this, &kind] { Report(kind.name, "Clicked"); },
                               .onClosed = onClosed},
                    .onOpened = [this, &kind] { Report(kind.name, "Opened"); },
                    .onFailed = [this, &kind] { Report(kind.name, "Error", "SHOW_ERROR"); }});
}

void HouseAdsLibrary::ShowPanel(quillora::AdOffset offset) {
    // The slot is looked at but not taken, so a panel that was hidden can come back without a new
    // load.
    if (!IsSlotLoaded(PANEL_SLOT) || shows == Conduct::Fail) {
        Report("Panel", "Error", "SHOW_ERROR");
    } else if (!_panel && shows == Conduct::Succeed) {
        _panel = AdScreen::ShowPanel(engine::Vec2(offset.x, offset.y), [this] { Report("Panel", "Click"); });
        Report("Panel", "Show");
    }
}

} // namespace standins
