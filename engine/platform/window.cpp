/*
 * Opens the window through SDL, turns its events into calls on `Input` and `Application`, and
 * paces the frames. The constructor either leaves both a window and a context or throws.
 * `RunMainLoop` then goes round until the application quits: `PumpEvents` passes the queued events
 * to `Handle`, the application is stepped with a callback that draws and swaps, and the loop
 * sleeps until the next frame is due. Mouse and touch positions both go through `ToScreen`, so
 * they share one coordinate system.
 */
#include "engine/platform/window.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/graphics.hpp"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// No real finger has this id.
constexpr long MOUSE = -1;
constexpr Vec2i SMALLEST_WINDOW{480, 360};
constexpr int BACKGROUND_POLL_MS = 250;
/// A frame this close to the nominal length counts as exactly that, so that motion does not jitter with the timer.
constexpr double JITTER = 0.002;

constexpr std::pair<SDL_Keycode, Key> EDITING_KEYS[] = {{SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
                                                        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                        {SDLK_ESCAPE, Key::Escape},       {SDLK_TAB, Key::Tab}};

/// Where there is no display, SDL falls back on a driver that shows nothing.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// SDL repeats the event while a key is held, and repeats are not filtered out, so holding
// Backspace goes on deleting.
void HandleKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        Input::FeedKey(Key::Paste);
    }
    for (const auto& [code, key] : EDITING_KEYS) {
        if (code == pressed.sym) {
            Input::FeedKey(key);
        }
    }
}

void HandleWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetInBackground(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: Application::SetInBackground(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::FocusChanged().Raise(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A button let go while another window has the focus may never be reported here, so
        // touches are dropped before the listeners hear of the change.
        Input::CancelAll();
        Application::FocusChanged().Raise(false);
        break;
    default: break;
    }
}

void FollowTextFocus() {
    if (Input::WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

} // namespace

Window::Window(const WindowDef& def) {
    if (def.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report each touch a second time as a mouse event, and one tap would feed
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The order matters: until video has started the driver's name is null, which `ShowsNothing`
    // cannot take. A driver that shows nothing is accepted only if it was asked for, by the hint
    // above or by the environment variable that `SDL_GetHint` also reads.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (ShowsNothing() && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    _window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // Copied before `Close`, whose SDL calls may replace the message. `Close` is called by
        // hand because no destructor runs for an object whose constructor throws.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("A window with OpenGL ES 3 could not be opened: " + reason);
    }
    if (!def.offscreen) {
        SDL_SetWindowMinimumSize(_window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
        SDL_GL_SetSwapInterval(1);
        float dpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0) {
            Screen::SetDisplayDpi(dpi);
        }
    }
    Screen::FitToWindow(PixelSize().x, PixelSize().y);
}

Window::~Window() {
    Graphics::Shutdown();
    Close();
}

void Window::SetIcon(const Image& icon) {
    void* pixels = const_cast<std::uint8_t*>(icon.pixels.data());
    // The surface borrows the icon's pixels, four bytes each in rows without gaps. SDL keeps its
    // own copy for the window, so the surface can go at once, and freeing it leaves the pixels
    // alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Draw() {
    Graphics::Draw(PixelSize().x, PixelSize().y);
}

void Window::RunMainLoop() {
    const std::function<void()> present = [this] {
        Draw();
        SDL_GL_SwapWindow(_window);
    };
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!Application::IsQuitting()) {
        const int rate = Application::TargetFrameRate();
        const std::chrono::duration<double> frameTime(rate > 0 ? 1.0 / rate : Application::FRAME_TIME);
        PumpEvents();
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - std::exchange(previous, now)).count();
        // At 60 frames a second, 0.0175 s is within 0.002 of 0.0167 and is passed on as 0.0167,
        // while 0.025 s is passed on as measured.
        Application::Step(std::abs(elapsed - frameTime.count()) < JITTER ? frameTime.count() : elapsed, present);
        // A late frame moves the schedule instead of being caught up: if the next was due at 117
        // ms and it is already 130, `due` becomes 130, the sleep returns at once, and the one
        // after is due at 147.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(frameTime), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(float x, float y) {
    // SDL measures from the top and the screen from the bottom, so a share of 0.25 down becomes
    // 0.75 up.
    return Vec2(x, 1 - y) * Screen::Size();
}

void Window::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_Quit();
}

void Window::PumpEvents() {
    SDL_Event event;
    if (Application::IsInBackground()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(BACKGROUND_POLL_MS));
    }
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
    // Asked anew each frame, after the events, so a resize needs no case in `HandleWindowChange`.
    Screen::FitToWindow(PixelSize().x, PixelSize().y);
    FollowTextFocus();
}

void Window::Handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN: Input::FeedDown(finger.fingerId, ToScreen(finger.x, finger.y)); break;
    case SDL_FINGERMOTION: Input::FeedMove(finger.fingerId, ToScreen(finger.x, finger.y)); break;
    case SDL_FINGERUP: Input::FeedUp(finger.fingerId, ToScreen(finger.x, finger.y)); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
    default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) const {
    Vec2i size;
    // Mouse positions come in window units, which on a high-density display are not the pixels of
    // `PixelSize`; dividing by that would put the pointer in the wrong place.
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const auto at = [size](int x, int y) {
        const Vec2 share = Vec2(x, y) / Vec2(size);
        return ToScreen(share.x, share.y);
    };
    if (event.type == SDL_MOUSEMOTION) {
        Input::FeedMove(MOUSE, at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        (event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedDown : Input::FeedUp)(MOUSE,
                                                                              at(event.button.x, event.button.y));
    }
}

} // namespace engine
