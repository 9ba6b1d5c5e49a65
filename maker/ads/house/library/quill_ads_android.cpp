/*
 * Connects to the Android library and passes the facade's operations to it by method name.
 * `InitNativeBridge` finds the handles, opens the library and registers the receivers; each later
 * operation goes through `Call`, which drops it if the bridge or a handle that it needs is absent.
 * Answers come back as JSON and are converted here.
 */
#include "maker/ads/house/library/quill_ads_android.hpp"

#include <algorithm>

namespace quillora::ads {
namespace {

using enum NativeHandle;

} // namespace

void QuillAdsAndroid::InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) {
    _activity = _library.currentActivity();
    // The context is asked for only when there is an activity, so a held context implies a held
    // activity.
    _context = _activity && _library.getApplicationContext();
    _library.getInstance(std::move(sendMessage));
    // Must be set before the registrations below, because `Call` drops everything while it is
    // false. If `getInstance` throws, it stays unset.
    _nativeBridge = true;
    SetStaticEvents(objectName, Utils::INTERSTITIAL_RECEIVERS);
    // The receiver lists differ only in their names, so each must go with the method of its own
    // kind.
    SetVideoInterstitialEvents(objectName, Utils::INTERSTITIAL_VIDEO_RECEIVERS);
    SetVideoEvents(objectName, Utils::REWARDED_VIDEO_RECEIVERS);
    SetPlayableEvents(objectName, Utils::PLAYABLE_RECEIVERS);
    SetPanelEvents(objectName, Utils::PANEL_RECEIVERS);
    SetProductionAppIdRequest(objectName, Utils::PRODUCTION_APP_ID_RECEIVER);
    SetConversionModelUpdated(objectName, Utils::CONVERSION_MODEL_RECEIVER);
    SetLoggedMessageEvent(objectName, Utils::LOGGED_MESSAGE_RECEIVER);
}

void QuillAdsAndroid::SetStaticEvents(Text objectName, const Utils::Names7& methodNames) {
    Register("setStaticEvents", objectName, methodNames);
}

void QuillAdsAndroid::SetVideoInterstitialEvents(Text objectName, const Utils::Names8& methodNames) {
    Register("setVideoInterstitialEvents", objectName, methodNames);
}

void QuillAdsAndroid::SetVideoEvents(Text objectName, const Utils::Names8& methodNames) {
    Register("setVideoEvents", objectName, methodNames);
}

void QuillAdsAndroid::SetPlayableEvents(Text objectName, const Utils::Names8& methodNames) {
    Register("setPlayableEvents", objectName, methodNames);
}

void QuillAdsAndroid::SetPanelEvents(Text objectName, const Utils::Names5& methodNames) {
    Register("setPanelEvents", objectName, methodNames);
}

void QuillAdsAndroid::SetProductionAppIdRequest(Text objectName, std::string_view methodName) {
    // Wraps the one name in a span of length 1, so that single reports use the same path as the
    // groups.
    Register("setProductionAppIdRequest", objectName, {&methodName, 1});
}

void QuillAdsAndroid::SetConversionModelUpdated(Text objectName, std::string_view methodName) {
    Register("setConversionModelUpdate", objectName, {&methodName, 1});
}

void QuillAdsAndroid::SetLoggedMessageEvent(Text objectName, std::string_view methodName) {
    Register("setLoggedMessageEvent", objectName, {&methodName, 1});
}

// Sends the object's name first and then the receivers in their given order: the five panel names
// make six arguments. The library tells the reports apart by position.
void QuillAdsAndroid::Register(Text method, Text objectName, std::span<const std::string_view> methodNames) {
    NativeArguments names = {objectName};
    for (const std::string_view name : methodNames) {
        names.emplace_back(std::string(name));
    }
    // The activity isn't among the arguments but is still required, so without one no receiver is
    // registered.
    Call(method, names, Activity);
}

std::vector<std::string> QuillAdsAndroid::GetFilters() {
    std::vector<std::string> filters;
    engine::FromJson(Call("getFilters"), filters);
    return filters;
}

std::optional<ConversionModel> QuillAdsAndroid::GetConversionModel() {
    // The model arrives as JSON text inside a string and has to be parsed again, unlike the
    // filters, which are read straight from the result.
    return engine::ParseRecord<ConversionModel>(Call("getConversionModelJson").AsString());
}

void QuillAdsAndroid::ShowPanel(bool animated, AdOffset offset) {
    Call("showPanel", {Activity, Context, animated, AdOffsetExtensions::ToNativeObject(offset)});
}

void QuillAdsAndroid::HidePanel(bool animated) {
    Call("hidePanel", {Activity, Context, animated});
}

bool QuillAdsAndroid::GetIsCappingEnabled() {
    const engine::Json enabled = Call("getIsCappingEnabled");
    // Null means that the call was dropped or gave nothing, and counts as enabled; only an answer
    // of false gives false.
    return enabled.IsNull() || enabled.AsBool();
}

bool QuillAdsAndroid::HasHandle(NativeHandle handle) const {
    return handle == Activity ? _activity : _context;
}

engine::Json QuillAdsAndroid::Call(Text method, const NativeArguments& arguments, std::optional<NativeHandle> needs) {
    const auto isMissing = [this](const NativeArgument& argument) {
        // Null for plain values, so a bool, number or text never holds a call back.
        const auto* handle = std::get_if<NativeHandle>(&argument);
        return handle && !HasHandle(*handle);
    };
    // With an activity but no context, `SetDebugMode` still goes through, as it passes no handle,
    // while `LoadInterstitial` is dropped.
    if (!_nativeBridge || (needs && !HasHandle(*needs)) || std::ranges::any_of(arguments, isMissing)) {
        return {};
    }
    // What the library throws passes on to the caller.
    return _library.Call(method, arguments);
}

} // namespace quillora::ads
