#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class InputModule;
}  // namespace platform

namespace platform::web {

// The page's canvas (#canvas) with its WebGL 2 context, which the OpenGL ES 3 device draws into.
// Mouse and touch (the first finger down, as on a phone) and keys feed the input module; the
// page hidden pauses the engine's application and shown again resumes it. A lost WebGL context
// is asked back and the engine's graphics wait for it; restored, they are built again on it.
class Page {
  public:
    // Null with `error` set when the browser gives no WebGL 2 context.
    static std::unique_ptr<Page> Open(std::string& error);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The drawing buffer: the canvas's size on the page times the device pixel ratio.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Follows the page's size and pixel ratio; true when the drawing buffer changed.
    bool RefreshSize();

    // From now on the page's events go to this engine and input module.
    void Connect(Engine& engine, InputModule& input);

    // Runs `frame` on the display's refresh, at most `targetFps()` times a second, with the
    // seconds since the previous frame; returns at once, the page keeps calling. The page keeps
    // the last frames' durations in Module.fsFrameMs.
    static void RunFrames(std::function<int()> targetFps, std::function<void(double)> frame);
    // What `Module.fsDump()` in the page's console (or a test) runs.
    static void OnDump(std::function<void()> dump);
    // The notice the canvas shows along its top, also as Module.fsNotice for the page's checks.
    static void ShowNotice(const std::string& text);

  private:
    explicit Page(int context);
    // A point on the canvas (CSS pixels from the top left) in the input's pixels.
    Vector2 Pixels(double x, double y) const;
    void SetHidden(bool hidden);
    void SetContextLost(bool lost);

    friend struct PageEvents;

    int context_;
    Engine* engine_ = nullptr;
    InputModule* input_ = nullptr;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    double cssWidth_ = 1.0;
    double cssHeight_ = 1.0;
    long finger_ = -1;  // the touch that steers, -1 while no finger is down
    bool mouseDown_ = false;
};

}  // namespace platform::web
