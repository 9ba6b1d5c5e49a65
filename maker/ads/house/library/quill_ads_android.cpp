#include "maker/ads/house/library/quill_ads_android.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>

namespace quillora::ads {
namespace {

using enum NativeHandle;

constexpr std::pair<HouseAdKind, const char*> REGISTRATIONS[] = {
    {HouseAdKind::Interstitial, "setStaticEvents"}, {HouseAdKind::InterstitialVideo, "setVideoInterstitialEvents"},
    {HouseAdKind::RewardedVideo, "setVideoEvents"}, {HouseAdKind::Playable, "setPlayableEvents"},
    {HouseAdKind::Panel, "setPanelEvents"},
};

} // namespace

void QuillAdsAndroid::InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) {
    _activity = _library.currentActivity();
    _context = _activity && _library.getApplicationContext();
    _library.getInstance(std::move(sendMessage));
    _connected = true;
    RegisterReceivers(objectName);
}

void QuillAdsAndroid::RegisterReceivers(Text objectName) {
    for (const auto& [kind, method] : REGISTRATIONS) {
        NativeArguments names = {objectName};
        for (const AdCallback& callback : AdCallbacks()) {
            if (callback.kind == kind) {
                names.emplace_back(callback.receiver);
            }
        }
        Call(method, names, Activity);
    }
    Call("setProductionAppIdRequest", {objectName, PRODUCTION_APP_ID_RECEIVER}, Activity);
    Call("setConversionModelUpdate", {objectName, CONVERSION_MODEL_RECEIVER}, Activity);
    Call("setLoggedMessageEvent", {objectName, LOGGED_MESSAGE_RECEIVER}, Activity);
}

void QuillAdsAndroid::Set(HouseAdsSetting setting, const NativeArgument& value) {
    const std::string name = engine::ToString(setting);
    Call(engine::ToLower(name.substr(0, 1)) + name.substr(1), {value});
}

std::vector<std::string> QuillAdsAndroid::GetFilters() {
    std::vector<std::string> filters;
    engine::FromJson(Call("getFilters"), filters);
    return filters;
}

std::optional<ConversionModel> QuillAdsAndroid::GetConversionModel() {
    return engine::ParseRecord<ConversionModel>(Call("getConversionModelJson").AsString());
}

void QuillAdsAndroid::Load(HouseAdKind kind) {
    Call("load" + engine::ToString(kind),
         kind == HouseAdKind::Panel ? NativeArguments{Activity, Context} : NativeArguments{Context});
}

void QuillAdsAndroid::Show(HouseAdKind kind) {
    Call("show" + engine::ToString(kind), {Context});
}

void QuillAdsAndroid::ShowCached(HouseAdKind kind) {
    Call("showCached" + engine::ToString(kind), {Context});
}

void QuillAdsAndroid::ShowPanel(bool animated, AdOffset offset) {
    Call("showPanel", {Activity, Context, animated, offset});
}

void QuillAdsAndroid::HidePanel(bool animated) {
    Call("hidePanel", {Activity, Context, animated});
}

bool QuillAdsAndroid::GetIsCappingEnabled() {
    const engine::Json enabled = Call("getIsCappingEnabled");
    return enabled.IsNull() || enabled.AsBool();
}

bool QuillAdsAndroid::HasHandle(NativeHandle handle) const {
    return handle == Activity ? _activity : _context;
}

engine::Json QuillAdsAndroid::Call(Text method, const NativeArguments& arguments, std::optional<NativeHandle> needs) {
    const auto isMissing = [this](const NativeArgument& argument) {
        const auto* handle = std::get_if<NativeHandle>(&argument);
        return handle && !HasHandle(*handle);
    };
    if (!_connected || (needs && !HasHandle(*needs)) || std::ranges::any_of(arguments, isMissing)) {
        return {};
    }
    return _library.Call(method, arguments);
}

} // namespace quillora::ads
