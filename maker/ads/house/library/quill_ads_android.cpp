#include "maker/ads/house/library/quill_ads_android.hpp"

#include "engine/core/strings.hpp"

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
        Call(method, names);
    }
    Call("setProductionAppIdRequest", {objectName, PRODUCTION_APP_ID_RECEIVER});
    Call("setConversionModelUpdate", {objectName, CONVERSION_MODEL_RECEIVER});
    Call("setLoggedMessageEvent", {objectName, LOGGED_MESSAGE_RECEIVER});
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

engine::Json QuillAdsAndroid::Call(Text method, const NativeArguments& arguments) {
    return _connected ? _library.Call(method, arguments) : engine::Json();
}

} // namespace quillora::ads
