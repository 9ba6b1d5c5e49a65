#include "maker/base/deep_links/deep_linking_manager.hpp"

#include "engine/platform/application.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

ENGINE_ENUM(Room, Hall, Attic);

struct Doors final : engine::Component, IDeepLinkController {
    std::string opened;

    std::string_view TypeName() const override { return "Doors"; }
    DLControllerAttribute Attribute() const override { return {"app", "go"}; }
    std::vector<DLRouteAttribute> Routes() override {
        const auto open = [this](const DeepLinkArguments& given) {
            opened = fmt::format("{} {} {}", given.Get<Room>("room"), given.Get<int>("floor"),
                                 fmt::join(given.Get<std::vector<std::string>>("with"), "+"));
        };
        return {{"Open/", open}, {"Open", [this](const auto&) { opened = "second"; }}, {"Locked", open}};
    }
};

TEST(DeepLinkingManager, RoutesEnabledLinksToLivingControllers) {
    Doors& doors = test::AddNode().Add<Doors>();
    const DeepLinkConfigObject config{
        .platform_deep_link_data = {{true, "android", {{true, "app", "go", "/Open/"}, {false, "app", "go", "Locked"}}},
                                    {true, "ios", {{true, "app", "go", "Locked"}}}}};
    auto& manager = test::AddNode().Add<DeepLinkingManager>(
        DeepLinkingManager::Definition{config, {doors, doors}, "app://go/Open?floor=1"});
    EXPECT_EQ(doors.opened, "Hall 1 ");
    EXPECT_TRUE(SDKDebug::TakeLogs().at(0).message.ends_with("'Doors' already registered"));

    const std::pair<const char*, const char*> cases[] = {
        {"APP://go/Open/?room=Attic&floor=2&with=a%20b;c#top", "Attic 2 a b+c"},
        {"app://go/Open?room=1&floor=x&with=", "Attic 0 "},
        {"app://go/Open?floor=1&floor=2", ""},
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
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_TRUE(engine::Contains(logs[0].message, "parameter floor cannot be converted to int"));

    // A link that reaches the running app is handled in the next frame.
    engine::Application::OpenLink("app://go/Open?room=Attic");
    EXPECT_EQ(doors.opened, "");
    test::StepFrames();
    EXPECT_EQ(doors.opened, "Attic 0 ");

    doors.opened.clear();
    doors.GetNode().Destroy();
    manager.OnDeepLinkActivated("app://go/Open");
    EXPECT_EQ(doors.opened, "");
}

} // namespace
} // namespace quillora
