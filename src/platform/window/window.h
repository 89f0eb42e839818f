#pragma once

#include <memory>
#include <stdexcept>
#include <string>

/// Why the game cannot open its window: one line a player can act on.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Fareloop";
    /// In pixels of the picture.
    int width = 540;
    int height = 960;
};

/// The game's window with its OpenGL ES 3 context, current on this thread for the window's life. It turns the
/// device's events into the engine's: the mouse is the finger, Escape the back key, losing focus a pause, closing the
/// window (and SIGINT or SIGTERM) a request to quit.
class Window {
public:
    /// Throws `WindowError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options = {});
    Window(const Window&) = delete;
    ~Window();

    /// Delivers what happened since the last call to the engine, which must exist.
    void PumpEvents();
    /// Shows what was drawn.
    void Present();

    bool IsMinimised() const { return _minimised; }
    /// Drawn without a screen (SDL's offscreen driver): pictures exist only for shots.
    bool IsOffscreen() const { return _offscreen; }
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }

private:
    struct Device;

    void UpdateSize();

    std::unique_ptr<Device> _device;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    bool _minimised = false;
    bool _offscreen = false;
};
