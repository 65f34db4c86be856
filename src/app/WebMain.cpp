// The browser's entry: the game on the page's canvas, saved in the browser's storage, with what
// it reports printed to the console as the JSON lines of `forgeslice sim`.
#include <algorithm>
#include <clocale>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/SavingNotice.h"
#include "app/SimObservers.h"
#include "app/SimOutput.h"
#include "content/Scenes.h"
#include "content/run/RunLayout.h"
#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/web/CanvasText.h"
#include "platform/backends/web/PageNotices.h"
#include "platform/backends/web/WebAudio.h"
#include "platform/backends/web/WebHaptics.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Locale.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderModule.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace {

using platform::Engine;

constexpr double kMaxFrameSeconds = 0.1;

// Lives as long as the page, which calls its frames after main has returned.
struct Game {
    std::unique_ptr<platform::web::Page> page;
    app::SimOutput output{std::cout};
    std::unique_ptr<Engine> engine;
    double seconds = 0.0;  // the game's unscaled time, for the console lines
};

void Frame(Game& game, double elapsed) {
    platform::InputModule& input = platform::InputModule::Get();
    if (game.page->RefreshSize())
        input.SetScreenSize(game.page->PixelWidth(), game.page->PixelHeight());
    // Hidden, or without graphics, the game stands still.
    if (game.engine->ApplicationPaused() || game.engine->GraphicsContextLost()) return;
    const double seconds = std::clamp(elapsed, 0.0, kMaxFrameSeconds);
    game.seconds += seconds;
    game.output.SetTime(game.seconds);
    const std::string shown = platform::RenderModule::Get().notice;
    app::ShowSavingNotice();
    if (platform::RenderModule::Get().notice != shown)
        platform::web::Page::ShowNotice(platform::RenderModule::Get().notice);
    game.engine->Frame(seconds);
}

}  // namespace

int main() {
    // Numbers are read and written the same way whatever the browser's language.
    std::setlocale(LC_ALL, "C");
    if (const std::vector<std::string> bad = content::RunLayoutErrors(); !bad.empty()) {
        for (const std::string& line : bad)
            std::cerr << "forgeslice: a level file is broken: " << line << "\n";
        return 2;
    }
    static Game game;
    std::string error;
    game.page = platform::web::Page::Open(error);
    if (!game.page) {
        std::cerr << "forgeslice: " << error << "\n";
        return 1;
    }
    platform::EngineConfig config;
    config.echoLog = false;  // log lines reach the console as JSON lines
    config.screenWidth = game.page->PixelWidth();
    config.screenHeight = game.page->PixelHeight();
    config.renderDevice = platform::gles::CreateGlesDevice;
    config.textRasterizer = platform::web::OpenCanvasText;
    config.audio = platform::web::OpenBrowserAudio;
    config.haptics = platform::web::OpenBrowserHaptics;
    config.store = platform::web::OpenBrowserSave;
    config.connect = [](Engine& engine) { app::ConnectSimObservers(engine, game.output); };
    game.engine = std::make_unique<Engine>(platform::EngineSetup(std::move(config)));
    if (!platform::RenderModule::Get().Device()) {
        std::cerr << "forgeslice: this browser's WebGL 2 cannot run the game's shaders\n";
        return 1;
    }
    platform::Locale::UseUserDecimalSeparator();
    platform::web::TellPageOfTheGame(*game.engine);
    content::RegisterScenes(*game.engine);
    game.engine->LoadSceneNow(1);
    game.page->Connect(*game.engine, platform::InputModule::Get());
    platform::web::Page::OnDump([] { game.output.Store(platform::StoreModule::Get().Values()); });
    platform::web::Page::RunFrames([] { return platform::Time::TargetFrameRate(); },
                                   [](double elapsed) { Frame(game, elapsed); });
    return 0;
}
