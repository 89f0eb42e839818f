#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/engine.h"

struct Window::Device {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The video subsystem and the GL driver stay for the rest of the run (see `HoldGlDriver`).
    ~Device() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {

/// Loads the GL driver once for the whole run. SDL would unload it with the last window; that gains nothing at the end
/// of a run, and the driver's own allocations, left behind in a module that is gone, would look like the program's
/// leaks to a leak checker.
void HoldGlDriver() {
    static const bool held = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
}

void AskForContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The game draws into the device's own multisampled picture and copies each frame here, the UI over it: the
    // window's picture needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

}  // namespace

Window::Window(const WindowOptions& options) : _device(std::make_unique<Device>()) {
    // Without a display SDL would quietly fall back to drawing offscreen; that must be asked for by name.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    bool wantsOffscreen = requested && std::string_view(requested) == "offscreen";
    auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!requested && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        throw WindowError(
            "No display to open the game's window on: DISPLAY is not set "
            "(SDL_VIDEODRIVER=offscreen draws without one)");
    // The program handles SIGINT and SIGTERM itself, also when it was started with them ignored.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(fmt::format("No display to open the game's window on ({})", SDL_GetError()));
    const char* driver = SDL_GetCurrentVideoDriver();
    _offscreen = driver && std::string_view(driver) == "offscreen";
    if ((_offscreen && !wantsOffscreen) || (driver && std::string_view(driver) == "dummy"))
        throw WindowError("No display to open the game's window on (SDL_VIDEODRIVER=offscreen draws without one)");
    HoldGlDriver();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The window's own picture has no samples: the renderer draws the world into multisampled samples of its own and
    // paints the UI over their resolved picture, which samples on the window would only make dearer.
    std::string windowError, contextError;
    AskForContext();
    _device->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!_device->window) {
        windowError = SDL_GetError();
    } else if (_device->context = SDL_GL_CreateContext(_device->window); !_device->context) {
        contextError = SDL_GetError();
        SDL_DestroyWindow(_device->window);
        _device->window = nullptr;
    }
    if (!_device->window && !contextError.empty())
        throw WindowError(fmt::format("This display offers no OpenGL ES 3 ({})", contextError));
    if (!_device->window) throw WindowError(fmt::format("Cannot open a window on this display ({})", windowError));
    SDL_GL_MakeCurrent(_device->window, _device->context);
    // The loop paces itself; a swap that waits for the display would only add to that.
    SDL_GL_SetSwapInterval(0);
    UpdateSize();
}

Window::~Window() = default;

void Window::UpdateSize() {
    SDL_GL_GetDrawableSize(_device->window, &_pixelWidth, &_pixelHeight);
    if (_pixelWidth > 0 && _pixelHeight > 0) Screen::Resize(_pixelWidth, _pixelHeight);
}

void Window::PumpEvents() {
    Engine& engine = Engine::Current();
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(_device->window, &windowWidth, &windowHeight);
    // Mouse positions come in window points from the top left; the finger is in pixels from the bottom left.
    auto finger = [&](int x, int y) {
        float scaleX = float(_pixelWidth) / float(std::max(1, windowWidth));
        float scaleY = float(_pixelHeight) / float(std::max(1, windowHeight));
        return Vec2((float(x) + 0.5f) * scaleX, float(_pixelHeight) - (float(y) + 0.5f) * scaleY);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) Input::ReportPress(finger(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK) Input::ReportMove(finger(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::ReportRelease();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::ReportBack();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::Reset();
                        engine.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetPaused(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        _minimised = false;
                        UpdateSize();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                    case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
                }
                break;
        }
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_device->window);
}
