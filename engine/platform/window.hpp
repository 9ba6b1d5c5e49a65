#pragma once

#include <string>

#include "engine/core/math.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Image;

struct WindowDef {
    std::string title;
    int width = 1280;
    int height = 720;
    /// A surface with no display behind it, for tools and tests.
    bool offscreen = false;
};

/// The one window, with its OpenGL ES 3 context. The mouse is a finger in it.
class Window {
public:
    /// Throws, with a line fit for the user, if there is no display or no such context.
    explicit Window(const WindowDef& def);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Image& icon);
    /// Draws the scene into the back buffer, where `Graphics` can read it.
    void Draw();
    /// Steps, draws and paces the started application until it quits.
    void RunMainLoop();

private:
    Vec2i PixelSize() const;
    /// From shares of the window's size, measured from its top left.
    static Vec2 ToScreen(float x, float y);
    void Close();
    void PumpEvents();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace engine
