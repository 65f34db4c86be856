/*
 * Kills a process in the middle of saving, over and over, and checks that the file always holds
 * one whole frame. A forked child writes frame after frame into the save until the parent kills it
 * after a random delay; the parent then opens the file and compares it with what the saved frame
 * number says it should hold. All rounds use the same file, so each child goes on from what the
 * one before left, and the frame number may never fall.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "StoreFixtures.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

constexpr int kKeys = 15;

// The whole state after frame f: every key is a function of f, so a file holding parts of two
// frames cannot pass for either.
StoreValues StateOfFrame(int f) {
    // For frame 3, k0 is 93, k14 is 107 and "odd" is 1.5. With 15 keys and steps of 31 no two
    // frames share a number, and "odd" is missing on even frames so that deletions are tested as
    // well.
    StoreValues state{{"frame", StoreValue(f)},
                      {"label", StoreValue("frame " + std::to_string(f))}};
    for (int k = 0; k < kKeys; ++k)
        state.emplace("k" + std::to_string(k), StoreValue(f * 31 + k));
    if (f % 2 == 1) state.emplace("odd", StoreValue(static_cast<float>(f) * 0.5f));
    return state;
}

// The child: continues from the saved frame, one frame of writes after another, until killed.
[[noreturn]] void WriteFramesForever(const std::filesystem::path& save) {
    {
        // Created after the fork, so the child opens the file itself and inherits no open database
        // from the parent.
        Engine engine(platform::EngineSetup(
            {.seed = 1, .echoLog = false, .store = [&save] { return OpenSaveFile(save); }}));
        for (int i = 0; i < 1000000; ++i) {
            // A missing key reads as 0, so the very first frame is 1.
            const int f = Store::GetInt("frame") + 1;
            // These writes have to match `StateOfFrame` key for key, or intact files would be
            // taken for torn ones.
            for (int k = 0; k < kKeys; ++k)
                Store::SetInt("k" + std::to_string(k), f * 31 + k);
            Store::SetString("label", "frame " + std::to_string(f));
            if (f % 2 == 1) {
                Store::SetFloat("odd", static_cast<float>(f) * 0.5f);
            } else {
                Store::DeleteKey("odd");
            }
            Store::SetInt("frame", f);
            engine.HeadlessFrame();
        }
    }
    // Leaves without running the test program's exit handlers a second time in the child. It runs
    // no destructors either, hence the inner block that closes the engine first.
    _exit(0);
}

TEST(KillSafetyTest, AKilledWriterAlwaysLeavesTheStateOfACompletedFrame) {
    TempFolder folder;
    const auto save = folder / "save.db";
    // A fixed seed gives the same delays on each run, though not the same point of interruption.
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayMs(2, 60);
    int lastFrame = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteFramesForever(save);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is really gone, so that its locks are released before the file is
        // opened below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Fails if the child ended by itself, as the kill would then have interrupted nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still running when killed";

        Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
        LogLines log;
        auto store = SqliteStore::Open(save);
        ASSERT_TRUE(store);
        EXPECT_TRUE(log.errors.empty()) << "round " << round << ": " << log.errors.front();
        const StoreValues saved = store->Load();
        if (saved.empty()) continue;  // killed before its first commit
        ASSERT_TRUE(saved.count("frame"));
        const int f = std::get<int32_t>(saved.at("frame"));
        ASSERT_EQ(saved, StateOfFrame(f)) << "round " << round;
        // Equal is allowed: the child may die before it completes a new frame.
        EXPECT_GE(f, lastFrame) << "a completed frame was lost";
        lastFrame = f;
    }
    // Guards against passing with nothing tested, which would happen if each child died before its
    // first commit.
    EXPECT_GT(lastFrame, 0);
}

}  // namespace
