/*
 * Drives the subscription screens in a landscape and a portrait window and saves four screenshots
 * of each run. It asserts nothing itself, so the pictures are there to be looked at.
 */
#include "maker/club/feedback/toast_system.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/screens/warning_header_popup.hpp"
#include "tools/drive/driver.hpp"
#include <gtest/gtest.h>
using namespace quillora::subscription;
// The second argument is a prefix for file names, not a folder: "/tmp/lead/l" gives
// "/tmp/lead/l1.png" to "/tmp/lead/l4.png".
void Go(engine::Vec2i s, std::string p) {
    drive::Driver d({.size = s});
    d.Wait(4);
    SubscriptionRoot::Open(ContentTabType::None, SubscriptionButtonPlacement::intro, "x");
    d.Wait(1);
    d.Tap("Music");
    d.Wait(1);
    d.Shot(p + "1.png");
    d.Tap("ProfileButton");
    d.Wait(1);
    d.Tap("Key1");
    d.Tap("Key9");
    d.Wait(.5);
    d.Shot(p + "2.png");
    d.Tap("Close");
    d.Wait(1);
    d.Tap("GamesButton");
    d.Wait(1);
    ToastSystem::Show("Copied to the clipboard");
    d.Wait(.5);
    d.Shot(p + "3.png");
    d.Wait(7);
    WarningHeaderPopup::Open("Your account has been deleted.");
    d.Wait(1);
    d.Shot(p + "4.png");
}
TEST(ZZ, L) {
    Go({1280, 720}, "/tmp/lead/l");
}
TEST(ZZ, P) {
    Go({720, 1280}, "/tmp/lead/p");
}
