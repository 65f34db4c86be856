#include "app/Play.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AnalyticsFile.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/PlayOptions.h"
#include "app/SafeAreaOption.h"
#include "app/SavingNotice.h"
#include "app/ScriptPlayer.h"
#include "app/SimOutput.h"
#include "app/StartingStore.h"
#include "content/SceneNumbers.h"
#include "content/Scenes.h"
#include "content/run/RunLayout.h"
#include "platform/audio/AudioModule.h"
#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/backends/sdl/SdlHaptics.h"
#include "platform/backends/sdl/SdlText.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Locale.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderModule.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace app {

namespace {

using platform::Engine;

// The exit code for bad input: arguments, script, level files or an unknown scene. Failures to
// open, render or write return 1.
constexpr int kBadUse = 2;
// The longest step one frame may simulate. After a stall of 400 ms the game advances 0.1 s and the
// rest is dropped, so it slows down rather than jumps.
constexpr double kMaxFrameSeconds = 0.1;

int WriteRecording(const InputRecorder& recorder, int64_t frames) {
    if (recorder.Write(frames, platform::StoreModule::Get().Values())) return 0;
    std::cerr << "forgeslice play: --record: " << recorder.Path() << " cannot be written\n";
    return 1;
}

// A recorded session steps sim's 1/30 s a frame, so that its replay takes the same steps.
int RunWindow(Engine& engine, platform::sdl::Window& window, platform::InputModule& input,
              const std::optional<platform::ScreenInsets>& safeArea, InputRecorder* recorder) {
    using platform::sdl::Window;
    uint64_t last = Window::Ticks();
    int64_t frames = 0;
    for (;;) {
        const uint64_t frameStart = Window::Ticks();
        if (recorder) recorder->BeginFrame(frames + 1);
        const platform::sdl::PumpResult pumped = window.Pump(engine, input);
        if (pumped.quit) break;
        if (pumped.resized) {
            input.SetScreenSize(window.PixelWidth(), window.PixelHeight());
            input.SetSafeAreaInsets(
                SafeAreaFor(safeArea, window.PixelWidth(), window.PixelHeight()));
            if (recorder)
                recorder->Resized(window.PixelWidth(), window.PixelHeight(),
                                  input.SafeAreaInsets());
        }
        if (engine.ApplicationPaused() || engine.GraphicsContextLost()) {
            // In the background, or without graphics, nothing runs; the clock restarts on
            // return. A window uncovered meanwhile shows the last frame again.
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
        ShowSavingNotice();
        engine.Frame(recorder ? 1.0 / 30.0 : std::clamp(elapsed, 0.0, kMaxFrameSeconds));
        ++frames;
        window.Present();
        const int fps = std::max(1, platform::Time::TargetFrameRate());
        const uint64_t budget = static_cast<uint64_t>(1000 / fps);
        const uint64_t spent = Window::Ticks() - frameStart;
        if (spent < budget) Window::Sleep(static_cast<uint32_t>(budget - spent));
    }
    engine.Quit();
    return recorder ? WriteRecording(*recorder, frames) : 0;
}

bool LoadScript(const PlayOptions& options, ParsedScript& script) {
    if (!options.input) return true;
    std::ifstream file(*options.input);
    if (!file) {
        std::cerr << "forgeslice play: " << *options.input << ": the input script cannot be read\n";
        return false;
    }
    script = ParseInputScript(file, options.width, options.height);
    for (const ScriptError& e : script.errors)
        std::cerr << "forgeslice play: " << *options.input << ":" << e.line << ": " << e.message
                  << "\n";
    return script.errors.empty();
}

// The store of a session that is never saved, or none for a game on the player's save: a
// screenshot's is its script's, a chosen scene's a fresh game's, a recording's the player's save
// as it stands, read from a copy. False when the save cannot be read.
bool UnsavedStore(const PlayOptions& options, ParsedScript& script,
                  std::optional<platform::StoreValues>& unsaved) {
    if (options.screenshot) {
        unsaved = std::move(script.store);
    } else if (options.scene) {
        unsaved.emplace();
    } else if (options.record) {
        const auto savePath = platform::DefaultSavePath();
        std::string message;
        unsaved = savePath ? ReadSaveUntouched(*savePath, message) : platform::StoreValues{};
        if (!unsaved) {
            std::cerr << "forgeslice play: --record: " << message << "; nothing is recorded\n";
            return false;
        }
        if (!message.empty()) std::cerr << "forgeslice play: --record: " << message << "\n";
    }
    return true;
}

// Steps exactly 1/30 s per frame as `sim` does and writes the frame at `at`. Each frame before it
// is presented as the window's are, so that the driver lets go of what it drew.
int RunScreenshot(Engine& engine, platform::sdl::Window& window, const PlayOptions& options,
                  std::vector<ScriptCommand> commands, InputRecorder* recorder) {
    SimOutput output(std::cerr);
    ScriptFeed feed(std::move(commands));
    ScriptPlayer player(feed, output);
    const int64_t frames = std::max<int64_t>(1, std::llround(*options.at * 30.0));
    platform::RenderModule& render = platform::RenderModule::Get();
    for (int64_t frame = 1; frame <= frames; ++frame) {
        output.SetTime(static_cast<double>(frame) / 30.0);
        if (recorder) recorder->BeginFrame(frame);
        player.BeforeFrame(frame);
        if (!engine.ApplicationPaused()) engine.HeadlessFrame();
        if (player.AfterFrame() && frame < frames) {
            std::cerr << "forgeslice play: the script quit before " << *options.at
                      << " s; no screenshot\n";
            engine.Quit();
            return 1;
        }
        if (frame < frames) window.Present();
    }
    engine.Quit();
    if (recorder && WriteRecording(*recorder, frames) != 0) return 1;
    std::vector<uint8_t> pixels;
    std::string error;
    // The whole window, the fill beside a portrait game included.
    const int width = platform::Screen::DeviceWidth();
    const int height = platform::Screen::DeviceHeight();
    if (!render.Device() || !render.Device()->ReadPixels(width, height, pixels) ||
        !platform::WritePng(*options.screenshot, width, height, pixels, error)) {
        std::cerr << "forgeslice play: no screenshot: "
                  << (error.empty() ? "the frame could not be read back" : error) << "\n";
        return 1;
    }
    std::cout << "wrote " << *options.screenshot << " (" << options.width << "x" << options.height
              << ", " << *options.at << " s)\n";
    return 0;
}

// The engine of play: the window's screen, the save file or the store of a session that must not
// touch it, the device backends.
platform::EngineConfig PlayEngine(const PlayOptions& options, const platform::sdl::Window& window,
                                  const std::optional<platform::StoreValues>& unsaved) {
    platform::EngineConfig config;
    config.screenWidth = window.PixelWidth();
    config.screenHeight = window.PixelHeight();
    config.safeAreaInsets = SafeAreaFor(options.safeArea, config.screenWidth, config.screenHeight);
    // Made once the engine runs: a driver that cannot build the shaders says so in its log.
    config.renderDevice = platform::gles::CreateGlesDevice;
    config.textRasterizer = platform::sdl::OpenTextRasterizer;
    if (unsaved) config.store = [values = *unsaved] { return MemoryStoreWith(values); };
    if (options.screenshot) return config;
    config.audio = platform::sdl::OpenAudio;
    config.haptics = platform::sdl::OpenHaptics;
    if (unsaved) return config;
    const auto savePath = platform::DefaultSavePath();
    if (!savePath) return config;
    config.store = [path = *savePath] { return platform::OpenSaveFile(path); };
    config.connect = [folder = savePath->parent_path()](Engine&) {
        WriteAnalyticsBesideTheSave(folder);
    };
    return config;
}

}  // namespace

int RunPlay(const std::vector<std::string>& args) {
    const PlayOptionsResult parsed = ParsePlayOptions(args);
    if (parsed.help) {
        std::cout << kPlayUsage << "\n";
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "forgeslice play: " << parsed.error << "\n" << kPlayUsage << "\n";
        return kBadUse;
    }
    const PlayOptions& options = parsed.options;
    ParsedScript script;
    if (!LoadScript(options, script)) return kBadUse;
    if (const std::vector<std::string> bad = content::RunLayoutErrors(); !bad.empty()) {
        std::string message;
        for (const std::string& line : bad)
            message += line + "\n";
        std::cerr << "forgeslice play: a level file is broken:\n" << message;
        if (!options.screenshot) platform::sdl::Window::ShowError("Forge & Slice", message);
        return kBadUse;
    }

    const bool screenshot = options.screenshot.has_value();
    platform::sdl::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = screenshot;
    std::string error;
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
    std::optional<platform::StoreValues> unsaved;
    if (!UnsavedStore(options, script, unsaved)) return 1;
    const platform::EngineConfig config = PlayEngine(options, *window, unsaved);
    Engine engine{platform::EngineSetup(config)};
    if (!platform::RenderModule::Get().Device()) return 1;
    // Screenshots are compared across machines, so only the window takes the player's separator.
    if (!screenshot) platform::Locale::UseUserDecimalSeparator();
    content::RegisterScenes(engine);
    if (options.scene && !engine.IsSceneRegistered(*options.scene)) {
        std::cerr << "forgeslice play: --scene: no scene has the build number " << *options.scene
                  << "\n";
        return kBadUse;
    }
    // The shell opens the saved level, so the fresh game is told it was last in this level scene;
    // the armory and the arena return to level 1 of the fresh game.
    if (options.scene && *options.scene <= content::kLevelCountOfGame) {
        platform::Store::SetInt("lastPlayedLevel", *options.scene);
    }
    InputRecorder* recorder = nullptr;
    if (options.record) {
        recorder = &engine.AddModule<InputRecorder>(
            *options.record, platform::InputModule::Get(), config.seed, config.screenWidth,
            config.screenHeight, config.safeAreaInsets, platform::StoreModule::Get().Values());
    }
    engine.LoadSceneNow(options.scene.value_or(1));
    if (screenshot)
        return RunScreenshot(engine, *window, options, std::move(script.commands), recorder);
    return RunWindow(engine, *window, platform::InputModule::Get(), options.safeArea, recorder);
}

}  // namespace app
