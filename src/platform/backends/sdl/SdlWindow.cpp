/*
 * Opens an SDL window with an OpenGL ES 3 context and feeds its events to the engine and the input
 * module. Open gives a window, or null with a reason. Pump drains the event queue and reports
 * quit, resize and exposure in its result, while pause and context changes go to the engine
 * directly. Pointer positions reach the input module in drawable pixels with y growing upwards.
 */
#include "platform/backends/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace platform::sdl {

namespace {

// Letters, digits and keypad 1 to 9 are mapped by distance from the first of their range, so the
// matching KeyCode values have to be consecutive: SDLK_c is 2 past SDLK_a and becomes KeyCode::A +
// 2. SDL places keypad 0 after keypad 9, so it gets its own case. Other keys give no value.
std::optional<KeyCode> KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        default:
            return std::nullopt;
    }
}

// A desktop session names its display; without one SDL would probe every driver noisily.
bool NoDesktopDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    return !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
           !std::getenv("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// SDL can start with a driver that shows nothing, for example when the environment names it; Open
// refuses that unless an off-screen window was asked for.
bool IsHeadlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!options.offscreen && NoDesktopDisplay()) {
        error = "no display";
        return nullptr;
    }
    // The hint is read when the video subsystem starts, so it has to be set first.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (!options.offscreen && IsHeadlessDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display";
        return nullptr;
    }
    // SDL's video and the GL driver stay loaded for the rest of the process: unloading the
    // driver with the last window would make every later window (tests open several) load it
    // again, and hide what the driver keeps from the leak checker.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // SDL applies these attributes at window and context creation, so they come before the loop
    // below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A function-level static runs its initialiser once per process, so repeated calls to Open add
    // no further load of the library.
    static const bool driverPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverPinned;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    // Smooth edges on screen where the driver offers them; plain pixels otherwise. Off screen
    // the software driver does not free multisampled surfaces, so pictures stay plain there.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // On screen the attempts are 4 samples, then 0. The sample count is part of the window's pixel
    // format, so a failed context means a new window as well. An error text from the first attempt
    // remains when the second succeeds: the returned pointer tells success, not the string.
    for (const int samples : {options.offscreen ? 0 : 4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        context = SDL_GL_CreateContext(window);
        if (context) break;
        error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!context) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The frame loop caps the rate itself.
    SDL_GL_SetSwapInterval(0);
    std::unique_ptr<Window> made(new Window(window, context));
    if (options.offscreen)
        made->finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return made;
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {
    // Fills the sizes at once, so that Pump can scale pointer positions before any resize event.
    RefreshSize();
}

Window::~Window() {
    // The context goes before the window it was made for. The video subsystem is left running, as
    // Open intends.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
    // Pump divides by the point size; falling back to a known pixel size gives a scale of 1 in
    // place of a division by zero.
    if (pointWidth_ <= 0 || pointHeight_ <= 0) {
        pointWidth_ = pixelWidth_;
        pointHeight_ = pixelHeight_;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    // A hidden window's swap shows nothing and the driver keeps each frame's work (and the
    // memory it holds) queued: off screen, every frame is finished.
    if (finish_) finish_();
}

bool Window::ShowError(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

uint64_t Window::Ticks() {
    return SDL_GetTicks64();
}

void Window::Sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

void Window::SetPaused(Engine& engine, bool paused) {
    // Minimising can bring a focus loss as well; the engine hears of a change of state, not of
    // each event.
    if (paused_ == paused) return;
    paused_ = paused;
    engine.SetApplicationPaused(paused);
}

// SDL reports a GL context it made anew in place of a lost one (a phone's system may drop it
// while the app is in the background) with the reset of a render device.
void Window::ResetContext(Engine& engine) {
    // If SDL has made another context current, the stored one is deleted and replaced, so that the
    // destructor later deletes the live one.
    if (SDL_GLContext current = SDL_GL_GetCurrentContext(); current && current != context_) {
        SDL_GL_DeleteContext(context_);
        context_ = current;
    }
    // Both calls are made even when the context handle is unchanged; the loss has to come before
    // the restore.
    engine.LoseGraphicsContext();
    engine.RestoreGraphicsContext();
}

PumpResult Window::Pump(Engine& engine, InputModule& input) {
    PumpResult result;
    // Converts window points (y down) to drawable pixels (y up). With 800 by 600 points on 1600 by
    // 1200 pixels, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    const auto pixel = [this](float x, float y) {
        const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth_);
        const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight_);
        return Vector2(x * sx, static_cast<float>(pixelHeight_) - y * sy);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                result.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(engine, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(engine, false);
                break;
            case SDL_RENDER_DEVICE_RESET:
                ResetContext(engine);
                result.exposed = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(engine, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(engine, false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Refreshed at once, since later pointer events in the same loop are
                        // scaled with these sizes.
                        RefreshSize();
                        result.resized = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        result.exposed = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; their mouse copies are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    const Vector2 p =
                        pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    input.PointerDown(p.x, p.y);
                } else {
                    const Vector2 p =
                        pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    input.PointerUp(p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                {
                    const Vector2 p =
                        pixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    input.PointerMove(p.x, p.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so they are turned into
                // points first: 0.5 across 800 points is 400.
                const Vector2 p = pixel(e.tfinger.x * static_cast<float>(pointWidth_),
                                        e.tfinger.y * static_cast<float>(pointHeight_));
                // fingerDown_ pairs the calls: a down during an open press is dropped, and so are
                // moves or ups without one.
                if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                    fingerDown_ = true;
                    input.PointerDown(p.x, p.y);
                } else if (e.type == SDL_FINGERMOTION && fingerDown_) {
                    input.PointerMove(p.x, p.y);
                } else if (e.type == SDL_FINGERUP && fingerDown_) {
                    fingerDown_ = false;
                    input.PointerUp(p.x, p.y);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Holding a key makes the system send repeated downs; the input module gets the
                // first one.
                if (e.key.repeat) break;
                if (const auto key = KeyFor(e.key.keysym.sym)) {
                    if (e.type == SDL_KEYDOWN) {
                        input.KeyDown(*key);
                    } else {
                        input.KeyUp(*key);
                    }
                }
                break;
            default:
                break;
        }
    }
    const int cursor = input.CursorVisible() ? SDL_ENABLE : SDL_DISABLE;
    // SDL_QUERY returns the current state without changing it, so the cursor is switched just when
    // the state differs.
    if (SDL_ShowCursor(SDL_QUERY) != cursor) SDL_ShowCursor(cursor);
    return result;
}

}  // namespace platform::sdl
