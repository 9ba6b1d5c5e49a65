/*
 * Builds the one node that carries the game-wide services, the notice and the loading screen from
 * scene to scene. SingletonManager makes that node persistent, and if another carrier is built
 * later, it removes the newcomer.
 */
#include "game/foundation/intro/singleton_manager.hpp"

#include "game/foundation/cheats/debug_command_controller.hpp"
#include "game/foundation/loading/loading_screen_layout.hpp"
#include "game/foundation/shared/input_helper.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/volume_settings_handler.hpp"
#include "game/foundation/tracking/playtime_tracker.hpp"
#include "game/foundation/ui/global_message.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/foundation/utils/drag_threshold.hpp"

namespace lumbrook {
namespace {

using namespace engine;

// Empty until the first manager's OnCreate. With constinit, a starting value that needed code to
// run at start-up would not compile.
constinit Ref<SingletonManager> instance;

void BuildGlobalMessage(Node& carrier) {
    // One below the loading screen, which therefore covers a notice that is still showing.
    ui::Canvas& canvas = ui::AddCanvas(
        carrier, {.name = "GlobalMessage", .order = LOADING_SCREEN_ORDER - 1, .reference = REFERENCE_RESOLUTION});
    ui::Image& fade = kit::AddTransparentFade(canvas);
    ui::Image& panel =
        ui::AddImage(canvas, {.name = "Notice", .sprite = "ui/panel", .size = {1280, 340}, .blocksTouches = false});
    kit::AddPicture(panel, "ui/icon_video", {-450, 16}, 170);
    canvas.GetNode().Add<GlobalMessage>(
        fade, kit::AddLabel(panel, {.position = {90, 12}, .size = {860, 160}, .fontSize = 96}));
}

} // namespace

// The first manager wins. A later one destroys its whole node, with the services added beside it,
// and must return before it overwrites the instance or makes itself persistent.
void SingletonManager::OnCreate() {
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().MakePersistent();
}

// Everything hangs on a single node, so one MakePersistent keeps it all, and one Destroy clears a
// duplicate completely.
void BuildPersistentCarrier(Node& root) {
    Node& carrier = root.AddChild("Singletons");
    carrier.Add<SingletonManager>();
    carrier.Add<SoundManager>();
    carrier.Add<VolumeSettingsHandler>();
    carrier.Add<InputHelper>();
    carrier.Add<DragThreshold>();
    carrier.Add<PlaytimeTracker>();
    carrier.Add<DebugCommandController>();
    BuildGlobalMessage(carrier);
    BuildLoadingScreen(carrier);
}

} // namespace lumbrook
