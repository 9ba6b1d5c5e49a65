#include "engine/ui/screen_space.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/browser/quill_in_app_browser.hpp"
#include "maker/base/browser/ui_web_view.hpp"
#include "maker/base/privacy/privacy_policy_controller.hpp"
#include "standins/browser/web_page.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora {
namespace {

namespace ui = engine::ui;

// Returns null both for a node that does not exist and for one that is hidden, itself or through a
// parent. A null result is therefore enough to say that something is closed.
engine::Node* Shown(std::string_view name) {
    engine::Node* node = engine::Scenes::PersistentRoot().FindDeep(name);
    return node && node->IsActiveInScene() ? node : nullptr;
}

// Gives an empty text when no heading is visible, so a comparison fails cleanly instead of
// dereferencing null.
std::string Heading() {
    return Shown("Heading") ? Shown("Heading")->Get<ui::Text>()->GetText() : "";
}

TEST(PrivacyPolicy, ShowsTheServedPageUntilItIsClosed) {
    test::StartBasePackage();
    PrivacyPolicyController::Show();
    // The second call finds the page already open. The request count below shows that it loads
    // nothing again.
    PrivacyPolicyController::Show();
    test::StepFrames(5);
    EXPECT_EQ(Heading(), "Your child's privacy");
    EXPECT_EQ(test::Server().Received(standins::base_routes::PRIVACY_POLICY).size(), 1U);

    Shown("CloseBrowser")->Get<ui::Button>()->Clicked.Raise();
    test::StepFrames();
    EXPECT_FALSE(Shown("Browser"));
    EXPECT_FALSE(PrivacyPolicyController::IsOpen());
}

TEST(PrivacyPolicy, AConnectionErrorSwapsInThePackedPage) {
    // Nothing is expected to answer at this local port, so the load fails and the packed page
    // takes over.
    test::StartBasePackage({.privacy_policy_urls = {"http://127.0.0.1:1/"}});
    PrivacyPolicyController::Show();
    test::StepFrames(8);
    EXPECT_EQ(Heading(), "You are offline");
    EXPECT_TRUE(PrivacyPolicyController::IsOpen());
    PrivacyPolicyController::Show();
    test::StepFrames(8);
    EXPECT_EQ(Heading(), "You are offline") << "a second press opens nothing over it";

    // A single close must be enough, which also shows that the second press stacked no other
    // browser.
    Shown("CloseBrowser")->Get<ui::Button>()->Clicked.Raise();
    test::StepFrames();
    EXPECT_FALSE(PrivacyPolicyController::IsOpen());
}

TEST(InAppBrowser, OpensNoFileOutsideThePackedPages) {
    test::StartBasePackage();
    QuillInAppBrowser& browser = QuillInAppBrowser::instance();
    std::vector<std::string> errors;
    browser.BrowserFinishedLoadingWithErrorEvent.Subscribe(
        engine::Owner::Process(), [&](const std::string&, const std::string& error) { errors.push_back(error); });
    // The first path climbs out of the packed folder and is reported as not found; the second lies
    // outside that folder from the start and is refused by scheme.
    for (const char* url : {"file:///android_asset/../config/deep_links.json", "file:///etc/passwd"}) {
        browser.OpenURL(url);
        test::StepFrames(5);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"net::ERR_FILE_NOT_FOUND", "net::ERR_UNKNOWN_URL_SCHEME"}));
}

TEST(UIWebView, KeepsTheOneSubviewOverItsRectangle) {
    test::StartBasePackage();
    auto& canvas = ui::AddCanvas(test::AddNode(), {.reference = {0, 0}});
    const ui::RectDefinition place{.anchor = ui::BottomLeft, .position = {100, 50}, .size = {400, 300}};
    UIWebView& view = ui::AddRect(canvas, place).GetNode().Add<UIWebView>();
    // Only one web view can own the subview, so a second one switches its own node off.
    EXPECT_FALSE(ui::AddRect(canvas, place).GetNode().Add<UIWebView>().GetNode().IsActiveSelf());

    std::string received;
    view.OnJsValueReceived.Subscribe(view, [&](const std::string& text) { received = text; });
    view.SetHtml("<title>Jam</title>");
    QuillInAppBrowser::instance().ExecuteJS("sendToApp('voted')");
    // Moved after the page was set, so the subview has to follow the rectangle. It then spans 160
    // to 160 + 400 = 560 across and still 50 to 350 upwards.
    view.GetRect().SetAnchoredX(160);
    test::StepFrames(3);
    EXPECT_EQ(Heading(), "Jam");
    EXPECT_EQ(received, "voted");
    const engine::Rect covered = ui::ScreenRectOf(*Shown("Sheet")->Get<ui::RectTransform>());
    EXPECT_EQ(covered.Min(), engine::Vec2(160, 50));
    EXPECT_EQ(covered.Max(), engine::Vec2(560, 350));

    // Hiding the widget must hide the subview at once; no frame is stepped in between.
    view.GetNode().SetActive(false);
    EXPECT_FALSE(Shown("BrowserSubview"));
}

// Tag names match in either case, and the contents of styles, scripts and comments vanish even
// where they contain angle brackets. Line breaks and runs of spaces shrink to one space. Entities
// are decoded once, so "&amp;lt;" becomes "&lt;" and not "<". The unfinished tag at the end is
// dropped without losing the text before it.
TEST(WebPage, KeepsOnlyTheTitleAndTheText) {
    const auto page = standins::WebPage::FromHtml(
        "<head><TITLE>A &amp; B</TITLE><style>p > a {}</style></head><!-- a > b --><h1 id='x'>Hi</h1>"
        "<p>One\n  <b>two</b> &amp;lt;<script>if (a < b) {}</script></p>tail <broken");
    EXPECT_EQ(page.title, "A & B");
    const std::vector<standins::WebPage::Block> blocks = {{"Hi", true}, {"One two &lt;"}, {"tail"}};
    EXPECT_EQ(page.blocks, blocks);
}

} // namespace
} // namespace quillora
