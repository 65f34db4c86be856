#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/InputRecorder.h"
#include "app/Play.h"
#include "app/Sim.h"
#include "content/Scenes.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

class RecordReplayTest : public ::testing::Test {
  protected:
    RecordReplayTest() {
        folder = fs::temp_directory_path() / ("fs-record-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~RecordReplayTest() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string LastLine(const std::string& text) {
        const std::size_t end = text.find_last_not_of('\n');
        const std::size_t start = text.rfind('\n', end);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
    }

    // The recording replayed by sim: its store line, and the one the session ended with.
    std::pair<std::string, std::string> Replay(const fs::path& recording) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(RunSim({"--input", recording.string()}, in, out, err), 0) << err.str();
        const std::string ended = LastLine(Read(recording));
        EXPECT_EQ(ended.rfind("# {", 0), 0u) << ended;
        return {LastLine(out.str()), ended.substr(2)};
    }

    fs::path folder;
};

// A first run slashed and completed, the forge bought from and merged in, and the next run begun.
constexpr const char* kSession =
    "0.3 press PlayButton\n"
    "1.0 swipe 150 350 400 600 0.5\n"
    "2.0 swipe 400 350 150 600 0.5\n"
    "2.5 key C\n"
    "6.5 press NextLevelButton\n"
    "7.6 key Space\n"
    "8 press BuyOreButton\n"
    "8.4 press BuyOreButton\n"
    "10 drag-world -0.06 0.3 5.38 1.81 0.3 11.67 0.5\n"
    "12 press LeaveForgeButton\n"
    "14 press TapToStart\n";

TEST_F(RecordReplayTest, AnOffscreenSessionRecordedReplaysInSimToTheSameStore) {
    const fs::path script = folder / "session.txt";
    const fs::path recording = folder / "recorded.txt";
    std::ofstream(script) << kSession;
    const int code =
        RunPlay({"--screenshot", (folder / "shot.png").string(), "--at", "16", "--input",
                 script.string(), "--record", recording.string(), "--window", "540x960"});
    if (code != 0 && !fs::exists(recording)) GTEST_SKIP() << "no offscreen rendering here";
    ASSERT_EQ(code, 0);
    const std::string recorded = Read(recording);
    EXPECT_EQ(
        recorded.rfind("# sim: --seed 1 --screen 540x960 --safe-area 0,0 --seconds 17.000\n", 0),
        0u)
        << recorded.substr(0, 200);
    EXPECT_EQ(recorded.find("press"), std::string::npos) << "only what the finger and keys did";
    EXPECT_NE(recorded.find(" key-down Space\n"), std::string::npos);
    const auto [replayed, ended] = Replay(recording);
    EXPECT_NE(ended.find(R"("Gem2":{"type":"int","value":1})"), std::string::npos)
        << "the session merged two ores: " << ended;
    EXPECT_EQ(replayed, ended);
}

// What the window's events feed the game is what the recording holds: SDL events pushed into an
// offscreen window's queue, pumped as play's window loop does, frame by frame on sim's clock.
TEST_F(RecordReplayTest, TheWindowsEventsRecordedReplayToTheSameStore) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    std::string error;
    auto window = platform::sdl::Window::Open({"test", kWidth, kHeight, true}, error);
    if (!window) GTEST_SKIP() << "no offscreen window can be opened here: " << error;
    const fs::path recording = folder / "window.txt";
    int64_t frames = 0;
    {
        platform::Engine engine{platform::EngineSetup(
            {.seed = 1, .echoLog = false, .screenWidth = kWidth, .screenHeight = kHeight})};
        content::RegisterScenes(engine);
        auto& input = engine.Module<platform::InputModule>();
        InputRecorder recorder(recording.string(), input, 1, kWidth, kHeight, {});
        engine.LoadSceneNow(1);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const auto mouse = [](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        };
        const auto key = [](Uint32 type, SDL_Keycode code) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            SDL_PushEvent(&e);
        };
        for (frames = 1; frames <= 240; ++frames) {
            if (frames == 10) mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
            if (frames == 11) mouse(SDL_MOUSEBUTTONUP, 270, 480);
            if (frames >= 40 && frames < 60) {
                SDL_Event move{};
                move.type = SDL_MOUSEMOTION;
                move.motion.x = 120 + (frames - 40) * 15;
                move.motion.y = 300 + (frames - 40) * 9;
                if (frames == 40) mouse(SDL_MOUSEBUTTONDOWN, 120, 300);
                SDL_PushEvent(&move);
            }
            if (frames == 60) mouse(SDL_MOUSEBUTTONUP, 405, 471);
            if (frames == 75) key(SDL_KEYDOWN, SDLK_c);
            if (frames == 78) key(SDL_KEYUP, SDLK_c);
            if (frames == 200) key(SDL_KEYDOWN, SDLK_SPACE);
            if (frames == 201) key(SDL_KEYUP, SDLK_SPACE);
            recorder.BeginFrame(frames);
            window->Pump(engine, input);
            engine.HeadlessFrame();
        }
        --frames;
        engine.Quit();
        ASSERT_TRUE(recorder.Write(frames, platform::StoreModule::Get().Values()));
    }
    const std::string recorded = Read(recording);
    EXPECT_NE(recorded.find("1.366 move 135 651\n"), std::string::npos)
        << "pixels from the bottom left: " << recorded.substr(0, 400);
    const auto [replayed, ended] = Replay(recording);
    EXPECT_NE(ended.find(R"("Currency_Coins":{"type":"text","value":"90"})"), std::string::npos)
        << "the level's prize and the test key's 80 coins: " << ended;
    EXPECT_EQ(replayed, ended);
}

}  // namespace
