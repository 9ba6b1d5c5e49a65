/*
 * Feeds real touches to the UI and checks who hears of them and in what order. Recorders and the
 * button's signals append words to a shared log, and each rule compares that log after one gesture
 * on a fresh Stage. Further tests cover several fingers, a suspended game, colliders seen by a
 * camera, and canvases placed before a camera. Both the order of the words and their absence
 * matter.
 */
#include "engine/input/collider.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/events/hit_test.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/screen_space.hpp"
#include "engine/ui/ui.hpp"
#include "tests/engine/ui/fingers.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using namespace test;

constexpr Vec2 ON_BUTTON{100, 100};
// Off the button but still on the panel, which is 600 wide.
constexpr Vec2 BESIDE_BUTTON{300, 100};
// Outside the panel as well.
constexpr Vec2 FAR_AWAY{1500, 900};
constexpr Vec2 SCREEN_CENTER{960, 540};

// Writes into a log owned by the test, which has to outlive the component.
class Recorder : public Component {
public:
    explicit Recorder(std::string& log) : _log(log) {}

protected:
    void Note(std::string_view what) { _log += GetNode().Name() + "." + std::string(what) + " "; }

private:
    std::string& _log;
};

struct DragRecorder final : Recorder, DragHandler {
    using Recorder::Recorder;
    void OnBeginDrag(const PointerEvent& event) override {
        Note("begin");
        // Handing over from within the begin makes the heir get its own begin and the rest of the
        // drag; this node hears neither drag nor end.
        if (heir) {
            EventSystem::HandOverDrag(event, *heir);
        }
    }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

    Node* heir = nullptr;
};

struct TileRecorder final : Recorder, ClickHandler, HoverHandler {
    using Recorder::Recorder;
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

/// A button with an icon in the bottom left corner of a panel.
struct Stage {
    Stage() {
        button.Pressed.Subscribe(canvas, [this] { log += "down "; });
        button.Released.Subscribe(canvas, [this] { log += "up "; });
        button.Clicked.Subscribe(canvas, [this] { log += "click "; });
        // The icon covers the spot that ON_BUTTON touches, so the tests also show that a child
        // does not keep a press from its button.
        AddImage(button, {.name = "Icon", .size = {50, 50}});
    }
    // Clears the screen for the next rule and removes the canvas whose subscriptions point at this
    // Stage.
    ~Stage() { canvas.GetNode().Destroy(); }

    // Invisible but filling its parent, so it shows that touches are blocked by area and not by
    // what can be seen.
    static Image& Cover(Parent parent) { return AddTouchArea(parent, {.name = "Cover", .anchor = Fill}); }

    // The order of these members matters: each initializer uses nodes made by those before it.
    std::string log;
    Canvas& canvas = AddCanvas(Scenes::Root(), {.order = 5});
    Node& panel = AddTouchArea(canvas, {.name = "Panel", .anchor = BottomLeft, .size = {600, 600}}).GetNode();
    CanvasGroup& group = panel.Add<CanvasGroup>();
    Button& button = AddButton(panel, {.anchor = BottomLeft, .size = {200, 200}});
};

void TapButton() {
    Tap(ON_BUTTON);
}

void SlideOff() {
    Down(ON_BUTTON);
    Move(BESIDE_BUTTON);
    Up(BESIDE_BUTTON);
}

void SlideOffAndBack() {
    Down(ON_BUTTON);
    Move(BESIDE_BUTTON);
    Move(ON_BUTTON);
    Up(ON_BUTTON);
}

void Wobble() {
    Down(ON_BUTTON);
    // A shift of 4 in both directions stays below the drag threshold.
    Move(ON_BUTTON + 4.f);
    Up(ON_BUTTON + 4.f);
}

void LoseFocus() {
    Down(ON_BUTTON);
    // No Up is fed, so the release that the button reports comes from the cancelling.
    Input::CancelAll();
    StepFrames(2);
}

TEST(PointerTest, Rules) {
    const auto asItIs = [](Stage&) {};
    const auto panelDrags = [](Stage& s) { s.panel.Add<DragRecorder>(s.log); };
    // A press sends down and up even to a button that is not interactable, but no click. Leaving
    // and coming back still clicks as long as nothing drags. Once a drag begins on a parent the
    // button is released at once and the click is lost, while a button with its own drag is
    // released at the end of it.
    const struct {
        std::string_view name;
        std::function<void(Stage&)> arrange;
        void (*gesture)();
        std::string_view expected;
    } cases[] = {
        {"tap", asItIs, TapButton, "down up click "},
        {"released elsewhere", asItIs, SlideOff, "down up "},
        {"nothing drags", asItIs, SlideOffAndBack, "down up click "},
        {"cancelled", asItIs, LoseFocus, "down up "},
        {"not interactable", [](Stage& s) { s.button.SetInteractable(false); }, TapButton, "down up "},
        {"group not interactable", [](Stage& s) { s.group.SetInteractable(false); }, TapButton, "down up "},
        {"group lets through", [](Stage& s) { s.group.SetBlocksTouches(false); }, TapButton, ""},
        {"group faded out", [](Stage& s) { s.group.SetAlpha(0); }, TapButton, "down up click "},
        {"scaled to nothing", [](Stage& s) { s.panel.SetLocalScale(0); },
         [] {
             // Scaled to nothing, the panel shrinks to its corner at the origin, so the tap goes
             // there; at ON_BUTTON a miss would prove little.
             Tap({0, 0});
         },
         ""},
        {"masked away", [](Stage& s) { s.panel.Add<Mask>().GetRect().SetWidth(60); }, TapButton, ""},
        {"clear image above", [](Stage& s) { s.Cover(s.canvas); }, TapButton, ""},
        {"passive image above", [](Stage& s) { s.Cover(s.canvas).SetBlocksTouches(false); }, TapButton,
         "down up click "},
        {"higher canvas", [](Stage& s) { s.Cover(AddCanvas(s.canvas, {.order = 6})); }, TapButton, ""},
        {"lower canvas", [](Stage& s) { s.Cover(AddCanvas(s.canvas, {.order = 4})); }, TapButton, "down up click "},
        {"below the drag threshold", panelDrags, Wobble, "down up click "},
        {"a drag above", panelDrags, SlideOffAndBack, "down up Panel.begin Panel.drag Panel.drag Panel.end "},
        {"its own drag", [](Stage& s) { s.button.GetNode().Add<DragRecorder>(s.log); }, SlideOffAndBack,
         "down Button.begin Button.drag Button.drag up Button.end "},
        {"handed over",
         [](Stage& s) {
             Node& claw = s.canvas.GetNode().AddChild("Claw");
             claw.Add<DragRecorder>(s.log);
             s.panel.Add<DragRecorder>(s.log).heir = &claw;
         },
         SlideOff, "down up Panel.begin Claw.begin Claw.drag Claw.end "},
        {"hover spans the children", [](Stage& s) { s.panel.Add<TileRecorder>(s.log); }, SlideOff,
         "Panel.enter down up Panel.exit "},
        {"destroyed by the down", [](Stage& s) { s.button.Pressed.Subscribe(s.canvas, [&s] { s.panel.Destroy(); }); },
         TapButton, "down "},
        {"destroyed by the up", [](Stage& s) { s.button.Released.Subscribe(s.canvas, [&s] { s.panel.Destroy(); }); },
         TapButton, "down up "},
    };
    for (const auto& rule : cases) {
        // A new stage for each rule, so that no change or log entry carries over.
        Stage stage;
        rule.arrange(stage);
        rule.gesture();
        EXPECT_EQ(stage.log, rule.expected) << rule.name;
    }
}

TEST(PointerTest, EachFingerIsOverTheUiFromItsFirstFrameEvenIfItsPressClosesIt) {
    Stage stage;
    stage.button.Pressed.Subscribe(stage.canvas, [&] { stage.panel.Destroy(); });
    // The fingers have the ids 7 and 8, but the queries below count pointers from 0 in the order
    // of their touching.
    Down(FAR_AWAY, 7);
    Down(ON_BUTTON, 8);
    EXPECT_FALSE(EventSystem::IsPointerOverUi(0));
    // The press has just destroyed the panel, yet for this frame the finger still counts as over
    // the UI, so the game does not take the same touch for its own.
    EXPECT_TRUE(EventSystem::IsPointerOverUi(1));
    StepFrames();
    // The finger is still down, but there is nothing left beneath it.
    EXPECT_FALSE(EventSystem::IsPointerOverUi(1));
}

TEST(PointerTest, AScreenMadeWhileTheGameIsSuspendedIsLaidOutAndTakesTaps) {
    Application::Suspend([](Seconds) {});
    StepFrames();
    auto& row = AddRow(AddCanvas(Scenes::Root()), {.anchor = BottomLeft});
    AddRect(row, {.size = {200, 200}});
    AddButton(row, {.size = {200, 200}}).Clicked.Subscribe(row, &Application::Resume);
    // The point lies in the row's second place. Without layout the button would not have moved
    // there and the tap would miss it.
    Tap(BESIDE_BUTTON);
    EXPECT_FALSE(Application::IsSuspended());
}

TEST(PointerTest, CollidersHearOnlyThroughACameraThatAsksAndNotThroughTheUi) {
    std::string log;
    Node& tile = AddNode("Tile");
    tile.Add<SphereCollider>(1.f);
    tile.Add<TileRecorder>(log);
    // The camera sees the tile but has not asked for pointer events, so it stays unheard.
    Scenes::Root().AddChild("Silent", {0, 0, -10}).Add<Camera>();
    Tap(SCREEN_CENTER);
    EXPECT_EQ(log, "");

    Scenes::Root().AddChild("Asking", {0, 0, -10}).Add<Camera>(CameraDefinition{.sendsPointerEvents = true});
    Down(SCREEN_CENTER);
    // Checked while the finger is down: a collider takes the touch without counting as UI.
    EXPECT_FALSE(EventSystem::IsPointerOverUi(0));
    Up(SCREEN_CENTER);
    EXPECT_EQ(std::exchange(log, ""), "Tile.enter Tile.click Tile.exit ");
    ASSERT_EQ(FindTouchTargets().size(), 1U);

    Stage::Cover(AddCanvas(Scenes::Root()));
    // The clear cover fills the screen and takes the tap before the collider can.
    Tap(SCREEN_CENTER);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(FindTouchTargets().empty());
}

TEST(PointerTest, ACameraCanvasFollowsATiltedCameraAndYieldsToOverlays) {
    Node& eye = Scenes::Root().AddChild("Camera", {0, 12, 2});
    eye.SetLocalEuler({45, 0, 0});
    auto& camera = eye.Add<Camera>(CameraDefinition{.projection = Projection::Perspective, .fieldOfView = 36});
    auto& canvas = AddCanvas(Scenes::Root(), {.mode = RenderMode::Camera, .order = 9, .reference = {960, 540}});
    auto& corner = AddImage(canvas, {.anchor = TopRight, .size = {100, 50}});
    // Moved after the canvas was made, so the canvas has to follow the camera.
    eye.SetLocalPosition({15, 12, 2});
    StepFrames();

    // The reference is half the screen's size, so 100 by 50 units cover 200 by 100 pixels: 1920 -
    // 200 = 1720 and 1080 - 100 = 980.
    EXPECT_LT(glm::distance(ScreenRectOf(corner.GetRect()).Min(), Vec2(1720, 980)), 0.1);
    const PointerHit hit = HitTest({1730, 990});
    EXPECT_EQ(hit.node.Get(), &corner.GetNode());
    // Projecting the hit back gives the touched pixel again, at a depth of 5 before the camera.
    EXPECT_LT(glm::distance(camera.WorldToScreen(hit.worldPosition), Vec3(1730, 990, 5)), 0.1);
    EXPECT_FALSE(HitTest({1710, 990}).IsValid());

    const Image& cover = Stage::Cover(AddCanvas(Scenes::Root(), {.order = -9}));
    // The overlay wins with order -9 against 9: orders do not lift a camera canvas above an
    // overlay.
    EXPECT_EQ(HitTest({1730, 990}).node.Get(), &cover.GetNode());
}

} // namespace
} // namespace engine::ui
