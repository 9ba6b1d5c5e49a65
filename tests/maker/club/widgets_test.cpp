/*
 * Exercises the club's small building blocks one at a time: layouts and size matchers, effects and
 * fades, picture cards, buttons, sounds, form fields and shared account values. Each interface
 * test puts its component on a fresh canvas or node, changes what the component watches and steps
 * frames, as many components do their work in the frame update and not in the setter. Expected
 * sizes follow from the numbers given in the same test. Animations are stopped or reversed
 * halfway, to show which state and which callbacks survive that.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/club/accounts/authentication_data_value.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/feedback/fade_rt_effect.hpp"
#include "maker/club/feedback/image_gradient_loading_animation.hpp"
#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/feedback/pulse_effect.hpp"
#include "maker/club/fitting/rotated_rt_fitter.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/forms/form_kit.hpp"
#include "maker/club/games/groups/game_views.hpp"
#include "maker/club/layout/dynamic_layout_text.hpp"
#include "maker/club/layout/matchers.hpp"
#include "maker/club/layout/min_max_rect_size_based_on_targets.hpp"
#include "maker/club/layout/on_rect_transform_dimensions_changed.hpp"
#include "maker/club/layout/rotate_z.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/layout/toggle_height.hpp"
#include "maker/club/widgets/actions.hpp"
#include "maker/club/widgets/basic_button.hpp"
#include "maker/club/widgets/conditions.hpp"
#include "maker/club/widgets/disable_on_subscription_disabled.hpp"
#include "maker/club/widgets/image_content.hpp"
#include "maker/club/widgets/image_gradient.hpp"
#include "maker/club/widgets/radio_button_controller.hpp"
#include "maker/club/widgets/time_formatter.hpp"
#include "maker/club/widgets/toggle_sprite.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using test::StepFrames;

// Makes a new node for each call, so two canvases in one test do not influence each other's
// layout.
ui::Canvas& AddCanvas() {
    return kit::AddCanvas(test::AddNode(), 0);
}

TEST(ClubLayout, AColumnAndAFrameFollowWhatIsThere) {
    auto& column = ui::AddRect(AddCanvas(), {.anchor = ui::Top});
    auto& first = ui::AddRect(column, {.anchor = ui::Top, .size = {10, 300}});
    auto& second = ui::AddRect(column, {.anchor = ui::Top, .size = {10, 50}});
    column.GetNode().Add<SimpleVerticalLayout>(
        SimpleVerticalLayout::Options{.spacing = 20, .topPadding = 10, .botPadding = 30, .updateHeight = {column}});
    auto& frame = ui::AddRect(AddCanvas(), {.size = {70, 0}});
    frame.GetNode().Add<MinMaxRectSizeBasedOnTargets>(
        MinMaxRectSizeBasedOnTargets::Options{.targets = {first, second}});
    // The second child starts below the padding, the first child and the gap: 10 + 300 + 20 = 330.
    // With its own 50 and the lower padding of 30 the column is 410 high. The frame adds the bare
    // heights, 300 + 50, and keeps its width of 70.
    StepFrames(2);
    EXPECT_EQ(second.GetNode().LocalPosition().y, -330);
    EXPECT_EQ(column.Height(), 410);
    EXPECT_EQ(frame.Size(), engine::Vec2(70, 350));

    // As many children as before, but not the same ones.
    first.GetNode().Destroy();
    auto& third = ui::AddRect(column, {.anchor = ui::Top, .size = {10, 5}});
    StepFrames();
    EXPECT_EQ(third.GetNode().LocalPosition().y, -80);
    EXPECT_EQ(frame.Height(), 200);

    // The same children in another order.
    third.GetNode().SetAsFirstSibling();
    StepFrames();
    EXPECT_EQ(second.GetNode().LocalPosition().y, -35);
}

TEST(ClubLayout, ARowSkipsWhatIsHiddenAndAnEmptyOneKeepsItsPaddings) {
    auto& row = ui::AddRect(AddCanvas(), {.anchor = ui::Left});
    auto& first = ui::AddRect(row, {.anchor = ui::Left, .size = {100, 10}});
    auto& second = ui::AddRect(row, {.anchor = ui::Left, .size = {50, 10}});
    row.GetNode().Add<SimpleHorizontalLayout>(
        SimpleHorizontalLayout::Options{.spacing = 20, .leftPadding = 10, .rightPadding = 30, .updateWidth = {row}});
    // 10 + 100 + 20 puts the second child at 130, and 50 + 30 more make the row 210 wide.
    StepFrames();
    EXPECT_EQ(second.GetNode().LocalPosition().x, 130);
    EXPECT_EQ(row.Width(), 210);
    // A hidden child takes its gap along: the other one moves to the padding of 10, and the width
    // is 10 + 50 + 30.
    first.GetNode().SetActive(false);
    StepFrames();
    EXPECT_EQ(second.GetNode().LocalPosition().x, 10);
    EXPECT_EQ(row.Width(), 90);
    second.GetNode().SetActive(false);
    StepFrames();
    // With nothing shown the width is the two paddings, 40, less one gap of 20.
    EXPECT_EQ(row.Width(), 20);
}

TEST(ClubLayout, MatchersCopyWhatTheyAreToldAndNothingOnceItIsGone) {
    ui::Canvas& canvas = AddCanvas();
    auto& reference = ui::AddRect(canvas, {.position = {40, 60}, .size = {300, 200}});
    // Uneven scale, so that the checks can tell a matcher that uses the scaled size from one that
    // uses the plain size.
    reference.GetNode().SetLocalScale(engine::Vec3(2, 0.5F, 1));
    auto& narrow = ui::AddRect(canvas, {.size = {80, 10}});
    auto& height = ui::AddRect(canvas, {.size = {10, 10}}).GetNode().Add<MatchHeight>(reference);
    auto& width = ui::AddRect(canvas, {.size = {10, 10}}).GetNode().Add<MatchWidth>(reference);
    auto& sizeDelta = ui::AddRect(canvas, {.size = {10, 10}}).GetNode().Add<MatchSizeDelta>(reference);
    auto& widest = ui::AddRect(canvas, {.size = {10, 10}})
                       .GetNode()
                       .Add<MatchWidestTarget>(std::vector<engine::Ref<ui::RectTransform>>{narrow, reference});
    auto& rest = ui::AddRect(canvas, {.size = {10, 10}}).GetNode().Add<FitRemainingSpace>(narrow, reference);
    auto& scale = test::AddNode().Add<MatchLocalScale>(reference.GetNode());
    auto& place = test::AddNode().Add<MatchPosition>(reference.GetNode());
    StepFrames();
    // The height is matched as it appears: 200 times the scale of 0.5.
    EXPECT_EQ(height.GetRect().Height(), 100);
    EXPECT_EQ(width.GetRect().Width(), 150);
    EXPECT_EQ(sizeDelta.GetRect().Size(), engine::Vec2(10, 10)) << "it waits to be told";
    sizeDelta.Execute();
    EXPECT_EQ(sizeDelta.GetRect().Size(), engine::Vec2(300, 200));
    // The widest target is chosen by plain width, 300 against 80, without the scale.
    EXPECT_EQ(widest.GetRect().Width(), 300);
    // The remaining height is 200 less the 10 of the narrow one; the width is not touched.
    EXPECT_EQ(rest.GetRect().Size(), engine::Vec2(10, 190));
    EXPECT_EQ(scale.GetNode().LocalScale(), reference.GetNode().LocalScale());
    EXPECT_EQ(place.GetNode().Position(), reference.GetNode().Position());

    // The height follows every frame only once the safe area has changed.
    reference.SetHeight(400);
    StepFrames();
    EXPECT_EQ(height.GetRect().Height(), 100);
    SafeAreaHelper::OnSafeAreaChanged.Raise();
    // Set after the event on purpose: 600 * 0.5 = 300 can only come from following the reference
    // on the frame, not from a single refresh when the event was raised.
    reference.SetHeight(600);
    StepFrames();
    EXPECT_EQ(height.GetRect().Height(), 300);

    // With the reference gone the height and the remaining space keep their last values, while the
    // widest target is chosen anew among those still there, which leaves 80.
    reference.GetNode().Destroy();
    StepFrames(2);
    EXPECT_EQ(height.GetRect().Height(), 300);
    EXPECT_EQ(widest.GetRect().Width(), 80);
    EXPECT_EQ(rest.GetRect().Size(), engine::Vec2(10, 590));
}

TEST(ClubLayout, SizeChangesAreReportedAndASpinnerTurnsWithTime) {
    auto& rect = ui::AddRect(AddCanvas(), {.size = {10, 10}});
    int changes = 0;
    auto& watcher = rect.GetNode().Add<OnRectTransformDimensionsChanged>();
    // The watcher owns its own subscription. Of the changes below only the two made while the node
    // is active count; neither the height set while it was off nor switching it on again is
    // reported.
    watcher.onChanged.Subscribe(watcher, [&changes] { ++changes; });
    rect.SetHeight(20);
    rect.GetNode().SetActive(false);
    rect.SetHeight(30);
    rect.GetNode().SetActive(true);
    rect.SetWidth(40);
    EXPECT_EQ(changes, 2);

    auto& spinner = test::AddNode().Add<RotateZ>(90.0F);
    test::StepSeconds(1);
    // The turn is summed up frame by frame, so the angle after a second is only near 90.
    EXPECT_NEAR(spinner.GetNode().LocalAngle(), 90, 2);
}

TEST(ClubWidgets, ConditionsAndActionsAnswerOnEveryActivation) {
    engine::Node& node = test::AddNode();
    std::vector<std::string> heard;
    const auto& android = node.Add<IsAndroidCondition>();
    auto& onAndroid = node.Add<EvaluateCondition>(android);
    auto& onIos = node.Add<EvaluateCondition>(node.Add<IsIOSCondition>());
    onAndroid.conditionTrue.Subscribe(node, [&heard] { heard.emplace_back("android"); });
    onIos.conditionFalse.Subscribe(node, [&heard] { heard.emplace_back("not ios"); });
    node.Add<ActionOnEnable>([&heard] { heard.emplace_back("on"); });
    node.Add<ActionOnDisable>([&heard] { heard.emplace_back("off"); });
    StepFrames();
    // Drops whatever the first activation reported, so that the list below comes from one switch
    // off and on.
    heard.clear();
    node.SetActive(false);
    node.SetActive(true);
    // After the switch off, the answers come in the order in which the components were added. The
    // iOS condition is heard through its false event.
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "android", "not ios", "on"}));
    // The handlers hold a reference to the local list, so the node goes while that list still
    // exists.
    node.Destroy();

    engine::Node& shown = test::AddNode();
    test::AddNode().Add<DisableOnSubscriptionDisabled>(shown);
    StepFrames();
    EXPECT_EQ(shown.IsActiveSelf(), SubscriptionDataConfig::subscriptionEnabledOnPlatform());
    // The event's own argument decides from here on, whatever the configuration said on the first
    // frame.
    SubscriptionDataConfig::SubscriptionEnabledChanged.Raise(true);
    EXPECT_TRUE(shown.IsActiveSelf());
    SubscriptionDataConfig::SubscriptionEnabledChanged.Raise(false);
    EXPECT_FALSE(shown.IsActiveSelf());
}

TEST(ClubLayout, AHeightThatIsToggledHalfwayTurnsBack) {
    auto& toggle = ui::AddRect(AddCanvas(), {.size = {10, 100}})
                       .GetNode()
                       .Add<ToggleHeight>(ToggleHeight::Definition{
                           .predefinedHeights = true, .contractedHeight = 100, .expandedHeight = 300});
    std::vector<bool> ends;
    toggle.ExpandStateChangeEnded.Subscribe(toggle, [&ends](bool expanded) { ends.push_back(expanded); });
    toggle.Expand(true);
    test::StepSeconds(0.2F);
    EXPECT_GT(toggle.GetRect().Height(), 150);
    // Turns back from more than 150 towards 100. The interrupted expansion reports no end, so a
    // single false is recorded.
    toggle.Toggle();
    test::StepSeconds(0.5F);
    EXPECT_EQ(toggle.GetRect().Height(), 100);
    EXPECT_EQ(ends, std::vector{false});

    // A height set at once during a move stays, and the move does not end afterwards.
    toggle.Expand(true);
    test::StepSeconds(0.1F);
    // Sets the height immediately and reports false for it. Had the expansion gone on, a true
    // would follow and the height would leave 100.
    toggle.SetExpanded(false);
    test::StepSeconds(0.5F);
    EXPECT_EQ(toggle.GetRect().Height(), 100);
    EXPECT_EQ(ends, (std::vector{false, false}));
}

TEST(ClubLayout, ATextBoxIsOneLineHighUntilItWrapsAndRefitsOnTheNextFrame) {
    auto& box = ui::AddRect(AddCanvas(), {.anchor = ui::Top});
    auto& text = ui::AddText(box, {.anchor = ui::Fill, .fontSize = 20});
    auto& fitter = box.GetNode().Add<DynamicLayoutText>(
        text, DynamicLayoutText::Options{.maxWidth = 400, .minHeight = 65, .padding = {10, 6}});
    fitter.SetText("Short");
    const float shortWidth = box.Width();
    EXPECT_LT(shortWidth, 400);
    // One line takes the minimum height of 65 plus the vertical padding of 6.
    EXPECT_EQ(box.Height(), 71);

    // A label that grows after the text was given, as a fitted font does, is measured again once.
    text.SetFontSize(30);
    StepFrames();
    EXPECT_GT(box.Width(), shortWidth);
    EXPECT_EQ(box.Height(), 71);

    // Has no space to break at and must wrap all the same: the width stops at the maximum and the
    // height grows.
    fitter.SetText(std::string(200, 'w'));
    EXPECT_EQ(box.Width(), 400);
    EXPECT_GT(box.Height(), 71);
}

TEST(ClubWidgets, ABannerTakesItsPicturesShapeAndOpensOnlyWebLinks) {
    auto& image = ui::AddImage(AddCanvas(), {.size = {800, 10}});
    auto& banner = image.GetNode().Add<ImageContent>(image);
    for (const char* link : {"ftp://example.com/a", "/relative", ""}) {
        banner.Setup(engine::Texture::Create(100, 50), link);
        banner.OnPointerClick({});
    }
    StepFrames();
    // The width of 800 is kept and the height follows the picture: 800 * 50 / 100 = 400.
    EXPECT_EQ(banner.GetRect().Height(), 400);
    EXPECT_EQ(test::CountLogged("was invalid."), 3);
}

TEST(ClubWidgets, AGradientPaintsTheCornersWhileItIsActive) {
    using engine::Color;
    auto& image = ui::AddImage(AddCanvas(), {.size = {100, 50}});
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color grey{0.5F, 0.5F, 0.5F, 1};
    auto& gradient = image.GetNode().Add<ImageGradient>(ImageGradient::Corners{
        .topLeftColor = red, .topRightColor = green, .bottomLeftColor = blue, .bottomRightColor = grey});
    StepFrames();
    const auto cornerColors = [&image] {
        std::vector<Color> colors;
        // The mesh is built anew on each call, so the colours are those of the moment and not of
        // an earlier frame.
        for (const engine::Vertex& vertex : image.BuildMesh().vertices) {
            colors.push_back(vertex.color);
        }
        return colors;
    };
    // A quad's corners run bottom left, top left, top right, bottom right.
    EXPECT_EQ(cornerColors(), (std::vector<Color>{blue, red, green, grey}));
    // Without the gradient all four corners go back to the plain colour of the image, white here.
    gradient.SetEnabled(false);
    StepFrames();
    EXPECT_EQ(cornerColors(), std::vector<Color>(4, engine::colors::WHITE));
}

TEST(ClubWidgets, ARadioGroupMarksTheTappedChoiceAndHidesThoseWithoutAText) {
    ui::Canvas& canvas = AddCanvas();
    std::vector<RadioButtonSelection*> choices;
    for (const float x : {-200.0F, 0.0F, 200.0F}) {
        auto& background = ui::AddRect(canvas, {.position = {x, 0}, .size = {150, 80}});
        choices.push_back(
            &background.GetNode().Add<RadioButtonSelection>(ui::AddText(background, {}), background.GetNode()));
    }
    engine::Node& marker = ui::AddRect(canvas, {}).GetNode();
    auto& group = test::AddNode().Add<RadioButtonController>(choices, marker);
    StepFrames();
    // Until something is tapped there is no marker and no value, which differs from a choice whose
    // text is empty.
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_EQ(group.CurrentlySelectedValue(), std::nullopt);

    const std::vector<std::string> reasons = {"Too hard", "Too easy"};
    group.SetValues(reasons);
    // The second choice carries the second text, and the marker moves onto it. The third button
    // gets no text from the two reasons and is hidden.
    choices[1]->OnPointerClick({});
    EXPECT_TRUE(marker.IsActiveSelf());
    EXPECT_EQ(marker.Position(), choices[1]->GetNode().Position());
    EXPECT_EQ(group.CurrentlySelectedValue(), "Too easy");
    EXPECT_FALSE(choices[2]->GetNode().IsActiveSelf());

    const std::vector<std::string> tooMany = {"a", "b", "c", "d"};
    // Four texts for three buttons are logged, not refused with a crash.
    group.SetValues(tooMany);
    EXPECT_TRUE(test::WasLogged("There are less buttons than reasons"));
    group.OnSelectionChange(-1);
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_EQ(group.CurrentlySelectedIndex(), 1) << "none shown, but the choice stays";
}

TEST(ClubWidgets, AQuarterTurnedRectangleCoversItsCanvas) {
    ui::Canvas& canvas = AddCanvas();
    auto& fitter = ui::AddRect(canvas, {.size = {10, 10}}).GetNode().Add<RotatedRTFitter>();
    StepFrames();
    // Turned by a quarter, the sides change places, so the rectangle's width has to be the canvas
    // height and the other way round.
    EXPECT_EQ(fitter.GetRect().Size(), engine::Vec2(canvas.GetRect().Height(), canvas.GetRect().Width()));
}

TEST(ClubWidgets, APulseNeverFlattensItsNodeAndComesBackAtItsOwnScale) {
    engine::Node& node = test::AddNode();
    node.SetLocalScale({2, 2, 1});
    auto& pulse = node.Add<PulseEffect>();
    pulse.DoPulseEffect();
    StepFrames(3);
    // Makes sure that the pulse is under way; otherwise switching the node off would interrupt
    // nothing.
    ASSERT_TRUE(pulse.Active());
    node.SetActive(false);
    // Foreign values set while the node is off. Switching it on must bring back the scale from
    // before the pulse, not these and not a half-pulsed one.
    node.SetLocalScale({5, 5, 0});
    node.SetActive(true);
    EXPECT_EQ(node.LocalScale(), engine::Vec3(2, 2, 1));

    // A z scale of 0 would make the transform impossible to invert, so it is raised to 0.01 on the
    // next frame.
    node.SetLocalScale({2, 2, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(node.LocalScale().z, 0.01F);
}

TEST(ClubWidgets, AColourFadeStartsOverFromItsFirstColourAndStopsWhenDisabled) {
    using engine::colors::BLACK;
    using engine::colors::CLEAR;
    auto& image = ui::AddImage(AddCanvas(), {.size = {10, 10}, .color = engine::colors::WHITE});
    auto& fade = image.GetNode().Add<FadeRTEffect>(image, FadeRTEffect::Options{});
    fade.PerformFade();
    StepFrames(2);
    // The image was white; the fade begins at its own first colour, fully clear, whatever colour
    // it finds.
    EXPECT_EQ(image.GetColor(), CLEAR);
    test::StepSeconds(0.8F);
    EXPECT_EQ(image.GetColor(), BLACK);

    fade.PerformInverseFade(1, 0);
    StepFrames(2);
    EXPECT_GT(image.GetColor().a, 0.95F) << "from black at once";
    test::StepSeconds(0.5F);
    // Switched off in the middle, where the alpha lies well between both ends. After it is
    // switched on again the colour must stay there, as the fade neither continues nor jumps to its
    // end.
    image.GetNode().SetActive(false);
    const float stopped = image.GetColor().a;
    EXPECT_GT(stopped, 0.2F);
    EXPECT_LT(stopped, 0.8F);
    image.GetNode().SetActive(true);
    test::StepSeconds(1);
    EXPECT_EQ(image.GetColor().a, stopped);
}

TEST(ClubWidgets, AGradientSweepsOverItsLengthAcrossItsTurnAndNoFurther) {
    // Held at its start for the delay after each sweep: the start is the sweep's half length.
    const std::pair<float, float> cases[] = {{0, 100}, {45, 150}, {-90, 200}, {90, 200}, {180, 200}, {270, 200}};
    // The start is half the root's width plus a length between the gradient's 50 and 150 that
    // grows with the turn up to a quarter. At 0 degrees that is 50 + 50, at 45 it is 50 + 100, at
    // 90 it is 50 + 150, and beyond that it grows no more.
    for (const auto& [angle, start] : cases) {
        auto& root = ui::AddRect(AddCanvas(), {.size = {100, 10}});
        auto& gradient = ui::AddRect(root, {.size = {50, 150}});
        gradient.GetNode().SetLocalAngle(angle);
        root.GetNode().Add<ImageGradientLoadingAnimation>(gradient);
        // Long enough for one sweep to end and for the gradient to wait at its start again.
        test::StepSeconds(1.1F);
        EXPECT_FLOAT_EQ(gradient.AnchoredPosition().x, -start) << angle;
        root.GetNode().Destroy();
    }
}

TEST(ClubWidgets, AGradientSweepFollowsAWidthThatArrivesAfterItIsShown) {
    // As a pooled placeholder: shown with no width, then sized.
    auto& root = ui::AddRect(AddCanvas(), {.size = {0, 10}});
    auto& gradient = ui::AddRect(root, {.size = {50, 150}});
    root.GetNode().Add<ImageGradientLoadingAnimation>(gradient);
    test::StepFrames();
    root.SetWidth(300);
    test::StepSeconds(1.1F);
    // Half of the new 300 plus the gradient's 50. A start worked out from the first width of 0
    // would give -50.
    EXPECT_FLOAT_EQ(gradient.AnchoredPosition().x, -200);
}

TEST(ClubWidgets, PictureCardsTakeTheirWidthFromTheirReferenceHeightAndTheirBandFromTheAccent) {
    // The holder is twice as high as the picture in it, so the two reference heights give different widths.
    struct Card {
        ui::RectTransform& root;
        ui::RectTransform& holder;
        ui::Image& image;
        GameBadge badge;
        ui::Image& band;
    };
    // Holder and image differ in height, 200 against 100, and a card's two pictures have the ratio
    // 2 to 1. That makes it visible which of the two heights a view multiplies.
    const auto addCard = [](ui::Parent parent) {
        auto& root = ui::AddRect(parent, {.anchor = ui::TopLeft, .size = {300, 250}});
        auto& holder = ui::AddRect(root, {.anchor = ui::TopEdge, .size = {0, 200}});
        auto& image = ui::AddImage(holder, {.anchor = ui::Top, .size = {10, 100}});
        return Card{root, holder, image,
                    GameBadge{ui::AddImage(root, {}), ui::AddText(root, {}), ui::AddText(root, {})},
                    ui::AddImage(root, {.color = engine::colors::WHITE})};
    };
    auto game = std::make_shared<GamesTabGame>();
    game->title = "Rocket Count";
    game->new_content_title = "Ringed planets";
    game->new_content_accent_color = "#FF8800";
    // The catalogue owns the pictures; a game only points at them.
    const auto picture = engine::Texture::Create(40, 20);
    const auto icon = engine::Texture::Create(8, 8);
    game->SetAssetForType(GamesTabAssetType::Top, picture);
    game->SetAssetForType(GamesTabAssetType::Updated, picture);
    game->SetAssetForType(GamesTabAssetType::Icon, icon);

    ui::Canvas& canvas = AddCanvas();
    const Card top = addCard(canvas);
    auto& topView =
        top.root.GetNode().Add<TopGameView>(top.root.GetNode().Add<BasicButton>(), top.badge, top.holder, top.image);
    const Card news = addCard(canvas);
    auto& newsView = news.root.GetNode().Add<NewContentGameView>(
        news.root.GetNode().Add<BasicButton>(), news.badge, news.holder, news.image,
        NewContentGameView::News{ui::AddText(news.root, {}), ui::AddText(news.root, {}), news.band});

    topView.Setup(game);
    newsView.Setup(game);
    // The top view measures by the holder, 200 * 40 / 20, and the news view by the image, 100 * 40
    // / 20. The preferred size reports the new width with the card's own height of 250.
    EXPECT_EQ(top.root.Width(), 400);
    EXPECT_EQ(topView.PreferredSize(), engine::Vec2(400, 250));
    EXPECT_EQ(news.root.Width(), 200);
    EXPECT_EQ(newsView.iconTitle.GetText(), "Rocket Count");
    EXPECT_EQ(newsView.imageTitle.GetText(), "Ringed planets");
    EXPECT_EQ(news.band.GetColor(), engine::Color::Hex(0xff8800));
    EXPECT_NE(topView.icon.GetTexture(), nullptr);

    // Without its picture a card keeps its width, and a colour that does not parse keeps the band's.
    topView.Dispose();
    // Dispose lets go of the icon, yet the same view can be set up again afterwards, as happens
    // below.
    EXPECT_EQ(topView.icon.GetTexture(), nullptr);
    game->SetAssetForType(GamesTabAssetType::Top, nullptr);
    game->new_content_accent_color = "";
    topView.Setup(game);
    EXPECT_EQ(top.root.Width(), 400);
    EXPECT_EQ(topView.PreferredSize(), engine::Vec2(400, 250));
    // White is put back first, since the band still has the accent from the earlier setup and an
    // unchanged orange would prove nothing.
    news.band.SetColor(engine::colors::WHITE);
    newsView.Setup(game);
    EXPECT_EQ(news.band.GetColor(), engine::colors::WHITE);
}

TEST(ClubWidgets, ALoadingIndicatorCalledBackDuringItsFadeStaysAsItIsAndBlocksAgain) {
    LoadingIndicatorController& indicator = kit::AddLoadingIndicator(AddCanvas());
    const ui::CanvasGroup& group = *indicator.GetNode().Get<ui::CanvasGroup>();
    indicator.Enable();
    test::StepSeconds(1);
    ASSERT_EQ(group.Alpha(), 1);

    int done = 0;
    // The two callbacks add 1 and 10, so the total tells which of them ran.
    indicator.Disable([&done] { ++done; });
    test::StepSeconds(0.15F);
    // Asked again every frame, as the panel does: the fade is not restarted and the later callers are not told.
    indicator.Disable([&done] { done += 10; });
    test::StepFrames();
    const float halfway = group.Alpha();
    ASSERT_GT(halfway, 0.1F);
    ASSERT_LT(halfway, 0.9F);
    // Touches pass through as soon as the fade-out begins, not only when it has finished.
    EXPECT_FALSE(group.BlocksTouches());

    indicator.Enable();
    EXPECT_FALSE(indicator.IsDisabling());
    EXPECT_TRUE(group.BlocksTouches());
    EXPECT_TRUE(group.IsInteractable());
    test::StepSeconds(1);
    EXPECT_TRUE(indicator.GetNode().IsActiveSelf());
    EXPECT_EQ(group.Alpha(), halfway) << "no new fade-in";
    // Coming back cancels the pending callback as well; a caller waiting for the end of that fade
    // is not told.
    EXPECT_EQ(done, 0);

    indicator.Disable([&done] { ++done; });
    test::StepSeconds(0.5F);
    EXPECT_FALSE(indicator.GetNode().IsActiveSelf());
    // Only the newest callback has run. If the cancelled one had been kept, the count would be 2,
    // and with the ignored one higher still.
    EXPECT_EQ(done, 1);
}

TEST(ClubWidgets, AToggleSpritePutsItsStateBackWhenEnabled) {
    const auto sprite = [] { return engine::Sprite::FromTexture(engine::Texture::Create(1, 1)); };
    const engine::Sprite off = sprite();
    const engine::Sprite on = sprite();
    ui::Image& image = ui::AddImage(AddCanvas(), {});
    auto& toggle = image.GetNode().Add<ToggleSprite>(image, off, on, true);
    EXPECT_EQ(image.GetSprite(), on);
    toggle.Toggle();
    EXPECT_EQ(image.GetSprite(), off);
    image.GetNode().SetActive(false);
    // Changed behind the toggle's back while it is off. On enabling it shows the sprite of its own
    // state again, which is off after the one toggle.
    image.SetSprite(on);
    image.GetNode().SetActive(true);
    EXPECT_EQ(image.GetSprite(), off);
}

TEST(ClubWidgets, TimesShowTheirTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 104580 is 1 day, 5 hours and 3 minutes. A second
    // unit that is zero is left out and not replaced by the next one, so 172860, two days and a
    // minute, gives "2d".
    const std::pair<double, std::string_view> cases[] = {{104580, "1d 5h"}, {172860, "2d"},   {43500, "12h 5m"},
                                                         {10805, "3h"},     {645, "10m 45s"}, {0.9, "0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeFormatter::FormatTimespanToString(engine::SpanOfSeconds(seconds)), text);
    }
}

TEST(ClubSounds, TheListHasEverySoundAndAMissingOnePlaysNothing) {
    SubscriptionSoundManager::AutoInit();
    const auto list = engine::LoadContent<SubscriptionSoundsList>(
        fmt::format("config/{}.json", SubscriptionSoundManager::SOUND_LIST_RESOURCE_PATH));
    for (const SubscriptionSound sound : engine::ValuesOf<SubscriptionSound>()) {
        const SoundSO* entry = list.GetSound(sound);
        // An ASSERT, because the entry is dereferenced on the next line.
        ASSERT_TRUE(entry) << engine::NameOf(sound);
        EXPECT_NE(engine::AudioClip::Load(entry->audioClip), nullptr) << entry->audioClip;
    }
    EXPECT_EQ(SubscriptionSoundsList{}.GetSound(SubscriptionSound::Wrong), nullptr);
    // Passes if the call returns: having no sound to play is not an error.
    SubscriptionSoundManager::PlaySound(nullptr);
}

TEST(ClubForms, APasswordIsMaskedAgainOnceItIsCleared) {
    ui::TextField& field = form::AddPasswordField(AddCanvas(), "Password", "input_password");
    const auto& eye = field.GetNode().Find("Eye")->Get<ui::Button>()->Clicked;
    // Tapped while the field is empty: this leaves nothing unmasked, as "ab" still shows as two
    // dots. The tap with text in the field reveals it.
    eye.Raise();
    field.SetText("ab");
    EXPECT_EQ(field.Label().GetText(), "\u2219\u2219");
    eye.Raise();
    EXPECT_EQ(field.Label().GetText(), "ab");
    // Clearing the field ends the revealed state, so the next character is masked without another
    // tap on the eye.
    field.SetText("");
    field.SetText("c");
    EXPECT_EQ(field.Label().GetText(), "\u2219");
}

TEST(ClubForms, TheCodeCaretDoesNotFlickerAfterALongFrame) {
    ui::TextField& field = form::AddCodeField(AddCanvas());
    const engine::Node& caret = *field.GetNode().Find("DigitCaret");
    field.Focus();
    test::StepSeconds(0.45F);
    // A single step of 0.3 seconds, on top of the 0.45, carries the blink well past its turn.
    // Overdue time that was paid back frame by frame would show as several changes close together.
    engine::Application::Step(0.3F);
    int flips = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const bool shown = caret.IsActiveSelf();
        StepFrames();
        // Counts changes between neighbouring frames; over these 30 frames exactly one is right.
        flips += shown != caret.IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(flips, 1);
}

TEST(ClubAccountData, TheSharedCopyWinsUnlessTheValueWasSetMeanwhile) {
    test::StartBasePackage();
    QuillTools& tools = *QuillTools::Instance();
    tools.SetValue("followed", "shared");
    tools.SetValue("changed", "shared");
    AuthenticationDataStringValue followed("followed");
    AuthenticationDataStringValue changed("changed");
    // No frame has run since the value was made, so the shared copy has not arrived yet.
    EXPECT_EQ(followed.Value(), "");
    // Set before the shared copy arrives. The late "shared" must not overwrite it, and "new" has
    // to end up in the shared store instead.
    changed.SetValue("new");
    test::StepSeconds(1);
    EXPECT_EQ(followed.Value(), "shared");
    EXPECT_EQ(changed.Value(), "new");
    EXPECT_EQ(tools.GetValue("changed"), "new");
}

} // namespace

} // namespace quillora::subscription
