/*
 * Runs the game from process start to exit. The link in the first argument goes into the program,
 * a lock file settles whether this copy may run, and then come the window, the sound device and
 * the application, in that order. Whatever is thrown as a std::exception on the way ends as one
 * line on stderr and exit code 1.
 */
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include "app/program.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/heap.hpp"
#include "engine/platform/link_channel.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/file_lock.hpp"

int main(int argc, char** argv) {
    try {
        engine::PrepareHeap();
        const std::string link = argc > 1 ? argv[1] : "";
        engine::Program program = app::MakeProgram(link);
        // Of two copies, the one that quits last would write its stale save over the other's progress.
        const engine::FileLock running(engine::paths::Data("running.lock"));
        const std::string links = engine::paths::Data("links.socket");
        if (running.IsRefused()) {
            // A link that opens the game while it runs goes to the copy that runs.
            if (!link.empty() && engine::LinkChannel::Send(links, link)) {
                return 0;
            }
            throw std::runtime_error("The game is already running.");
        }
        // Declared after the lock, so on the way out the channel closes before the lock is
        // released.
        const engine::LinkChannel linkChannel(links);
        engine::Window window({.title = app::TITLE});
        if (const engine::Sprite icon = "icon/app") {
            window.SetIcon(icon.GetTexture()->ReadBaked());
        }
        // The result is ignored because the game runs silently without a device.
        engine::Audio::OpenDevice();
        engine::Random::Seed(std::random_device{}());
        engine::Application::Start(std::move(program));
        window.RunMainLoop();
        engine::Application::Shutdown();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pombles: %s\n", failure.what());
        return 1;
    }
}
