/*
 * Checks the web page of the jam: the address it opens and when it gives way to popups. Each page
 * is a web view that fills a canvas, driven by a controller on a separate node.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/club/accounts/popups/notice_popups.hpp"
#include "maker/club/config/club_settings.hpp"
#include "maker/club/links/quill_jam_native_controller.hpp"
#include "maker/club/screens/loading_popup.hpp"
#include "maker/club/style/club_kit.hpp"
#include "tests/support/logs.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using test::StepSeconds;

// The controller sits on a sibling of the web view and not on the view's own node, so hiding the
// view doesn't deactivate the controller that has to show it again.
UIWebView& AddJamPage() {
    ui::Canvas& canvas = kit::AddCanvas(test::AddNode(), 0);
    UIWebView& view = ui::AddRect(canvas, {.anchor = ui::Fill}).GetNode().Add<UIWebView>();
    canvas.GetNode().AddChild("Jam").Add<QuillJamNativeController>(view);
    return view;
}

TEST(ClubJamPage, TellsTheCountryWhenTheAppConfigurationIsThere) {
    test::StartBasePackage();
    // Set before the page is added, because the address is built as soon as the controller is
    // added: the log is checked without stepping a frame.
    ClubSettings::Current().jam_url = "https://jam.test/";
    // Until the app's configuration arrives nobody knows the country, as with the embedded one.
    AddJamPage();
    EXPECT_TRUE(test::WasLogged("https://jam.test/android?app_id=94&country=XX&orientation=landscape"));
    // Affects pages added from now on, so a second one is created to see "DE" in place of "XX".
    AppConfig::info.emplace().country = "DE";
    AddJamPage();
    EXPECT_TRUE(test::WasLogged("https://jam.test/android?app_id=94&country=DE&orientation=landscape"));
}

TEST(ClubJamPage, StaysHiddenUntilTheLastPopupOverItCloses) {
    test::StartBasePackage();
    const UIWebView& view = AddJamPage();
    ASSERT_TRUE(view.GetNode().IsActiveSelf());
    // Two popups of different kinds lie over the page. Closing one must not bring it back; it
    // returns when the second has gone too. The half seconds leave time for opening and closing.
    LoadingPopup::Open();
    ChangesSavedPopup::Open();
    StepSeconds(0.5F);
    EXPECT_FALSE(view.GetNode().IsActiveSelf());

    // The page is drawn over the whole panel, so it would cover the popup that is still open.
    engine::Scenes::Root().GetInChildren<ChangesSavedPopup>()->Close();
    StepSeconds(0.5F);
    EXPECT_FALSE(view.GetNode().IsActiveSelf());
    LoadingPopup::Disable();
    StepSeconds(0.5F);
    EXPECT_TRUE(view.GetNode().IsActiveSelf());
}

} // namespace
} // namespace quillora::subscription
