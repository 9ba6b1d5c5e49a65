#pragma once

#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "tests/play/hub/pombles_fixture.hpp"
#include "tools/drive/scene_query.hpp"

namespace lumbrook::hub {

/// The whole app, with a save that each scenario lays out before it enters a hub area.
class HubUIFixture : public PomblesFixture {
protected:
    explicit HubUIFixture(engine::Vec2i screen = {1280, 720}) : PomblesFixture(screen) {
        _app.Until("PlayButton");
        _app.Wait(1.5F);
    }

    static bool IsSaved(HubTutorials tutorial, TutorialExecutionType type = TutorialExecutionType::Normal) {
        return Lessons().IsCompletedHubTutorials(tutorial, type);
    }

    /// Of a capsule in the current area's shop.
    static int PriceOf(PombleType kind) {
        return CharactersData::Of(PlayerData().CurrentArea()).CharactersMap().at(kind).Price();
    }

    /// From the title screen into the current area.
    void Play() {
        _app.Tap("PlayButton");
        _app.Until("ClawButton");
        _app.Wait(2);
    }

    void Press(drive::Target target) {
        _app.Tap(target);
        _app.Wait(0.6F);
    }

    /// For taps on what lies beside the screen.
    void PanTo(const engine::Node& node) {
        The<CameraMove>().MoveCameraToX(node.Position().x);
        _app.Wait(2);
    }

    static bool IsShown(std::string_view name) { return drive::FindNode(name) != nullptr; }
};

} // namespace lumbrook::hub
