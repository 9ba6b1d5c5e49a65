/*
 * Follows deep links from their text to a controller's method. The manager gets a configuration, a
 * list of controllers and the link the app was started with, matches each link's scheme, host and
 * route against the enabled entries, and hands the parsed arguments to the handler. Doors writes
 * down what reached it, so an empty string means that no handler ran. Problems go to the SDKDebug
 * log; TakeLogs empties it, so each stage counts only its own lines.
 */
#include "maker/base/deep_links/deep_linking_manager.hpp"

#include "engine/platform/application.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

// Hall comes first and is what a link without a room gives. A link may name a room or give its
// number: both "Attic" and "1" lead to Attic.
ENGINE_ENUM(Room, Hall, Attic);

/// Names no links of its own.
struct Stray final : engine::Component, IDeepLinkController {
    std::string_view TypeName() const override { return "Stray"; }
    std::vector<std::pair<DLRouteAttribute, DLRouteMethod>> Routes() override { return {}; }
};

struct Doors final : engine::Component, IDeepLinkController {
    std::string opened;

    std::string_view TypeName() const override { return "Doors"; }
    std::optional<DLControllerAttribute> Attribute() const override { return DLControllerAttribute{"app", "go"}; }
    std::vector<std::pair<DLRouteAttribute, DLRouteMethod>> Routes() override {
        const auto open = [this](const DeepLinkArguments& given) {
            opened = fmt::format("{} {} {}", given.Get<Room>("room"), given.Get<int>("floor"),
                                 fmt::join(given.Get<std::vector<std::string>>("with"), "+"));
        };
        // "Open/" and "Open" are the same route once the slash is ignored, and the first one wins:
        // "second" never turns up in the expected results.
        return {{{"Open/"}, open}, {{"Open"}, [this](const auto&) { opened = "second"; }}, {{"Locked"}, open}};
    }
};

TEST(DeepLinkingManager, RoutesEnabledLinksToLivingControllers) {
    Doors& doors = test::AddNode().Add<Doors>();
    // "Locked" is switched off for Android and on only for iOS, so on Android it must not open.
    const DeepLinkConfigObject config{
        .platform_deep_link_data = {{true, "android", {{true, "app", "go", "/Open/"}, {false, "app", "go", "Locked"}}},
                                    {true, "ios", {{true, "app", "go", "Locked"}}}}};
    Stray& stray = test::AddNode().Add<Stray>();
    // Doors is listed twice to bring about the "already registered" message. The start link is
    // handled during construction, before any frame is stepped.
    auto& manager = test::AddNode().Add<DeepLinkingManager>(
        DeepLinkingManager::Definition{config, {doors, doors, stray}, "app://go/Open?floor=1"});
    EXPECT_EQ(doors.opened, "Hall 1 ");
    const std::vector<SDKLog> registered = SDKDebug::TakeLogs();
    ASSERT_EQ(registered.size(), 2U);
    EXPECT_TRUE(registered[0].message.ends_with("'Doors' already registered"));
    EXPECT_EQ(registered[1].message, "[DeepLinking] Error! Cannot register controller. Class 'Stray' is missing "
                                     "DLControllerAttribute");
    EXPECT_EQ(manager.deep_link_controller_instances.size(), 2U) << "the stray one stays registered";

    // The first row shows it all: the scheme's case and the closing slash do not matter, %20
    // becomes a space, ";" separates list items and the part after "#" is dropped. In the second,
    // "x" is no number, so floor falls back to 0. A repeated parameter makes the whole link fail,
    // and routes, unlike schemes, are compared with their case.
    const std::pair<const char*, const char*> cases[] = {
        {"APP://go/Open/?room=Attic&floor=2&with=a%20b;c#top", "Attic 2 a b+c"},
        {"app://go/Open?room=1&floor=x&with=", "Attic 0 "},
        {"app://go/Open?floor=1&floor=2", ""},
        // A value ends at the next "?" as well.
        {"app://go/Open?room=Attic?floor=2", "Attic 2 "},
        {"app://go/open", ""},
        {"app://go/Locked", ""},
        {"app://stay/Open", ""},
        {"not a link", ""},
    };
    for (const auto& [link, expected] : cases) {
        doors.opened.clear();
        manager.OnDeepLinkActivated(link);
        EXPECT_EQ(doors.opened, expected) << link;
    }
    const std::vector<SDKLog> logs = SDKDebug::TakeLogs();
    // Only the floor that is not a number leaves a line; links that match nothing are passed over
    // silently.
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_TRUE(engine::Contains(logs[0].message, "parameter floor cannot be converted to int"));

    // A link that reaches the running app is handled in the next frame.
    engine::Application::OpenLink("app://go/Open?room=Attic");
    EXPECT_EQ(doors.opened, "");
    test::StepFrames();
    EXPECT_EQ(doors.opened, "Attic 0 ");

    doors.opened.clear();
    // From here on the manager must not call the controller any more, even though no frame has
    // passed since its node was destroyed.
    doors.GetNode().Destroy();
    manager.OnDeepLinkActivated("app://go/Open");
    EXPECT_EQ(doors.opened, "");
}

} // namespace
} // namespace quillora
