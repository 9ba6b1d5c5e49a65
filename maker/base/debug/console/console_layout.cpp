/*
 * Builds the console's node tree in code and connects its parts. The canvas holds the hidden press
 * area, the input field and the panel; the panel holds the bar, the navigation column and the
 * tabs. No tab is made here: BuildTabHost gives the console a function that makes a tab with its
 * button, and BuildDebugConsole hands over one function per default tab that fills it with
 * content. Those functions run later and keep references to the canvas and the console, so both
 * must outlive them.
 */
#include "maker/base/debug/console/console_layout.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/console/action_button.hpp"
#include "maker/base/debug/console/canvas_helper.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/console/gui_utils.hpp"
#include "maker/base/debug/console/input.hpp"
#include "maker/base/debug/self_tests/content_integration_test.hpp"
#include "maker/base/debug/self_tests/integration_test_controller.hpp"
#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"
#include "maker/base/debug/snapshots/ui/saved_data_layout.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/debug/tabs/content_ab.hpp"
#include "maker/base/debug/tabs/content_ads.hpp"
#include "maker/base/debug/tabs/content_general.hpp"
#include "maker/base/debug/tabs/content_sdk_debugging.hpp"
#include "maker/base/debug/tabs/content_stats.hpp"
#include "maker/base/startup/overlay_orders.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Vec2;

/// On the left edge, between the hub's battery and the club's sound switches.
constexpr ui::RectDefinition HIDDEN_BUTTON{
    .name = "HiddenButton", .anchor = ui::Left, .position = {0, 60}, .size = {110, 130}};

// The bar is all that covers the game while no tab is shown; it leaves the corners to the game's buttons.
constexpr Vec2 BAR_SIZE{1060, 88};
// The menu button and the info text leave 1060 - 140 - 460 = 460 of the bar for the input field
// and three gaps.
constexpr float MENU_WIDTH = 140;
constexpr float INFO_WIDTH = 460;

constexpr float TOP_MARGIN = Console::TAB_TOP_MARGIN;
constexpr float BOTTOM_MARGIN = Console::TAB_BOTTOM_MARGIN;
constexpr float SIDE_MARGIN = 12;
constexpr float NAVIGATION_WIDTH = 320;
constexpr float NAVIGATION_PADDING = 14;
constexpr float RADIUS = 24;
constexpr float MARK_RADIUS = 11;
constexpr std::size_t LOG_ROWS = 300;

ui::Image& AddPanel(ui::Parent parent, std::string_view name, ui::Anchor anchor, Vec2 size, ui::Edges margin = {}) {
    return ui::AddImage(parent, {.name = name,
                                 .sprite = ui::RoundedBox(RADIUS),
                                 .anchor = anchor,
                                 .size = size,
                                 .margin = margin,
                                 .color = tab::BACKGROUND});
}

ui::Image& AddMark(ui::Parent button, ui::Anchor anchor, Vec2 position) {
    // The size is twice the corner radius, so the box becomes a circle 22 across.
    return ui::AddImage(button, {.name = "Mark",
                                 .sprite = ui::RoundedBox(MARK_RADIUS),
                                 .anchor = anchor,
                                 .position = position,
                                 .size = Vec2(2 * MARK_RADIUS)});
}

// The panel and the button sit under different parents, so destroying one leaves the other; that
// is why Console::RemoveTab destroys both.
Console::TabParts BuildTab(Node& tabs, Node& buttons, const std::string& name) {
    auto& panel = AddPanel(tabs, "Tab-" + name, ui::Fill, {}, {0, TOP_MARGIN, 0, BOTTOM_MARGIN});
    auto& button = ui::AddButton(buttons, {.name = "Button-" + name,
                                           .sprite = ui::RoundedBox(14),
                                           .text = name,
                                           .size = {NAVIGATION_WIDTH, 58},
                                           .fontSize = 25});
    button.Label()->SetAlignment(ui::Left);
    // The page lies 20 inside the panel. The mark sits 12 in from the button's right end, away
    // from the start of the left-aligned caption.
    return {panel.GetNode(), ui::AddRect(panel, {.name = "Page", .anchor = ui::Fill, .margin = 20}).GetNode(),
            button.GetNode().Add<ConsoleButton>(button, AddMark(button, ui::Right, {-12, 0}))};
}

/// On a portrait screen the buttons are narrower, and the column is just wide enough for them.
float NavigationWidth() {
    // Gives 125 + 2 * 14 = 153 on a portrait screen and 320 otherwise.
    return engine::Screen::IsPortrait() ? ConsoleButton::PORTRAIT_SIZE.x + 2 * NAVIGATION_PADDING : NAVIGATION_WIDTH;
}

Console& BuildTabHost(Node& container, ui::Button& menu) {
    auto& navigation =
        AddPanel(container, "Navigation", ui::LeftEdge, {NavigationWidth(), 0}, {0, TOP_MARGIN, 0, BOTTOM_MARGIN});
    // Moves the column in from the screen's edge; the left margin of the tabs below counts this
    // shift in.
    navigation.GetRect().SetAnchoredX(SIDE_MARGIN);
    Node& buttons = ui::AddScrollView(
                        navigation, {.name = "Buttons", .anchor = ui::Fill, .margin = NAVIGATION_PADDING, .spacing = 7})
                        .Content()
                        .GetNode();
    // The column stays while the menu hides its buttons: only these show and take touches, so that the game's own
    // buttons beneath work then.
    navigation.SetColor(tab::BACKGROUND.WithAlpha(0));
    // Runs before any tab button exists. The buttons come later through BuildTab and so keep
    // taking touches; after the first AddTab, this loop would switch theirs off as well.
    for (ui::Graphic* graphic : navigation.GetNode().GetAllInChildren<ui::Graphic>()) {
        graphic->SetBlocksTouches(false);
    }
    // The tabs begin to the right of the column, at 320 + 12 + 8 = 340, or at 153 + 12 + 8 = 173
    // on a portrait screen, which leaves a gap of 8 between them.
    Node& tabs = ui::AddRect(container, {.name = "Tabs",
                                         .anchor = ui::Fill,
                                         .margin = {NavigationWidth() + SIDE_MARGIN + 8, 0, SIDE_MARGIN, 0}})
                     .GetNode();
    // The lambda outlives this function. What it captures is the node that `buttons` refers to,
    // not a local object, so that node must exist for as long as tabs are added.
    auto& console = container.Add<Console>(Console::Definition{
        .warningImage = AddMark(menu, ui::TopRight, {4, 4}),
        .navigation_menu = navigation.GetNode(),
        .tab_instantiate_gameobject = tabs,
        .buildTab = [&buttons](Node& parent, const std::string& name) { return BuildTab(parent, buttons, name); }});
    menu.Clicked.Subscribe(&console, &Console::ShowHideButtons);
    return console;
}

/// The Logs tab's colours by level; the other text tabs write all their rows in white.
constexpr LogColors LOG_COLORS{tab::RED, tab::RED, tab::YELLOW, engine::colors::WHITE, tab::RED};
constexpr LogColors PLAIN_COLORS{engine::colors::WHITE, engine::colors::WHITE, engine::colors::WHITE,
                                 engine::colors::WHITE, engine::colors::WHITE};

ContentText& AddTextList(ui::Parent page, Console& console, const LogColors& colors, bool isSDKLogs = false) {
    auto& list = tab::AddList(page, "Rows");
    // The orientation is read once, while the list is built; turning the screen later does not run
    // this again.
    if (engine::Screen::IsPortrait()) {
        list.Content().SetAnchors({0, 1}, {LogEntry::PORTRAIT_WIDTH, 1});
    }
    return page.node.Add<ContentText>(ContentText::Definition{console, list, colors, LOG_ROWS, isSDKLogs});
}

// The lambdas copy `debug_logs`, as the parameter is gone by the time of a click, but refer to
// `content`, which also owns the subscriptions. The row is returned so that the caller can put
// more controls beside these two.
ui::LinearLayout& AddExportButtons(ui::Parent page, ContentText& content, bool debug_logs) {
    auto& row = tab::AddControlRow(page);
    tab::AddButton(row, "CopyLogs", "Copy Logs", 220).Clicked.Subscribe(&content, [&content, debug_logs] {
        content.CopyLogs(debug_logs);
    });
    tab::AddButton(row, "SaveLogs", "Save Logs", 220).Clicked.Subscribe(&content, [&content, debug_logs] {
        content.SaveLogs(debug_logs);
    });
    return row;
}

ContentText& AddLogsTab(Node& tab, Console& console) {
    auto& page = tab::AddPage(tab, "Logs");
    ContentText& logs = AddTextList(page, console, LOG_COLORS);
    auto& row = AddExportButtons(page, logs, false);
    auto& pause = tab::AddButton(row, "PauseLogs", "Pause Logs", 260);
    // The component gets the label of the very button that calls its ChangePauseState.
    logs.stop_button_text = pause.Label();
    pause.Clicked.Subscribe(&logs, &ContentText::ChangePauseState);
    tab::AddButton(row, "ClearIndicator", "Clear Indicator", 260)
        .Clicked.Subscribe(&logs, &ContentText::ClearWarningIndicator);
    return logs;
}

ContentText& AddSdkLogsTab(Node& tab, Console& console) {
    auto& page = tab::AddPage(tab, "SdkLogs");
    // Both flags are true for this tab, here and in AddExportButtons below, while the Logs tab
    // passes false for both; they have to be changed together.
    ContentText& logs = AddTextList(page, console, PLAIN_COLORS, true);
    tab::AddRowLabel(AddExportButtons(page, logs, true), "Shows the services that are enabled under SDK Debugging.")
        .SetColor(tab::ACCENT);
    return logs;
}

ContentIntegrationTest& AddIntegrationTestsTab(Node& tab, Console& console, Node& owner) {
    // GetButtonForTab compares the whole name, so if the tab were added under another spelling,
    // the component would get a null pointer.
    auto& content = tab.Add<ContentIntegrationTest>(tab::AddPage(tab, "IntegrationTests"),
                                                    console.GetButtonForTab("Integration tests"));
    // The controller goes on the owner, which is the canvas, and not on the tab: the tab is hidden
    // whenever another one is shown, while the canvas stays active.
    owner.Add<IntegrationTestController>(content);
    return content;
}

} // namespace

void BuildDebugConsole(Node& root) {
    Node& canvas = ui::AddCanvas(root, {.name = "DebugConsole", .order = overlay_order::DEBUG_CONSOLE}).GetNode();
    // On the canvas and not in the panel, since the panel is inactive while the console is closed,
    // which is just when the presses have to be counted.
    ui::AddRect(canvas, HIDDEN_BUTTON).GetNode().Add<ActionButton>();

    Node& container = ui::AddRect(canvas, {.name = "ConsolePanel", .anchor = ui::Fill}).GetNode();
    // Closed from the start; ConsoleScreen::Show and Close switch this node.
    container.SetActive(false);
    auto& bar = AddPanel(container, "Bar", ui::Top, BAR_SIZE);
    auto& menu = tab::AddButton(bar, "ConsoleMenu", "Menu", MENU_WIDTH);
    // The helper takes no anchor, so the button is moved to the bar's left end afterwards, one gap
    // in.
    menu.GetRect().SetAnchor(ui::Left);
    menu.GetRect().SetAnchoredX(tab::GAP);
    auto& info = ui::AddText(bar, {.name = "GameInfo",
                                   .anchor = ui::Right,
                                   .size = {INFO_WIDTH, BAR_SIZE.y},
                                   .fontSize = 18,
                                   .color = tab::ACCENT,
                                   .align = ui::Left,
                                   .wraps = false,
                                   .isRich = false});
    // The menu button is passed in because it carries the summary mark and its click shows or
    // hides the navigation buttons.
    Console& console = BuildTabHost(container, menu);

    // On the canvas, as it must show for the code while the panel is still hidden. From the bar's
    // centre, the menu button ends at GAP - 390 and the info text starts at 530 - 460 = 70. The
    // field, 460 - 3 * GAP wide around (GAP - 320) / 2, runs from 2 * GAP - 390 to 70 - GAP, so
    // one gap stays free on both sides. The -14 centres its height of 60 in the bar's 88.
    auto& field = ui::AddTextField(canvas, {.name = "ConsoleInput",
                                            .anchor = ui::Top,
                                            .position = {(MENU_WIDTH + tab::GAP - INFO_WIDTH) / 2, -14},
                                            .size = {BAR_SIZE.x - MENU_WIDTH - INFO_WIDTH - 3 * tab::GAP, 60},
                                            .fontSize = 28});
    auto& input = field.GetNode().Add<Input>();
    // Stays hidden until ConsoleScreen::ShowUnlockField activates it.
    input.SetActive(false);
    auto& helper = canvas.Add<CanvasHelper>();
    helper.safeAreaRect = engine::Screen::SafeArea();
    helper.orientation = engine::Screen::GetOrientation();
    // Added last, as it takes references to the parts made above.
    canvas.Add<DebugConsole>(DebugConsole::Definition{
        .input = input,
        .console = console,
        .input_field = field,
        .consoleContainer = container,
        .txtGameInfo = info,
        .tabTemplates = {
            .adsTab = [](Node& tab) -> ContentAds& { return tab.Add<ContentAds>(); },
            .versionsTab = [&console](Node& tab) -> ContentText& {
                return AddTextList(tab::AddPage(tab, "Versions"), console, PLAIN_COLORS);
            },
            .logsTab = [&console](Node& tab) -> ContentText& { return AddLogsTab(tab, console); },
            .statsTab = [](Node& tab) -> ContentStats& { return tab.Add<ContentStats>(); },
            .sdkDebuggingTab = [](Node& tab) -> ContentSDKDebugging& { return tab.Add<ContentSDKDebugging>(); },
            .sdkDebuggingLogsTab = [&console](Node& tab) -> ContentText& { return AddSdkLogsTab(tab, console); },
            .integrationTestsTab = [&console, &canvas](Node& tab) -> ContentIntegrationTest& {
                return AddIntegrationTestsTab(tab, console, canvas);
            },
            .savedDataTab = [](Node& tab) -> ContentSavedData& { return BuildSavedDataTab(tab); },
            .generalTab = [&canvas](Node& tab) -> ContentGeneral& { return tab.Add<ContentGeneral>(canvas); },
            .abTab = [](Node& tab) -> ContentAB& { return tab.Add<ContentAB>(); }}});
}

} // namespace quillora::debug
