#include "app/Play.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "app/SimOutput.h"
#include "content/Scenes.h"
#include "platform/audio/AudioModule.h"
#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/backends/sdl/SdlHaptics.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Locale.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderModule.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/SocialSdk.h"
#include "platform/store/Store.h"
#include "platform/ui/UiModule.h"

namespace app {

namespace {

using platform::Engine;

constexpr int kBadUse = 2;
constexpr double kMaxFrameSeconds = 0.1;
constexpr const char* kPlayUsage =
    "usage: forgeslice play [--window WxH] [--scene N] [--screenshot FILE --at SECONDS [--input "
    "SCRIPT]]";

struct PlayOptions {
    int width = 540;
    int height = 960;
    std::optional<std::string> screenshot;
    std::optional<double> at;
    std::optional<std::string> input;
    // The build number opened first, as sim's --scene.
    int scene = 1;
};

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const auto w = std::from_chars(begin, begin + x, width);
    const auto h = std::from_chars(begin + x + 1, begin + text.size(), height);
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() &&
           h.ptr == begin + text.size() && width >= 64 && height >= 64 && width <= 8192 &&
           height <= 8192;
}

// Fills `error` for an unknown or malformed argument.
PlayOptions ParseOptions(int argc, char** argv, std::string& error) {
    PlayOptions options;
    for (int i = 0; i < argc && error.empty(); ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg != "--window" && arg != "--screenshot" && arg != "--at" && arg != "--input" &&
            arg != "--scene") {
            error = "unknown argument '" + arg + "'";
        } else if (!hasValue) {
            error = arg + " needs a value";
        } else if (const std::string value = argv[++i]; arg == "--window") {
            if (!ParseSize(value, options.width, options.height))
                error = "--window: '" + value + "' is not a size such as 540x960";
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--scene") {
            const auto r =
                std::from_chars(value.data(), value.data() + value.size(), options.scene);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || options.scene < 0)
                error = "--scene: '" + value + "' is not a build number";
        } else if (arg == "--at") {
            double seconds = 0.0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || seconds < 0.0 ||
                seconds > 3600.0) {
                error = "--at: '" + value + "' is not a number of seconds from 0 to 3600";
            }
            options.at = seconds;
        } else {
            options.input = value;
        }
    }
    if (error.empty() && options.screenshot.has_value() != options.at.has_value())
        error = "--screenshot and --at go together";
    if (error.empty() && options.input && !options.screenshot)
        error = "--input is read only with --screenshot";
    return options;
}

// The one place where play's scenes are registered.
void RegisterScenes(Engine& engine) {
    content::RegisterScenes(engine);
}

void ResizeTo(platform::InputModule& input, int width, int height) {
    input.SetScreenSize(width, height);
    platform::RenderModule::Get().SetScreenSize(width, height);
}

int RunWindow(Engine& engine, platform::sdl::Window& window, platform::InputModule& input) {
    using platform::sdl::Window;
    uint64_t last = Window::Ticks();
    for (;;) {
        const uint64_t frameStart = Window::Ticks();
        const platform::sdl::PumpResult pumped = window.Pump(engine, input);
        if (pumped.quit) break;
        if (pumped.resized) ResizeTo(input, window.PixelWidth(), window.PixelHeight());
        if (engine.ApplicationPaused()) {
            // In the background nothing runs; the clock restarts on return. A window uncovered
            // meanwhile shows the last frame again.
            if (pumped.exposed || pumped.resized) {
                platform::RenderModule::Get().OnRender();
                window.Present();
            }
            Window::Sleep(50);
            last = Window::Ticks();
            continue;
        }
        const uint64_t now = Window::Ticks();
        const double elapsed = static_cast<double>(now - last) / 1000.0;
        last = now;
        engine.Frame(std::clamp(elapsed, 0.0, kMaxFrameSeconds));
        window.Present();
        const int fps = std::max(1, platform::Time::TargetFrameRate());
        const uint64_t budget = static_cast<uint64_t>(1000 / fps);
        const uint64_t spent = Window::Ticks() - frameStart;
        if (spent < budget) Window::Sleep(static_cast<uint32_t>(budget - spent));
    }
    engine.Quit();
    return 0;
}

bool LoadScript(const PlayOptions& options, std::vector<ScriptCommand>& commands) {
    if (!options.input) return true;
    std::ifstream file(*options.input);
    if (!file) {
        std::cerr << "forgeslice play: " << *options.input << ": the input script cannot be read\n";
        return false;
    }
    ParsedScript script = ParseInputScript(file, options.width, options.height);
    for (const ScriptError& e : script.errors)
        std::cerr << "forgeslice play: " << *options.input << ":" << e.line << ": " << e.message
                  << "\n";
    commands = std::move(script.commands);
    return script.errors.empty();
}

// Steps exactly 1/30 s per frame as `sim` does, draws only the frame at `at` and writes it.
int RunScreenshot(Engine& engine, const PlayOptions& options, std::vector<ScriptCommand> commands,
                  std::unique_ptr<platform::RenderDevice> device) {
    SimOutput output(std::cerr);
    ScriptPlayer player(std::move(commands), output);
    const int64_t frames = std::max<int64_t>(1, std::llround(*options.at * 30.0));
    platform::RenderModule& render = platform::RenderModule::Get();
    for (int64_t frame = 1; frame <= frames; ++frame) {
        output.SetTime(static_cast<double>(frame) / 30.0);
        if (frame == frames) render.SetDevice(std::move(device));
        player.BeforeFrame(frame);
        engine.HeadlessFrame();
        if (player.AfterFrame() && frame < frames) {
            std::cerr << "forgeslice play: the script quit before " << *options.at
                      << " s; no screenshot\n";
            engine.Quit();
            return 1;
        }
    }
    engine.Quit();
    std::vector<uint8_t> pixels;
    std::string error;
    if (!render.Device() ||
        !render.Device()->ReadPixels(render.ScreenWidth(), render.ScreenHeight(), pixels) ||
        !platform::WritePng(*options.screenshot, render.ScreenWidth(), render.ScreenHeight(),
                            pixels, error)) {
        std::cerr << "forgeslice play: no screenshot: "
                  << (error.empty() ? "the frame could not be read back" : error) << "\n";
        return 1;
    }
    std::cout << "wrote " << *options.screenshot << " (" << options.width << "x" << options.height
              << ", " << *options.at << " s)\n";
    return 0;
}

}  // namespace

int RunPlay(int argc, char** argv) {
    std::string error;
    const PlayOptions options = ParseOptions(argc, argv, error);
    if (!error.empty()) {
        std::cerr << "forgeslice play: " << error << "\n" << kPlayUsage << "\n";
        return kBadUse;
    }
    // Screenshots are compared across machines, so only the window takes the player's separator.
    if (!options.screenshot) platform::Locale::UseUserDecimalSeparator();
    std::vector<ScriptCommand> commands;
    if (!LoadScript(options, commands)) return kBadUse;

    const bool screenshot = options.screenshot.has_value();
    platform::sdl::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = screenshot;
    auto window = platform::sdl::Window::Open(windowOptions, error);
    if (!window) {
        if (screenshot) {
            std::cerr << "forgeslice play: cannot render off screen: " << error << "\n";
        } else {
            std::cerr << "forgeslice play: " << error
                      << ": the game needs a display; `forgeslice sim` runs it headless\n";
        }
        return 1;
    }
    Engine engine;
    // Made once the engine runs: a driver that cannot build the shaders says so in its log.
    auto device = platform::gles::CreateGlesDevice();
    if (!device) return 1;
    auto& input = engine.AddModule<platform::InputModule>();
    platform::UiModule::Ensure();
    if (screenshot) {
        engine.AddModule<platform::StoreModule>();
    } else {
        const auto savePath = platform::DefaultSavePath();
        if (savePath) {
            engine.AddModule<platform::StoreModule>(platform::OpenSaveFile(*savePath));
            platform::AnalyticsService::Module().SetLogFile(
                (savePath->parent_path() / "analytics.jsonl").string());
            engine.EnsureModule<platform::SocialModule>().OnAppActivated +=
                [] { platform::AnalyticsService::Module().RecordAppActivation(); };
        } else {
            engine.AddModule<platform::StoreModule>();
        }
        platform::AudioModule::Get().SetDevice(platform::sdl::OpenAudio());
        platform::Haptics::Module().SetDevice(platform::sdl::OpenHaptics());
    }
    ResizeTo(input, window->PixelWidth(), window->PixelHeight());
    RegisterScenes(engine);
    if (!engine.IsSceneRegistered(options.scene)) {
        std::cerr << "forgeslice play: --scene: no scene has the build number " << options.scene
                  << "\n";
        return kBadUse;
    }
    engine.LoadSceneNow(options.scene);
    if (screenshot) return RunScreenshot(engine, options, std::move(commands), std::move(device));
    platform::RenderModule::Get().SetDevice(std::move(device));
    return RunWindow(engine, *window, input);
}

}  // namespace app
