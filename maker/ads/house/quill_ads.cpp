#include "maker/ads/house/quill_ads.hpp"

#include "maker/ads/house/library/quill_ads_android.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/startup/main_thread_executor.hpp"
#include "maker/base/startup/sole_instance.hpp"

#include <algorithm>
#include <array>

namespace quillora::ads {
namespace {

using eventId = QuillAdsEvent::eventId;

engine::Ref<QuillAds> instance;
std::array<engine::Event<const QuillAdsEvent&>, static_cast<std::size_t>(eventId::LOGGED_MESSAGE) + 1> events;

/// The library's request for the production app id has no receiver: it goes unanswered.
std::optional<eventId> FindReceiver(const std::string& name) {
    if (name == CONVERSION_MODEL_RECEIVER) {
        return eventId::CONVERSION_MODEL_UPDATE;
    }
    if (name == LOGGED_MESSAGE_RECEIVER) {
        return eventId::LOGGED_MESSAGE;
    }
    const std::span<const AdCallback> callbacks = AdCallbacks();
    const auto callback = std::ranges::find(callbacks, name, &AdCallback::receiver);
    return callback == callbacks.end() ? std::nullopt : std::optional(callback->id);
}

void ReceiveOnMainThread(std::string object, std::string receiver, std::string message) {
    MainThreadExecutor::Execute(
        [object = std::move(object), receiver = std::move(receiver), message = std::move(message)] {
            const std::optional<eventId> id = FindReceiver(receiver);
            if (id && instance && instance->GetNode().Name() == object) {
                QuillAds::On(*id).Raise({*id, message});
            }
        });
}

} // namespace

QuillAds::QuillAds(IHouseAdsLibrary& library) : _bridge(std::make_unique<QuillAdsAndroid>(library)) {}

engine::Ref<QuillAds> QuillAds::Instance() {
    return instance;
}

engine::Event<const QuillAdsEvent&>& QuillAds::On(eventId id) {
    return events.at(static_cast<std::size_t>(id));
}

void QuillAds::OnCreate() {
    if (!instance || &instance->GetNode() != &GetNode()) {
        BecomeSoleInstance(instance, *this);
    }
}

void QuillAds::InitNativeBridge() {
    _bridge->InitNativeBridge(GetNode().Name(), ReceiveOnMainThread);
}

void QuillAds::Init() {
    if (!_isInitialized) {
        _bridge->Init();
        _isInitialized = true;
    }
}

void QuillAds::Load(HouseAdKind kind) {
    if (_isInitialized) {
        _bridge->Load(kind);
    }
}

void QuillAds::Show(HouseAdKind kind) {
    if (_isInitialized) {
        _bridge->Show(kind);
    }
}

void QuillAds::ShowCached(HouseAdKind kind) {
    if (_isInitialized) {
        _bridge->ShowCached(kind);
    }
}

void QuillAds::ShowPanel(bool animated) {
    if (_isInitialized) {
        _bridge->ShowPanel(animated, AdServices::GetPanelAdOffset());
    }
}

void QuillAds::HidePanel(bool animated) {
    if (_isInitialized) {
        _bridge->HidePanel(animated);
    }
}

void QuillAds::AddFilter(std::string filter) {
    engine::StartAsync(CallOnceInitialized(&InterfaceNativeBridge::AddFilter, std::move(filter)));
}

void QuillAds::RemoveFilter(std::string filter) {
    engine::StartAsync(CallOnceInitialized(&InterfaceNativeBridge::RemoveFilter, std::move(filter)));
}

void QuillAds::SetTargetAdCampaign(std::string campaign_id) {
    engine::StartAsync(CallOnceInitialized(&InterfaceNativeBridge::SetTargetAdCampaign, std::move(campaign_id)));
}

engine::Task<std::vector<std::string>> QuillAds::GetFilters() {
    co_await engine::WaitUntil(IsInitialized);
    co_return instance->_bridge->GetFilters();
}

engine::Task<std::string> QuillAds::GetTargetAdCampaign() {
    co_await engine::WaitUntil(IsInitialized);
    co_return instance->_bridge->GetTargetAdCampaign();
}

bool QuillAds::IsInitialized() {
    return instance && instance->_isInitialized;
}

engine::Routine QuillAds::CallOnceInitialized(TextOperation operation, std::string text) {
    co_await engine::WaitUntil(IsInitialized);
    std::invoke(operation, *instance->_bridge, text);
}

} // namespace quillora::ads
