#include <cstdio>
#include <exception>
#include <random>

#include "app/program.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/image.hpp"

int main(int argc, char** argv) {
    try {
        engine::Program program = app::MakeProgram(argc > 1 ? argv[1] : "");
        engine::Window window({.title = app::TITLE});
        if (const auto icon = engine::Image::Load(engine::paths::Content("atlases/icon-0.png"))) {
            window.SetIcon(*icon);
        }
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
