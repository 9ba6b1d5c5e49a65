/*
 * Drives the club's popups, views, navigation bar and safe area components through simulated
 * frames, without the panel that normally hosts them. A typical test sets the window size and
 * insets, builds the nodes under a canvas, raises an event or flips a flag such as ShouldClose,
 * steps some time and reads positions, scales or counters. The screen, the clock and several
 * events are shared static state, so the order of setup matters: the window is sized before
 * SubscriptionRoot::AutoInit where both are used, and handlers are subscribed before the step that
 * should trigger them.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/date_time.hpp"
#include "maker/club/audio/audio_buttons_layout.hpp"
#include "maker/club/audio/subscription_audio_button_group.hpp"
#include "maker/club/feedback/toast_system.hpp"
#include "maker/club/fitting/aspect_fitters.hpp"
#include "maker/club/fitting/safe_area_follower.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/gate/subscription_parental_gate_popup.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"
#include "maker/club/navigation/navigation_bar_layout.hpp"
#include "maker/club/navigation/subscription_navigation_bar_button.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/screens/loading_popup.hpp"
#include "maker/club/screens/tab_unavailable_view.hpp"
#include "maker/club/screens/warning_header_popup.hpp"
#include "maker/club/style/club_kit.hpp"
#include "tests/support/frames.hpp"

namespace quillora::subscription {
namespace {

using engine::Scenes;
using test::StepSeconds;

TEST(ClubScreens, TheGateAnswersOnceWhateverEndsIt) {
    // The gate works out an age from the typed year, so the clock is fixed: in 2030 the year 2012
    // makes 18 and passes, 2013 makes 17 and fails. At the other end 1910 makes 120 and passes,
    // 1909 makes 121 and fails.
    engine::DateTime::SetUtcNow(*engine::DateTime::Parse("2030-06-15"));
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2012", "yes"},     {"2013", "no"}, {"1910", "yes"}, {"1909", "no"},
        {"<29<0125", "yes"}, {"19x", "no"},  {"19!", "no"}};
    for (const auto& [keys, expected] : cases) {
        // Answers are appended, so a gate that answered twice would leave "yesyes" and fail the
        // comparison.
        std::string answers;
        SubscriptionParentalGatePopup::Open([&answers](bool passed) { answers += passed ? "yes" : "no"; });
        auto& gate = *Scenes::Root().GetInChildren<SubscriptionParentalGatePopup>();
        // In "<29<0125" the first delete meets an empty entry and does nothing, the second removes
        // the 9, and 2012 is complete at the seventh key. The 5 arrives after the answer and must
        // not cause another. The keys that close or destroy the gate come last in their cases, as
        // the reference may not be used after them.
        for (const char key : keys) {
            switch (key) {
            case '<': gate.DeleteButtonClicked(); break;
            case 'x': gate.OnClickClose(); break;
            case '!': gate.GetNode().Destroy(); break;
            default: gate.NumberButtonClicked(key - '0');
            }
        }
        // Also gives the gate time to leave, since the next round looks its own gate up by type
        // from the root.
        StepSeconds(1);
        EXPECT_EQ(answers, expected) << keys;
    }
}

TEST(ClubScreens, PlayClosesViewsButNotPopupsAndHandlersMoveToASuccessor) {
    int closed = 0;
    TabUnavailableView& first = TabUnavailableView::Open();
    // Held as a Ref, unlike the first view, because it is tested after the view has gone; a plain
    // reference would dangle by then.
    const engine::Ref<TabUnavailableView> second = TabUnavailableView::Open();
    first.OnClosed.Subscribe(engine::Owner::Process(), [&closed] { ++closed; });
    // From here the counter belongs to the second view, so closing the first one, even twice, must
    // leave it at 0.
    first.MoveEventsToView(*second);
    first.Close();
    first.Close();
    StepSeconds(0.5F);
    EXPECT_EQ(closed, 0);
    LoadingPopup::Open();
    // Reaches the second view through the shared event: it closes and reports once, while the
    // loading popup opened just before stays.
    SubscriptionRoot::PlayButtonClicked.Raise();
    StepSeconds(0.5F);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(LoadingPopup::IsOpened());
}

TEST(ClubScreens, TheLoadingPopupKeepsToItsLimitAndComesBackDuringItsFade) {
    // The callback keeps answering false, so the limit of 2 seconds is what ends the popup. At 2.2
    // seconds it is past the limit but still on its way out.
    LoadingPopup::Open([] { return false; }, 2);
    StepSeconds(2.2F);
    EXPECT_TRUE(LoadingPopup::IsOpened()) << "it is fading";
    // Opened again in the middle of the fade and without the old limit: 5 seconds later it must
    // still be there, and fully opaque rather than stuck at the alpha that the fade had reached.
    LoadingPopup::Open();
    StepSeconds(5);
    ASSERT_TRUE(LoadingPopup::IsOpened());
    EXPECT_EQ(engine::ui::CanvasGroup::AlphaAt(*Scenes::Root().FindDeep("Spinner")), 1);
    LoadingPopup::Disable();
    StepSeconds(0.5F);
    EXPECT_FALSE(LoadingPopup::IsOpened());
}

TEST(ClubScreens, BannersAndToastsLeaveByThemselves) {
    WarningHeaderPopup::Open("Banner");
    ToastSystem::Show("First");
    ToastSystem::Show("Second");
    // Three calls leave two nodes under the root after 2.9 seconds, and none after 3.8.
    StepSeconds(2.9F);
    EXPECT_EQ(Scenes::Root().ChildCount(), 2);
    StepSeconds(0.9F);
    EXPECT_EQ(Scenes::Root().ChildCount(), 0);
}

TEST(ClubScreens, OnlyTheCameraEdgeCountsAsANotch) {
    engine::Screen::FitToWindow(720, 1280);
    SubscriptionRoot::AutoInit();
    // The order is left, bottom, right, top: 60 at the bottom and 100 at the top. Just the edge
    // with the camera counts, so the bottom reads 0 until the screen is flipped; then the top
    // reads 0 and the bottom its 60.
    engine::Screen::SetSafeInsets({0, 60, 0, 100});
    EXPECT_EQ(SafeAreaHelper::TopNotchSize(), 100);
    EXPECT_EQ(SafeAreaHelper::BottomNotchSize(), 0);
    engine::Screen::SetFlipped(true);
    EXPECT_EQ(SafeAreaHelper::TopNotchSize(), 0);
    EXPECT_EQ(SafeAreaHelper::BottomNotchSize(), 60);
}

TEST(ClubScreens, ASafeAreaReportedPastTheScreenInsetsTheEdgesOutwards) {
    engine::Screen::FitToWindow(1920, 1080);
    SubscriptionRoot::AutoInit();
    // Negative insets mean a safe area larger than the screen. OffsetMin takes the left inset as
    // it is, -20, and OffsetMax the right one negated, 30, so both point outwards. The notch size
    // is given without its sign, 20.
    engine::Screen::SetSafeInsets({-20, -10, -30, -40});
    // Only the sides count in landscape, with or without a camera to measure the screen by.
    for (const bool withCamera : {false, true}) {
        if (withCamera) {
            test::AddNode().Add<engine::Camera>();
        }
        EXPECT_EQ(SafeAreaHelper::OffsetMin(), engine::Vec2(-20, 0)) << withCamera;
        EXPECT_EQ(SafeAreaHelper::OffsetMax(), engine::Vec2(30, 0)) << withCamera;
        EXPECT_EQ(SafeAreaHelper::LeftNotchSize(), 20) << withCamera;
        EXPECT_EQ(SafeAreaHelper::TopNotchSize(), 0) << withCamera;
    }
}

TEST(ClubScreens, TheBarAndTheAudioButtonsJumpIntoPlaceWhenTheSafeAreaChanges) {
    engine::Screen::FitToWindow(1920, 1080);
    SubscriptionRoot::AutoInit();
    engine::Node& canvas = kit::AddCanvas(test::AddNode(), 0).GetNode();
    BaseNavigationBar& bar = BuildNavigationBar(canvas);
    SubscriptionAudioButtonGroup& audio = BuildAudioButtons(canvas);
    // The bar slides this inner holder, not its own node, so the test has to read the position
    // here.
    const engine::ui::RectTransform& holder =
        *Scenes::Root().FindDeep("NavigationBar")->FindDeep("Holder")->Get<engine::ui::RectTransform>();
    bar.ShouldClose = false;
    audio.ShouldClose = false;
    StepSeconds(1);
    ASSERT_EQ(holder.AnchoredPosition(), engine::Vec2(0, 0));
    ASSERT_EQ(audio.GetRect().AnchoredPosition().x, 0);

    // Halfway out, both come back at once and then carry on leaving.
    bar.ShouldClose = true;
    audio.ShouldClose = true;
    // Six frames are enough to leave the open place but not to arrive. The bar goes to the right
    // and the audio buttons to the left, hence the opposite signs. These are ASSERTs because a
    // jump back proves nothing if neither has moved.
    test::StepFrames(6);
    ASSERT_GT(holder.AnchoredPosition().x, 1);
    ASSERT_LT(audio.GetRect().AnchoredPosition().x, -1);
    // No frame is stepped between the event and the checks, so the jump has to happen inside the
    // handlers.
    SafeAreaHelper::OnSafeAreaChanged.Raise();
    EXPECT_EQ(holder.AnchoredPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(audio.GetRect().AnchoredPosition().x, 0);
    StepSeconds(1);
    EXPECT_TRUE(bar.IsClosed());
    EXPECT_TRUE(audio.IsClosed());

    // Switched off, neither listens.
    bar.GetNode().SetActive(false);
    audio.GetNode().SetActive(false);
    // Both are away from their open place by now, so a handler that still ran would visibly move
    // them back to 0.
    const engine::Vec2 barAway = holder.AnchoredPosition();
    const float audioAway = audio.GetRect().AnchoredPosition().x;
    SafeAreaHelper::OnSafeAreaChanged.Raise();
    EXPECT_EQ(holder.AnchoredPosition(), barAway);
    EXPECT_EQ(audio.GetRect().AnchoredPosition().x, audioAway);
}

TEST(ClubScreens, ARectangleIsKeptInTheSafeAreaOnlyWhileItsHelperIsEnabled) {
    engine::Screen::FitToWindow(720, 1280);
    SubscriptionRoot::AutoInit();
    auto& kept = engine::ui::AddRect(kit::AddCanvas(test::AddNode(), 0), {.anchor = engine::ui::Fill})
                     .GetNode()
                     .Add<SafeAreaHelper>();
    const auto bottomInset = [&kept] { return kept.GetRect().OffsetMin().y; };
    // Left, bottom, right, top.
    engine::Screen::SetSafeInsets({0, 100, 0, 0});
    SafeAreaHelper::CheckSafeArea();
    EXPECT_EQ(bottomInset(), 100);

    kept.GetNode().SetActive(false);
    // The helper is inactive and misses this change, so the old 100 stays. Switching it on applies
    // the current 40 at once, with no further call to CheckSafeArea.
    engine::Screen::SetSafeInsets({0, 40, 0, 0});
    SafeAreaHelper::CheckSafeArea();
    EXPECT_EQ(bottomInset(), 100);
    kept.GetNode().SetActive(true);
    EXPECT_EQ(bottomInset(), 40);
}

TEST(ClubScreens, AnAspectComponentAppliesOnceForEachAspectAndAgainAfterTheSafeAreaChanges) {
    engine::Screen::FitToWindow(1920, 1080);
    test::AddNode().Add<engine::Camera>();
    auto& scaler = engine::ui::AddRect(kit::AddCanvas(test::AddNode(), 0), {})
                       .GetNode()
                       .Add<AspectRatioScaler>(AspectRatioScaler::Definition{.scaleAtNarrowestResolution = 1,
                                                                             .scaleAtWidestResolution = 2,
                                                                             .narrowestAspect = 1,
                                                                             .widestAspect = 2,
                                                                             .z = false});
    engine::Node& node = scaler.GetNode();
    int changes = 0;
    scaler.onScaleChanged.Subscribe(engine::Owner::Process(), [&changes] { ++changes; });
    test::StepFrames(1);
    // 1920 / 1080 is about 1.778, which lies 0.222 of the way from the widest aspect, 2, to the
    // narrowest, 1. The scale goes from 2 to 1 by the same share and so is about 1.778 too.
    const float expected = engine::Lerp(2.0F, 1.0F, engine::InverseLerp(2, 1, 1920.0F / 1080));
    EXPECT_NEAR(node.LocalScale().x, expected, 1e-5);
    EXPECT_EQ(node.LocalScale().z, 1);

    // A scale that the component would not choose: if it applied itself on every frame, the 3
    // would be gone after the two steps.
    node.SetLocalScale(3);
    test::StepFrames(2);
    EXPECT_EQ(node.LocalScale().x, 3) << "the aspect is the same";
    // The event only makes the component due again; the scale is put back on the next frame, which
    // brings the count to 2.
    SafeAreaHelper::OnSafeAreaChanged.Raise();
    test::StepFrames(1);
    EXPECT_NEAR(node.LocalScale().x, expected, 1e-5);
    EXPECT_EQ(changes, 2);
}

TEST(ClubScreens, ElementsStepAwayFromTheNotchesFromWhereTheyWerePlaced) {
    engine::Screen::FitToWindow(720, 1280);
    SubscriptionRoot::AutoInit();
    engine::ui::Canvas& canvas = kit::AddCanvas(test::AddNode(), 0);
    auto& title = engine::ui::AddRect(canvas, {.position = {0, -50}}).GetNode().Add<ReactToTopNotch>();
    auto& footer = engine::ui::AddRect(canvas, {.position = {0, 20}}).GetNode().Add<ReactToBottomNotch>();
    engine::Screen::SetSafeInsets({0, 60, 0, 100});
    SafeAreaHelper::OnSafeAreaChanged.Raise();
    // The title moves down by the whole notch, from -50 to -150. The footer stays, since the
    // bottom has no camera yet.
    EXPECT_EQ(title.GetRect().AnchoredPosition().y, -150);
    EXPECT_EQ(footer.GetRect().AnchoredPosition().y, 20);
    // Turned over, the camera is at the bottom.
    engine::Screen::SetFlipped(true);
    SafeAreaHelper::OnSafeAreaChanged.Raise();
    // Back at exactly -50: the offset is taken from the place where the element was put, so
    // repeated changes do not add up. The footer goes from 20 to 50 for a notch of 60.
    EXPECT_EQ(title.GetRect().AnchoredPosition().y, -50);
    EXPECT_EQ(footer.GetRect().AnchoredPosition().y, 50);
}

TEST(ClubScreens, TheBarPopsInFromItsEndAndItsHighlightChangesShapeOnlyOnTheWayToOrFromPlay) {
    BaseNavigationBar& bar = BuildNavigationBar(kit::AddCanvas(test::AddNode(), 0).GetNode());
    std::vector<ContentTabType> clicked;
    bar.OnButtonClicked.Subscribe(engine::Owner::Process(),
                                  [&clicked](ContentTabType type) { clicked.push_back(type); });
    int sizeChanges = 0;
    BaseNavigationBar::OnSizeChange.Subscribe(engine::Owner::Process(), [&sizeChanges] { ++sizeChanges; });
    // Gives how far a button's inner Scaler still is from its place; 0 means that it has arrived.
    const auto outOfPlace = [](std::string_view button) {
        return Scenes::Root().FindDeep(button)->FindDeep("Scaler")->LocalPosition().x;
    };
    const engine::ui::Image& mask = *Scenes::Root().FindDeep("Highlight")->Get<engine::ui::Image>();
    // The shape is told by the last character of the sprite's name: '0' while Play is highlighted
    // and '5' on a normal button.
    const auto maskFrame = [&mask] { return mask.GetSprite().Name().back(); };

    // Its first frame only shows the bar; five frames later the last button has come a good way, the one before it
    // less, the first two not at all, and the selected Play button is in place throughout.
    bar.ShouldClose = false;
    test::StepFrames(6);
    EXPECT_GT(outOfPlace("QuillClubButton"), 0);
    EXPECT_EQ(outOfPlace("GamesButton"), outOfPlace("QuillClubButton"));
    EXPECT_LT(outOfPlace("QuillJamButton"), outOfPlace("GamesButton"));
    EXPECT_LT(outOfPlace("ProfileButton"), outOfPlace("QuillJamButton"));
    EXPECT_EQ(outOfPlace("PlayButton"), 0);
    StepSeconds(1);
    for (const std::string_view button : {"QuillClubButton", "GamesButton", "QuillJamButton", "ProfileButton"}) {
        EXPECT_NEAR(outOfPlace(button), 0, 1e-3) << button;
    }
    EXPECT_EQ(BaseNavigationBar::Size(), 200);
    EXPECT_LE(sizeChanges, 1) << "the thickness did not change after the first frame";

    bar.SwitchToButton(ContentTabType::Profile);
    StepSeconds(0.5F);
    EXPECT_EQ(maskFrame(), '5');
    const float atProfile = mask.GetNode().Position().y;
    bar.SwitchToButton(ContentTabType::Games);
    test::StepFrames(3);
    // Three frames into the move is where a change of shape would show; the check after the half
    // second alone would miss it.
    EXPECT_EQ(maskFrame(), '5') << "between two normal buttons it only glides";
    StepSeconds(0.5F);
    EXPECT_EQ(maskFrame(), '5');
    EXPECT_NE(mask.GetNode().Position().y, atProfile);

    // A click only reports the button; the panel chooses what opens.
    Scenes::Root().FindDeep("ProfileButton")->Get<SubscriptionNavigationBarButton>()->OnPointerClick({});
    // None leaves the highlight where it was, at Games. That it is not at Profile also shows that
    // the click above did not move it.
    bar.SwitchToButton(ContentTabType::None);
    StepSeconds(0.5F);
    EXPECT_EQ(clicked, std::vector{ContentTabType::Profile});
    EXPECT_NEAR(mask.GetNode().Position().y, Scenes::Root().FindDeep("GamesButton")->Position().y, 1e-3);

    // The panel closes on its way to Play: the highlight stays as it was while the bar slides out.
    const float atGames = mask.GetNode().Position().y;
    // Both are set before any frame runs, so the highlight gets no chance to start towards Play
    // before the bar begins to leave.
    bar.SwitchToButton(ContentTabType::Play);
    bar.ShouldClose = true;
    StepSeconds(0.3F);
    EXPECT_EQ(maskFrame(), '5');
    EXPECT_EQ(mask.GetNode().Position().y, atGames);
    StepSeconds(0.5F);
    EXPECT_TRUE(bar.IsClosed());
    // The choice of Play was kept while the bar was away: once it is open again the highlight has
    // Play's shape.
    bar.ShouldClose = false;
    StepSeconds(1);
    EXPECT_EQ(maskFrame(), '0');
}

} // namespace

} // namespace quillora::subscription
