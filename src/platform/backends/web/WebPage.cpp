/*
 * Ties the browser's page to the engine: it opens the WebGL context, turns browser events into
 * input and pause calls, and paces the frames. Open must come first, then Connect, because the
 * event handlers use the engine and input pointers without a check. The browser calls PageEvents
 * with the page as user data, while the frame loop and the dump handler are reached from callbacks
 * without an argument and so live in function statics. Showing the page again or regaining the
 * context resets the loop's clock.
 */
#include "platform/backends/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

// The last 300 frames' durations in milliseconds, for reading a phone's speed off the page.
EM_JS(void, fs_frame_done, (double milliseconds), {
    const times = Module.fsFrameMs || (Module.fsFrameMs = []);
    times.push(milliseconds);
    if (times.length > 300) times.shift();
});

EM_JS(void, fs_show_notice, (const char* text), { Module.fsNotice = UTF8ToString(text); });

namespace platform::web {

namespace {

constexpr const char* kCanvas = "#canvas";
// A frame may come this much early: the display's refresh does not fall exactly on the rate.
constexpr double kEarlyMilliseconds = 4.0;

// Maps the browser's code for a key's place to a KeyCode by counting from the first of each run:
// "KeyC" gives KeyCode::A + 2. This needs the letters, the digits and the keypad digits to stand
// in order without gaps in KeyCode. Other codes give nullopt.
std::optional<KeyCode> KeyFor(const char* code) {
    const std::size_t length = std::strlen(code);
    if (length == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
    if (length == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
    if (length == 7 && std::strncmp(code, "Numpad", 6) == 0 && code[6] >= '0' && code[6] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (code[6] - '0'));
    if (std::strcmp(code, "Space") == 0) return KeyCode::Space;
    if (std::strcmp(code, "Escape") == 0) return KeyCode::Escape;
    if (std::strcmp(code, "Enter") == 0 || std::strcmp(code, "NumpadEnter") == 0)
        return KeyCode::Return;
    return std::nullopt;
}

// last is the start of the previous frame in emscripten_get_now milliseconds; 0 means there is
// none to measure from.
struct FrameLoop {
    std::function<int()> targetFps;
    std::function<void(double)> frame;
    double last = 0.0;
};

FrameLoop& Loop() {
    static FrameLoop loop;
    return loop;
}

std::function<void()>& DumpHandler() {
    static std::function<void()> dump;
    return dump;
}

void RunDueFrame() {
    FrameLoop& loop = Loop();
    const double now = emscripten_get_now();
    const int fps = loop.targetFps();
    // At 30 fps a frame is due after 33.3 - 4 = 29.3 ms, so on a 60 Hz display the call at 16.7 ms
    // returns and the one at 33.3 ms runs. A rate of 0 or less lets every call run.
    if (fps > 0 && now - loop.last < 1000.0 / fps - kEarlyMilliseconds) return;
    // The first frame, and the first after the page was hidden, last one frame's time.
    const double elapsed = loop.last > 0.0 ? (now - loop.last) / 1000.0 : 1.0 / std::max(fps, 1);
    loop.last = now;
    loop.frame(elapsed);
    fs_frame_done(emscripten_get_now() - now);
}

}  // namespace

// The browser's callbacks, which reach the page's private handlers.
struct PageEvents {
    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto* page = static_cast<Page*>(data);
        // Other buttons are left to the browser; a move passes whatever its button field says.
        if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        const Vector2 p = page->Pixels(e->targetX, e->targetY);
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            // Remembered so that a release without a press on the canvas reaches no PointerUp.
            page->mouseDown_ = true;
            page->input_->PointerDown(p.x, p.y);
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && page->mouseDown_) {
            page->mouseDown_ = false;
            page->input_->PointerUp(p.x, p.y);
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            page->input_->PointerMove(p.x, p.y);
        }
        return EM_TRUE;
    }

    // Only the first finger down steers until it lifts; the browser scrolls and zooms nothing.
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto* page = static_cast<Page*>(data);
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            const Vector2 p = page->Pixels(t.targetX, t.targetY);
            // A second finger landing while one steers fails this test and is dropped by the
            // identifier check below.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && page->finger_ < 0) {
                page->finger_ = t.identifier;
                page->input_->PointerDown(p.x, p.y);
            } else if (t.identifier != page->finger_) {
                continue;
            } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                page->input_->PointerMove(p.x, p.y);
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                page->finger_ = -1;
                page->input_->PointerUp(p.x, p.y);
            }
        }
        return EM_TRUE;
    }

    static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* e, void* data) {
        const std::optional<KeyCode> key = KeyFor(e->code);
        // Unconsumed, an unmapped key keeps its meaning in the browser.
        if (!key) return EM_FALSE;
        // A held key's repeats are consumed but not passed on, so one press gives one KeyDown.
        if (e->repeat) return EM_TRUE;
        InputModule& input = *static_cast<Page*>(data)->input_;
        if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
            input.KeyDown(*key);
        } else {
            input.KeyUp(*key);
        }
        return EM_TRUE;
    }

    // A phone's browser takes the graphics away when its GPU is reset or the tab is set
    // aside. Consuming the loss (preventDefault) asks for the context back.
    static EM_BOOL Context(int type, const void*, void* data) {
        static_cast<Page*>(data)->SetContextLost(type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST);
        return EM_TRUE;
    }

    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        static_cast<Page*>(data)->SetHidden(e->hidden);
        return EM_FALSE;
    }
};

std::unique_ptr<Page> Page::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL 2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    auto page = std::unique_ptr<Page>(new Page(static_cast<int>(context)));
    // The pixel sizes start at 0, so this first call always sets the canvas's size.
    page->RefreshSize();
    return page;
}

Page::Page(int context) : context_(context) {}

Page::~Page() {
    // The listeners hold a pointer to this page, so they go before it does.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

bool Page::RefreshSize() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    // Pixels divides by these, so an element without a size counts as 1 by 1.
    cssWidth_ = std::max(width, 1.0);
    cssHeight_ = std::max(height, 1.0);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A canvas 390 CSS pixels wide at a ratio of 3 gets 1170 pixels.
    const int pixelWidth = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    // Setting a canvas's size clears it even when the size is the same, so an unchanged one
    // returns first.
    if (pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_) return false;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    emscripten_set_canvas_element_size(kCanvas, pixelWidth_, pixelHeight_);
    return true;
}

void Page::Connect(Engine& engine, InputModule& input) {
    // Both are borrowed, and are set before the callbacks that use them are registered.
    engine_ = &engine;
    input_ = &input;
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, PageEvents::Mouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, PageEvents::Mouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, PageEvents::Mouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, PageEvents::Touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, PageEvents::Touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, PageEvents::Touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, PageEvents::Touch);
    // Keys are heard on the window, since a canvas gets them only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, PageEvents::Key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, PageEvents::Key);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, PageEvents::Visibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, PageEvents::Context);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, PageEvents::Context);
}

// Scales CSS pixels to drawing-buffer pixels and turns y to count from the bottom: on a 400 by 800
// canvas with an 800 by 1600 buffer, (100, 200) becomes (200, 1200).
Vector2 Page::Pixels(double x, double y) const {
    return Vector2(static_cast<float>(x * pixelWidth_ / cssWidth_),
                   static_cast<float>(pixelHeight_ - y * pixelHeight_ / cssHeight_));
}

void Page::SetHidden(bool hidden) {
    // A repeated event of the same state must not run the pause hooks again.
    if (engine_->ApplicationPaused() == hidden) return;
    engine_->SetApplicationPaused(hidden);
    // The time away is no frame's time.
    Loop().last = 0.0;
}

void Page::SetContextLost(bool lost) {
    if (lost) {
        engine_->LoseGraphicsContext();
        return;
    }
    // The time without graphics is no frame's.
    Loop().last = 0.0;
    // On false the engine still counts its graphics as lost.
    if (!engine_->RestoreGraphicsContext()) {
        std::cerr << "forgeslice: the browser gave the graphics back, but the game cannot draw "
                     "on them; reload the page to play on (your progress is saved)\n";
    }
}

void Page::RunFrames(std::function<int()> targetFps, std::function<void(double)> frame) {
    Loop().targetFps = std::move(targetFps);
    Loop().frame = std::move(frame);
    // A rate of 0 ties the calls to requestAnimationFrame, and EM_FALSE makes this return instead
    // of unwinding the stack; both functions are stored first because RunDueFrame calls them
    // unchecked.
    emscripten_set_main_loop(RunDueFrame, 0, EM_FALSE);
}

void Page::ShowNotice(const std::string& text) {
    fs_show_notice(text.c_str());
}

void Page::OnDump(std::function<void()> dump) {
    DumpHandler() = std::move(dump);
}

}  // namespace platform::web

// KEEPALIVE exports this to JavaScript, which may call it before OnDump has set a handler.
extern "C" EMSCRIPTEN_KEEPALIVE void fs_page_dump() {
    if (platform::web::DumpHandler()) platform::web::DumpHandler()();
}
