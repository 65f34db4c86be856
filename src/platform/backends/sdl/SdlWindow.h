#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {
class Engine;
class InputModule;
}  // namespace platform

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Forge & Slice";
    int width = 540;
    int height = 960;
    // Rendered off screen through SDL's offscreen driver: no display needed, nothing shown.
    bool offscreen = false;
};

// What the window's events asked for since the last pump.
struct PumpResult {
    bool quit = false;
    bool resized = false;
    bool exposed = false;  // the window's pixels were lost and must be drawn again
};

// The game's window with its OpenGL ES 3 context. Pointer, keys and the application's
// foreground state are fed to the engine by Pump.
class Window {
  public:
    // Null with `error` set when there is no display (and not offscreen) or no GL ES 3 context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    void Present();

    // Feeds the input module (pixels, origin bottom left), pauses the engine's application on
    // minimise, focus loss or background and resumes it on return. When SDL had to make a new GL
    // context (a phone back from the background), the window keeps the new one and the engine
    // rebuilds its graphics on it.
    PumpResult Pump(Engine& engine, InputModule& input);

    // A message box in front of everything; false where no display can show it.
    static bool ShowError(const std::string& title, const std::string& message);

    // Milliseconds since SDL started, and a sleep.
    static uint64_t Ticks();
    static void Sleep(uint32_t milliseconds);

  private:
    Window(SDL_Window* window, void* context);
    void RefreshSize();
    void SetPaused(Engine& engine, bool paused);
    void ResetContext(Engine& engine);

    SDL_Window* window_;
    void* context_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    int pointWidth_ = 0;
    int pointHeight_ = 0;
    bool paused_ = false;
    bool fingerDown_ = false;
    void (*finish_)() = nullptr;  // off screen: the driver's glFinish
};

}  // namespace platform::sdl
