#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "game/claw/claws/claw_controller_base.hpp"
#include "game/claw/game_manager.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/foundation/files/binary_file_manager.hpp"
#include "tests/play/navigation.hpp"
#include "tests/play/setup.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

#include <gtest/gtest.h>

namespace lumbrook::claw {

/// Plays the claw machine of a running app by touch.
class ClawHands {
public:
    explicit ClawHands(drive::Driver& app) : _app(app) {}

    /// Saves a level with these things on the floor, each at its x.
    static void Lay(const std::vector<std::pair<std::string, float>>& things,
                    std::vector<SaveableItemData> others = {}) {
        for (const auto& [key, x] : things) {
            others.push_back({.key = key, .position = {x, -3.5f}});
        }
        WriteLevel({others, static_cast<int>(things.size())}, PlayerData().CurrentArea());
    }

    /// As the machine leaves it.
    static void WriteLevel(const ClawSaveableItemsData& level, HubAreaType area) {
        BinaryFileManager().WriteData(level, fmt::format("{}_{}", ClawSaveableItemsData::TYPE_NAME, area));
    }

    void Enter(float energy, HubAreaType area = HubAreaType::Home) {
        PlayerData().SetCurrentArea(area);
        HubData().SetEnergy(energy);
        _app.Load("ClawMinigame");
        _app.Wait(3);
    }

    static ClawController& Claw() { return engine::Scenes::Root().Get<GameManager>()->CurrentClaw(); }
    static ItemsManager& Items() { return *engine::Scenes::Root().GetInChildren<ItemsManager>(); }
    static float Energy() {
        return static_cast<float>(HubData().AccumulatedEnergy()) + HubData().AccumulatedEnergyProgress();
    }

    /// Until the claw is the player's again and no popup is in the way.
    bool BecomesReady() {
        return _app.WaitUntil([] {
            return test::IsShowing("ClawMinigame") && Claw().GetNode().IsActiveInScene() &&
                   !Claw().IsCollectingItems() && !Claw().IsTransitioning() &&
                   !drive::FindNode("ItemPopup/TransparentFade");
        });
    }

    /// Takes the claw there with a finger, and holds still until it has come to rest.
    void MoveTo(float x) {
        _app.Down(*Claw().GetNode().Find("Handle"));
        for (int pull = 0; pull < 4; ++pull) {
            const float screenX = engine::Camera::Main()->WorldToScreen({x, 0, 0}).x;
            _app.Move(engine::Vec2(engine::Clamp(screenX, 10, 1910), 600), 0.3f);
        }
        _app.Wait(1);
        _app.Up();
        _app.Wait(0.3f);
    }

    /// Presses the button, and gives the names of the prizes.
    std::vector<std::string> Grab() {
        std::optional<std::vector<std::string>> names;
        const engine::Lifetime listening;
        Claw().OnItemsRelease.Subscribe(listening, [&](std::span<const CollectedItemData> prizes) {
            names.emplace();
            std::ranges::transform(prizes, std::back_inserter(*names), &CollectedItemData::name);
        });
        _app.Tap("Grab");
        EXPECT_TRUE(_app.WaitUntil([&] { return names.has_value(); }, 5)) << "The grab never ended";
        return names.value_or(std::vector<std::string>());
    }

    static constexpr std::string_view NO_ADS = R"({"stand_ins": {"ad_loads": "Fail"}})";

private:
    drive::Driver& _app;
};

/// The whole app, taken straight to the claw machine.
class ClawGame : public testing::Test, public ClawHands {
protected:
    explicit ClawGame(std::string_view settings = NO_ADS, engine::Vec2i screen = {1280, 720})
        : ClawHands(_app), _app(WithSettings(settings, screen)) {
        test::PressPlay(_app);
        EXPECT_TRUE(Reaches("Home"));
    }

    bool Reaches(std::string_view scene) { return test::Reaches(_app, scene); }

    drive::Driver _app;

private:
    static drive::Options WithSettings(std::string_view settings, engine::Vec2i screen) {
        test::WriteSettings(settings);
        return {.size = screen};
    }
};

} // namespace lumbrook::claw
