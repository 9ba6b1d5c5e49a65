/*
 * Runs the club's panel: one persistent object that opens, loads, switches and closes the tabs.
 * Requests come from the game through Open or from the navigation bar, pass the parental gate
 * where needed, and wait in OpenWhenReady until the tab's data is there. The shared loadingTab
 * names the tab last asked for; IsOpen, the loading indicator and the waiting routines all go by
 * it. Tab nodes are built on first opening, hidden when another is shown, and destroyed at a scene
 * load if hidden.
 */
#include "maker/club/panel/subscription_root.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "maker/club/audio/subscription_audio_button_group.hpp"
#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/games/games_tab.hpp"
#include "maker/club/gate/subscription_parental_gate_popup.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"
#include "maker/club/pages/quillclub_tab.hpp"
#include "maker/club/panel/content_tabs.hpp"
#include "maker/club/panel/subscription_root_layout.hpp"
#include "maker/club/screens/tab_unavailable_view.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"

namespace quillora::subscription {
namespace {

using engine::Log;
using engine::Screen;

constexpr engine::Seconds POLL_INTERVAL = 0.1F;
// Seventy polls of 0.1 seconds give a tab about seven seconds to become ready.
constexpr int MOST_POLLS = 70;

engine::Task<bool> PassParentalGate(ContentTabType type) {
    if (type != ContentTabType::Profile) {
        co_return true;
    }
    // Lives in the coroutine's frame, so it is still there when the popup answers through its
    // setter.
    engine::Future<bool> passed;
    SubscriptionParentalGatePopup::Open(passed.Setter());
    co_return co_await passed;
}

} // namespace

void SubscriptionRoot::AutoInit() {
    // Must come before the next line, since ScreenAspectRatio inverts the aspect according to
    // portraitMode, and before Init builds the panel.
    portraitMode = Screen::IsPortrait();
    tabletMode = ScreenAspectRatio() <= TABLET_THRESHOLD_ASPECT;
    engine::Scenes::Loaded().Subscribe(&Init(), &SubscriptionRoot::DestroyHiddenTabs);
}

SubscriptionRoot& SubscriptionRoot::Init() {
    if (!instance) {
        instance = engine::Scenes::PersistentRoot().AddChild("SubscriptionRoot").Add<SubscriptionRoot>();
    }
    return *instance;
}

void SubscriptionRoot::Open(ContentTabType type, SubscriptionButtonPlacement placement, std::string subPlacement) {
    SubscriptionRoot& root = Init();
    // Recorded before the routine starts, so the placement is in place when OpenTab reports the
    // tab to the analytics.
    SubscriptionPlacement::SetPlacements(placement, std::move(subPlacement));
    engine::StartAsync(root, root.OpenFromGame(type));
}

bool SubscriptionRoot::IsOpen() {
    return loadingTab != ContentTabType::Play;
}

bool SubscriptionRoot::TabReady(ContentTabType type) {
    switch (type) {
    case ContentTabType::Play:
    // The jam tab has nothing to wait for: without settings it shows its coming soon view.
    case ContentTabType::QuillJam:
    case ContentTabType::None: return true;
    case ContentTabType::Profile: return SubscriptionDataConfig::isLoadedFromServer;
    case ContentTabType::Games: return GamesTab::IsReady();
    case ContentTabType::QuillClub: return QuillclubTab::IsReady();
    }
    Log::Info("Tab type '{}' ready condition not implemented. Aborting...", type);
    return false;
}

std::optional<std::string_view> SubscriptionRoot::ResourceNameOf(ContentTabType type) {
    const auto found = std::ranges::find(RESOURCE_NAMES, type, &std::pair<ContentTabType, std::string_view>::first);
    return found == RESOURCE_NAMES.end() ? std::nullopt : std::optional(found->second);
}

bool SubscriptionRoot::BackgroundOverlayEnabled() {
    return backgroundOverlayEnabled;
}

void SubscriptionRoot::SetBackgroundOverlayEnabled(bool enabled) {
    // The exchange returns the old value, so setting the same state again raises no event.
    if (std::exchange(backgroundOverlayEnabled, enabled) != enabled) {
        OverlayStateChanged.Raise(enabled);
    }
}

bool SubscriptionRoot::PortraitMode() {
    return portraitMode;
}

bool SubscriptionRoot::TabletMode() {
    return tabletMode;
}

float SubscriptionRoot::ScreenAspectRatio() {
    // Long side over short side in either orientation: 1080 by 1920 in portrait and 1920 by 1080
    // in landscape both give about 1.78.
    return portraitMode ? 1 / Screen::Aspect() : Screen::Aspect();
}

float SubscriptionRoot::GetDynamicSize(float narrow, float wide) {
    // The factor t is 0 at the widest supported aspect and 1 at the narrowest. A long screen is
    // slim in portrait but broad in landscape, so t = 0 gives the narrow size in portrait and the
    // wide one in landscape.
    const float t = engine::InverseLerp(WIDEST_SUPPORTED_ASPECT, NARROWEST_SUPPORTED_ASPECT, ScreenAspectRatio());
    return portraitMode ? engine::Lerp(narrow, wide, t) : engine::Lerp(wide, narrow, t);
}

engine::Node& SubscriptionRoot::MainCanvasTransform() {
    return Init().mainCanvasTransform;
}

// The other members are read from _parts, and members are initialized in the order of their
// declaration, so _parts must stay declared before them.
SubscriptionRoot::SubscriptionRoot()
    : _parts(std::make_unique<SubscriptionRootParts>(BuildSubscriptionRoot(GetNode()))),
      navigationBar(_parts->navigationBar), audioButtonGroup(_parts->audioButtonGroup),
      backgroundOverlay(_parts->backgroundOverlay), loadingIndicator(_parts->loadingIndicator),
      backgroundOverlayButton(_parts->backgroundOverlayButton), contentTabHolder(_parts->contentTabHolder),
      mainCanvasTransform(_parts->mainCanvas) {
    engine::tween::Spare(GetNode());
}

SubscriptionRoot::~SubscriptionRoot() = default;

void SubscriptionRoot::OnActivate() {
    engine::Node& overlay = backgroundOverlay.GetNode();
    OverlayStateChanged.Subscribe(_whileActive, [&overlay](bool enabled) { overlay.SetActive(enabled); });
    navigationBar.OnButtonClicked.Subscribe(
        _whileActive, [this](ContentTabType type) { engine::StartAsync(this, OpenFromButton(type)); });
    backgroundOverlayButton.Clicked.Subscribe(_whileActive, [this] { OnOverlayTapped(); });
    backgroundOverlay.SetAlpha(0);
    // The event reports changes only, so the overlay's present state has to be applied by hand
    // here.
    overlay.SetActive(backgroundOverlayEnabled);
    loadingIndicator.InstantDisable();
}

void SubscriptionRoot::OnUpdate() {
    engine::ui::CanvasGroup& overlay = backgroundOverlay;
    if (overlay.GetNode().IsActiveSelf()) {
        overlay.SetAlpha(navigationBar.OpenCloseTransition());
        // An overlay that has faded out fully takes no touches, so the game below can be tapped.
        overlay.SetInteractable(overlay.Alpha() > 0);
        overlay.SetBlocksTouches(overlay.Alpha() > 0);
    }
    // Play and None count as ready, so the indicator also goes away after closing or a failed
    // load.
    if (TabReady(loadingTab)) {
        loadingIndicator.Disable();
    } else {
        loadingIndicator.Enable();
    }
    // Leaves the audio buttons open only while the panel is open with no tab shown, as during
    // loading.
    audioButtonGroup.ShouldClose = !IsOpen() || AnyTabOpen();
    navigationBar.ShouldClose = !IsOpen();
}

void SubscriptionRoot::OnDeactivate() {
    // Ends the subscriptions made in OnActivate, which makes them anew at the next activation.
    _whileActive.Renew();
}

engine::Routine SubscriptionRoot::OpenFromGame(ContentTabType type) {
    if (TabOpen(type)) {
        Log::Info("Tab type '{}' is already open.", type);
        co_return;
    }
    const bool passed = co_await PassParentalGate(type);
    if (!passed) {
        Log::Info("Failed to open tab parentalGateSuccess is False.");
        co_return;
    }
    co_await OpenWhenReady(type);
}

engine::Routine SubscriptionRoot::OpenFromButton(ContentTabType type) {
    // The member is cleared before the view is closed, so a later tap cannot close the same view
    // twice.
    if (const auto view = std::exchange(tabUnavailableView, nullptr)) {
        view->Close();
    }
    // Tapping the tab that is shown leaves a tab that is still loading to open when it is ready.
    if (TabOpen(type)) {
        co_return;
    }
    if (type == ContentTabType::Play) {
        // Set first, so IsOpen is already false for listeners to the events below, and a tab still
        // being waited for will not open.
        loadingTab = type;
        CloseAllTabs();
        PlayButtonClicked.Raise();
    } else {
        const bool passed = co_await PassParentalGate(type);
        if (passed) {
            co_await OpenWhenReady(type);
        }
    }
}

engine::Routine SubscriptionRoot::OpenWhenReady(ContentTabType type) {
    loadingTab = type;
    if (!TabReady(type)) {
        // Asks for the configuration again when data is missing, and the polls below then watch
        // for the result.
        SubscriptionDataConfig::TryLoadingConfig();
    }
    for (int poll = 0; poll < MOST_POLLS && !TabReady(type); ++poll) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    // Another request may have come in during the wait. If Games was loading and QuillClub was
    // tapped, loadingTab is now QuillClub and the Games routine ends without opening anything.
    if (loadingTab != type) {
        co_return;
    }
    if (TabReady(type)) {
        OpenTab(type);
    } else {
        tabUnavailableView = TabUnavailableView::Open();
        // None keeps the panel open with no tab and stops the indicator, whereas Play would close
        // it.
        loadingTab = ContentTabType::None;
    }
}

void SubscriptionRoot::OpenTab(ContentTabType type) {
    if (type == ContentTabType::None || type == ContentTabType::Play) {
        navigationBar.SwitchToButton(ContentTabType::Play);
        return;
    }
    SubscriptionQuillPulseAnalytics::TabOpened(type);
    TabOpened.Raise(type);
    const std::optional<std::string_view> name = ResourceNameOf(type);
    const ContentTabTemplate build = name ? LoadContentTab(*name) : nullptr;
    if (!build) {
        Log::Info("Resource names dictionary does not contain a definition for '{}'", type);
        return;
    }
    // A tab opened before is reused as it stands until DestroyHiddenTabs removes it; the template
    // runs for new nodes only.
    if (!contentTabs[type]) {
        engine::Instantiate([&] {
            contentTabs[type] =
                engine::ui::AddRect(contentTabHolder, {.name = *name, .anchor = engine::ui::Fill}).GetNode();
            build(*contentTabs[type]);
        });
    }
    // Hides the previous tab in the same pass, which lets it release what it holds, as
    // QuillclubTab does in OnDeactivate.
    for (const auto& [other, node] : contentTabs) {
        node->SetActive(other == type);
    }
    navigationBar.SwitchToButton(type);
}

void SubscriptionRoot::CloseAllTabs() {
    for (const auto& [type, node] : contentTabs) {
        node->SetActive(false);
    }
    SubscriptionPlacement::ClearPlacements();
    OnClosed.Raise();
}

bool SubscriptionRoot::TabOpen(ContentTabType type) const {
    const auto* node = contentTabs.Find(type);
    return node && (*node)->IsActiveSelf();
}

bool SubscriptionRoot::AnyTabOpen() const {
    return std::ranges::any_of(contentTabs, [](const auto& tab) { return tab.second->IsActiveSelf(); });
}

void SubscriptionRoot::OnOverlayTapped() {
    // A tap beside an open tab does nothing; while one is loading or has failed to load, it closes
    // the panel and abandons the wait.
    if (!AnyTabOpen()) {
        OnClosed.Raise();
        loadingTab = ContentTabType::Play;
    }
}

void SubscriptionRoot::DestroyHiddenTabs() {
    // Walks the enum's values instead of the map, because entries are erased from the map on the
    // way. The shown tab survives the scene change.
    for (const ContentTabType type : engine::ValuesOf<ContentTabType>()) {
        if (contentTabs.contains(type) && !TabOpen(type)) {
            contentTabs[type]->Destroy();
            contentTabs.erase(type);
        }
    }
}

} // namespace quillora::subscription
