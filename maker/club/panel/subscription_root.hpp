#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/widgets/button.hpp"
#include "maker/club/panel/content_tab_type.hpp"
#include "maker/club/panel/subscription_placement.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quillora::subscription {

struct SubscriptionRootParts;
class BaseNavigationBar;
class LoadingIndicatorController;
class SubscriptionAudioButtonGroup;
class SubscriptionView;

/// A value for narrow screens and one for wide screens.
struct DynamicSize {
    float narrow = 0;
    float wide = 0;
};

/// The club's panel, which lives across scenes: a navigation bar, at most one tab, and the audio switches.
/// Its Play button hands control to the game.
class SubscriptionRoot final : public engine::Component {
public:
    static constexpr float NARROWEST_SUPPORTED_ASPECT = 1.24886F;
    static constexpr float WIDEST_SUPPORTED_ASPECT = 2.72596F;
    static constexpr float TABLET_THRESHOLD_ASPECT = 1.5F;

    /// Raised by every tap on Play.
    static inline engine::Event<> PlayButtonClicked;
    static inline engine::Event<> OnClosed;
    static inline engine::Event<ContentTabType> TabOpened;
    static inline engine::Event<bool> OverlayStateChanged;

    static void AutoInit();
    /// Opens the panel, and a tab once the parental gate and the tab's data allow it.
    static void Open(ContentTabType type, SubscriptionButtonPlacement placement, std::string subPlacement);
    static bool IsOpen();
    static bool TabReady(ContentTabType type);

    /// The template of each tab that the panel shows.
    static constexpr std::array<std::pair<ContentTabType, std::string_view>, 4> RESOURCE_NAMES{{
        {ContentTabType::QuillClub, "QuillClubTab"},
        {ContentTabType::Games, "GamesTab"},
        {ContentTabType::Profile, "ProfileTab"},
        {ContentTabType::QuillJam, "QuilljamTab"},
    }};
    static std::optional<std::string_view> ResourceNameOf(ContentTabType type);
    static bool BackgroundOverlayEnabled();
    static void SetBackgroundOverlayEnabled(bool enabled);

    // These two are fixed at start.
    static bool PortraitMode();
    static bool TabletMode();
    /// The long side over the short one.
    static float ScreenAspectRatio();
    /// In portrait the two ends change places.
    static float GetDynamicSize(float narrow, float wide);
    static float GetDynamicSize(DynamicSize size) { return GetDynamicSize(size.narrow, size.wide); }
    static engine::Node& MainCanvasTransform();

    /// Makes the one panel, unless it is there.
    static SubscriptionRoot& Init();

    SubscriptionRoot();
    ~SubscriptionRoot() override;

    void OpenTab(ContentTabType type);
    void CloseAllTabs();
    /// The tab's object exists and is active.
    bool TabOpen(ContentTabType type) const;
    bool AnyTabOpen() const;

    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    engine::Routine OpenFromGame(ContentTabType type);
    engine::Routine OpenFromButton(ContentTabType type);
    engine::Routine OpenWhenReady(ContentTabType type);
    void OnOverlayTapped();
    void DestroyHiddenTabs();

    static inline engine::Ref<SubscriptionRoot> instance;
    static inline bool backgroundOverlayEnabled = true;
    /// The view that says that the tab asked for could not be shown, while it is.
    static inline engine::Ref<SubscriptionView> tabUnavailableView;
    /// The tab asked for last; Play while the panel is closed.
    static inline ContentTabType loadingTab = ContentTabType::Play;
    static inline bool portraitMode = false;
    static inline bool tabletMode = false;

    std::unique_ptr<SubscriptionRootParts> _parts;
    BaseNavigationBar& navigationBar;
    SubscriptionAudioButtonGroup& audioButtonGroup;
    engine::ui::CanvasGroup& backgroundOverlay;
    LoadingIndicatorController& loadingIndicator;
    engine::ui::Button& backgroundOverlayButton;
    engine::Node& contentTabHolder;
    engine::Node& mainCanvasTransform;
    /// Each tab is made once, and kept until a scene load finds it hidden.
    engine::OrderedMap<ContentTabType, engine::Ref<engine::Node>> contentTabs;
    engine::Lifetime _whileActive;
};

} // namespace quillora::subscription
