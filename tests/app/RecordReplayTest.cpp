/*
 * Plays sessions in an offscreen window while recording the input, then runs the recording through
 * sim and expects the same final store. One session comes from a script given to play, the other
 * two push SDL events into the window's queue and pump it by hand as play's loop does. Sim prints
 * its store as the last line of output, and the recording ends with the session's store as a
 * comment, so the two lines can be compared as text. The last test begins from a saved game,
 * leaves the app twice, and compares the entire output. Where no offscreen window or rendering is
 * available, the tests are skipped.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/InputRecorder.h"
#include "app/Play.h"
#include "app/Sim.h"
#include "app/SimObservers.h"
#include "app/SimOutput.h"
#include "app/StartingStore.h"
#include "content/Scenes.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

// Each test gets an empty folder that is deleted with the fixture. The process id in its name
// keeps test processes running side by side out of each other's files.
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

    // Line breaks at the end are ignored: "a\nb\n" gives "b". For text of a single line start is
    // npos, and the unsigned end - start wraps round to end + 1, which is the full length.
    static std::string LastLine(const std::string& text) {
        const std::size_t end = text.find_last_not_of('\n');
        const std::size_t start = text.rfind('\n', end);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
    }

    // The recording replayed by sim: its store line, and the one the session ended with.
    std::pair<std::string, std::string> Replay(const fs::path& recording) {
        std::istringstream in;
        std::ostringstream out, err;
        // The recording is the one argument, so the seed, screen size, insets and length must come
        // from its own "# sim:" header. The input stream stays empty.
        EXPECT_EQ(RunSim({"--input", recording.string()}, in, out, err), 0) << err.str();
        const std::string ended = LastLine(Read(recording));
        // The session's store is written behind "# ", which makes it a comment to the script
        // parser; the two characters are removed before it is compared.
        EXPECT_EQ(ended.rfind("# {", 0), 0u) << ended;
        return {LastLine(out.str()), ended.substr(2)};
    }

    // The recording replayed by sim: everything it printed.
    static std::string ReplayOutput(const fs::path& recording) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(RunSim({"--input", recording.string()}, in, out, err), 0) << err.str();
        return out.str();
    }

    // The event waits in SDL's queue until the window is next pumped. Positions are in window
    // pixels from the top left, while the recording counts y from the bottom.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    static void Key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }

    static void WindowEvent(SDL_WindowEventID event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(event);
        SDL_PushEvent(&e);
    }

    // Every file of a folder and its bytes.
    static std::map<std::string, std::string> Files(const fs::path& dir) {
        // A map sorts by name, so two snapshots compare equal whatever order the directory is
        // listed in.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir))
            files[entry.path().filename().string()] = Read(entry.path());
        return files;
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
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before play opens it.
    std::ofstream(script) << kSession;
    const int code =
        RunPlay({"--screenshot", (folder / "shot.png").string(), "--at", "16", "--input",
                 script.string(), "--record", recording.string(), "--window", "540x960"});
    // A failure without a recording is taken as a machine that can't render. If a recording was
    // written, the session did run, and its exit code must be 0.
    if (code != 0 && !fs::exists(recording)) GTEST_SKIP() << "no offscreen rendering here";
    ASSERT_EQ(code, 0);
    const std::string recorded = Read(recording);
    EXPECT_EQ(
        recorded.rfind("# sim: --seed 1 --screen 540x960 --safe-area 0,0 --seconds 17.000\n", 0),
        0u)
        << recorded.substr(0, 200);
    // The script's press commands must come out as the pointer events they caused, not as presses.
    EXPECT_EQ(recorded.find("press"), std::string::npos) << "only what the finger and keys did";
    EXPECT_NE(recorded.find(" key-down Space\n"), std::string::npos);
    const auto [replayed, ended] = Replay(recording);
    // Guards against a session in which nothing happened: two empty stores would be equal as well.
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
        // The engine and the recorder end with this scope, before sim replays the file.
        platform::Engine engine{platform::EngineSetup(
            {.seed = 1, .echoLog = false, .screenWidth = kWidth, .screenHeight = kHeight})};
        content::RegisterScenes(engine);
        auto& input = engine.Module<platform::InputModule>();
        InputRecorder recorder(recording.string(), input, 1, kWidth, kHeight, {});
        engine.LoadSceneNow(1);
        // Opening the window may leave events of its own in the queue; they are dropped so that
        // the game and the recording get just the ones pushed below.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const auto mouse = Mouse;
        const auto key = Key;
        for (frames = 1; frames <= 240; ++frames) {
            if (frames == 10) mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
            if (frames == 11) mouse(SDL_MOUSEBUTTONUP, 270, 480);
            // Twenty moves of 15 by 9 pixels, one a frame. The last, at frame 59, reaches 120 + 19
            // * 15 = 405 and 300 + 19 * 9 = 471, which is where the button is released at frame
            // 60.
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
            // The order matters: the recorder is told the frame first, so the events pumped next
            // are stamped with it, and then the frame that reacts to them runs.
            recorder.BeginFrame(frames);
            window->Pump(engine, input);
            engine.HeadlessFrame();
        }
        // The loop leaves the counter at 241, one more than the frames that ran.
        --frames;
        // The store is read after quitting, so that anything saved on the way out is in the
        // recording's last line too.
        engine.Quit();
        ASSERT_TRUE(recorder.Write(frames, platform::StoreModule::Get().Values()));
    }
    const std::string recorded = Read(recording);
    // This is the move of frame 41: x is 120 + 15 = 135, and y is 300 + 9 = 309 from the top, so
    // 960 - 309 = 651 from the bottom. The time 41 / 30 = 1.3667 is cut, not rounded, to three
    // decimals.
    EXPECT_NE(recorded.find("1.366 move 135 651\n"), std::string::npos)
        << "pixels from the bottom left: " << recorded.substr(0, 400);
    const auto [replayed, ended] = Replay(recording);
    EXPECT_NE(ended.find(R"("Currency_Coins":{"type":"text","value":"90"})"), std::string::npos)
        << "the level's prize and the test key's 80 coins: " << ended;
    EXPECT_EQ(replayed, ended);
}

// A player's save: two levels played, coins, a merged piece on the forge's board, and texts no
// level writes.
void MakeSave(const fs::path& save) {
    // The input "-" makes sim read its script from this stream instead of a file.
    std::istringstream in(
        "0.3 press PlayButton\n"
        "1.0 swipe 150 350 400 600 0.5\n"
        "2.5 key C\n"
        "6.5 press NextLevelButton\n"
        "7.6 key Space\n"
        "8 press BuyOreButton\n"
        "8.4 press BuyOreButton\n"
        "10 drag-world -0.06 0.3 5.38 1.81 0.3 11.67 0.5\n"
        "12 press LeaveForgeButton\n");
    std::ostringstream out, err;
    ASSERT_EQ(
        RunSim({"--save", save.string(), "--input", "-", "--seconds", "13", "--screen", "540x960"},
               in, out, err),
        0)
        << err.str();
    // The database is opened again after sim has returned, to add values straight to the store.
    auto store = platform::SqliteStore::Open(save);
    ASSERT_TRUE(store);
    platform::StoreBatch batch;
    // Quotes, a line break, a tab, a # and a backslash each have a meaning in a script, so this
    // text comes through a store line only if it is escaped properly.
    batch.changes.emplace("Player note", std::string("say \"hi\"\n\tand # more\\"));
    // A float joins the ints and texts, so that the recording has to carry all three types.
    batch.changes.emplace("Volume", 0.3f);
    platform::StoreError error;
    ASSERT_TRUE(store->Commit(batch, error)) << error.text;
}

// A session in play's window on the player's save, left for another program twice (once for a
// while, once and back within one pump) and fed meanwhile, replays in sim line for line: the
// same events at the same times and the same store, and the save is as it was.
TEST_F(RecordReplayTest, ASessionOnASaveWithPausesReplaysLineForLineAndLeavesTheSave) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    std::string error;
    auto window = platform::sdl::Window::Open({"test", kWidth, kHeight, true}, error);
    if (!window) GTEST_SKIP() << "no offscreen window can be opened here: " << error;
    const fs::path saveFolder = folder / "forgeslice";
    fs::create_directories(saveFolder);
    const fs::path save = saveFolder / "save.db";
    MakeSave(save);
    // A fatal failure inside the helper returns from the helper alone, so the test must ask for it
    // here and stop.
    if (HasFatalFailure()) return;
    // Taken once the save is complete. It covers the whole folder, so a file that appears beside
    // the database would be noticed too.
    const auto saveBefore = Files(saveFolder);

    std::string message;
    const std::optional<platform::StoreValues> start = ReadSaveUntouched(save, message);
    ASSERT_TRUE(start) << message;
    EXPECT_EQ(message, "");
    // These show that the start is not an empty store: a replay that ignored the store lines would
    // begin from other values.
    ASSERT_EQ(std::get<int32_t>(start->at("lastPlayedLevel")), 3);
    ASSERT_EQ(std::get<int32_t>(start->at("Gem2")), 1);

    const fs::path recording = folder / "on-save.txt";
    std::ostringstream session;
    {
        // The session is written in sim's own output format, which allows the comparison with
        // sim's printed text further down.
        SimOutput output(session);
        platform::EngineConfig config{
            .seed = 1, .echoLog = false, .screenWidth = kWidth, .screenHeight = kHeight};
        // The game runs on a store filled from the values read, not on the save file, so its
        // changes stay out of the player's folder.
        config.store = [&start] { return MemoryStoreWith(*start); };
        config.connect = [&output](platform::Engine& e) { ConnectSimObservers(e, output); };
        platform::Engine engine{platform::EngineSetup(config)};
        content::RegisterScenes(engine);
        auto& input = engine.Module<platform::InputModule>();
        // Unlike in the test before, the recorder is a module of the engine and is given a
        // starting store. The values are taken before the scene loads, so they are those of the
        // save and become the store lines at the top of the recording.
        auto& recorder = engine.AddModule<InputRecorder>(recording.string(), input, 1, kWidth,
                                                         kHeight, platform::ScreenInsets{},
                                                         platform::StoreModule::Get().Values());
        engine.LoadSceneNow(1);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Play's window loop: while the app is away, the window is pumped and no frame runs.
        int64_t frames = 0;
        // Pumps and frames are counted apart: events are placed by pump, while times follow the
        // frames that ran.
        for (int pump = 1; pump <= 300; ++pump) {
            if (pump == 10) Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
            if (pump == 11) Mouse(SDL_MOUSEBUTTONUP, 270, 480);
            if (pump == 40) Key(SDL_KEYDOWN, SDLK_c);
            if (pump == 41) Key(SDL_KEYUP, SDLK_c);
            if (pump == 60) Mouse(SDL_MOUSEBUTTONDOWN, 120, 600);
            // The app is away from pump 62 to pump 79. The button pressed at 60 is released at 70,
            // in the middle of that, and the release must still be recorded.
            if (pump == 62) WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            if (pump == 70) Mouse(SDL_MOUSEBUTTONUP, 400, 300);
            if (pump == 80) WindowEvent(SDL_WINDOWEVENT_RESTORED);
            // Both events are handled by one pump, so the app is active again by the time it is
            // asked whether it is paused, and no frame is lost.
            if (pump == 120) {
                WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            if (pump == 150) Key(SDL_KEYDOWN, SDLK_c);
            if (pump == 151) Key(SDL_KEYUP, SDLK_c);
            // The next frame to run gives the time. While the app is away the count stands still,
            // so all that happens then has the time of frame 62, the first to run after the
            // return.
            recorder.BeginFrame(frames + 1);
            output.SetTime(static_cast<double>(frames + 1) / 30.0);
            window->Pump(engine, input);
            if (engine.ApplicationPaused()) continue;
            engine.HeadlessFrame();
            ++frames;
        }
        // Quitting comes before the last store line and the recording's end, so both hold the same
        // final values.
        engine.Quit();
        output.SetTime(static_cast<double>(frames) / 30.0);
        output.Store(platform::StoreModule::Get().Values());
        ASSERT_TRUE(recorder.Write(frames, platform::StoreModule::Get().Values()));
        // Pumps 62 to 79 make the 18; at pump 80 the app is back and a frame runs again.
        EXPECT_EQ(frames, 300 - 18) << "no frame runs in the 18 pumps away";
    }
    const std::string recorded = Read(recording);
    EXPECT_NE(recorded.find("\nstore int \"lastPlayedLevel\" 3\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(R"(store text "Player note" "say \"hi\"\n\tand # more\\")"),
              std::string::npos)
        << recorded;
    // Frame 62 is at 62 / 30 = 2.0667, cut to 2.066, for the leaving, the release and the return
    // alike. The release at y 300 from the top is 660 from the bottom.
    EXPECT_NE(recorded.find("2.066 app-pause\n2.066 up 400 660\n2.066 app-resume\n"),
              std::string::npos)
        << recorded;
    // By pump 120, 61 + 40 = 101 frames have run, so the short absence falls on frame 102, at 102
    // / 30 = 3.4.
    EXPECT_NE(recorded.find("\n3.400 app-pause\n3.400 app-resume\n"), std::string::npos)
        << recorded;
    const std::string replayed = ReplayOutput(recording);
    EXPECT_EQ(replayed, session.str());
    // The same moment reads 2.066 in the recording and 2.067 here, because the output rounds where
    // the recording cuts.
    EXPECT_NE(replayed.find(R"({"t":2.067,"kind":"event","name":"app_activated"})"),
              std::string::npos)
        << "the analytics hear the return";
    EXPECT_NE(LastLine(replayed).find(R"("Currency_Coins":{"type":"text","value":)"),
              std::string::npos);
    EXPECT_EQ(Files(saveFolder), saveBefore) << "the save is read from a copy";
}

}  // namespace
