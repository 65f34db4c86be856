// The notice along the top of the screen: what the player is told of the save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/SavingNotice.h"
#include "content/Scenes.h"
#include "economy/CurrenciesHandler.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/render/RenderModule.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;
using namespace platform;
using app::ShowSavingNotice;

namespace {

// Refuses every batch while `full` is set, as a full disk does.
class FullDisk : public StoreBackend {
  public:
    // The flag stays with the test, which can free the disk while the engine runs, so it has to
    // outlive the engine.
    explicit FullDisk(bool* full) : full_(full) {}
    StoreValues Load() override { return {}; }
    // The error is filled in even when the batch is accepted; the return value is what tells the
    // two apart.
    bool Commit(const StoreBatch&, StoreError& error) override {
        error = StoreError{StoreError::Kind::DiskFull, "no space left on device"};
        return !*full_;
    }

  private:
    bool* full_;
};

class SavingNoticeTest : public ::testing::Test {
  protected:
    SavingNoticeTest() {
        // Process id and test name together keep test programs running side by side out of one
        // another's folders.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("fs-notice-" + std::to_string(::getpid()) + "-" + info->name());
        // A crashed run may have left a folder of the same name, and an old save in it would
        // change what the launch finds.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SavingNoticeTest() override { fs::remove_all(folder); }

    // The lambda holds its own copy of the path, so it doesn't depend on the caller's argument
    // when the engine opens the store.
    std::unique_ptr<Engine> Launch(const fs::path& save) {
        return std::make_unique<Engine>(EngineSetup(
            {.seed = 1, .echoLog = false, .store = [save] { return OpenSaveFile(save); }}));
    }

    // One frame as the window runs it, and the notice it shows.
    static std::string Shown(Engine& engine) {
        // The notice is set before the frame and read after it, so a change made by that frame
        // shows on the next call.
        ShowSavingNotice();
        engine.HeadlessFrame();
        return RenderModule::Get().notice;
    }

    fs::path folder;
};

TEST_F(SavingNoticeTest, ADamagedSavePutAsideIsToldOnScreenForAWhile) {
    const fs::path save = folder / "save.db";
    // A SQLite file begins with a fixed text header, which these bytes lack, so the file can't be
    // opened as a database.
    std::ofstream(save, std::ios::binary) << std::string(5000, '\x17');
    auto engine = Launch(save);
    const std::string shown = Shown(*engine);
    EXPECT_EQ(shown, "Your save was damaged: a new game begins");
    engine->RunSeconds(10.0);
    EXPECT_EQ(Shown(*engine), shown) << "still there after ten seconds";
    // The notice is still up after about 10 seconds and gone after about 21, which leaves its
    // exact length free between the two.
    engine->RunSeconds(11.0);
    EXPECT_EQ(Shown(*engine), "");
}

TEST_F(SavingNoticeTest, ASaveAnotherProgramHoldsIsToldWhileItIsWaitedForAndAfter) {
    const fs::path save = folder / "save.db";
    {
        // The writer is destroyed at the end of this block, so the save exists and is closed
        // before the other connection locks it.
        auto writer = Launch(save);
        Store::SetInt("Gem1", 2);
    }
    sqlite3* other = nullptr;
    sqlite3_open(save.c_str(), &other);
    // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, and the exclusive
    // locking mode shuts out readers in WAL mode too.
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                 nullptr);
    auto engine = Launch(save);
    Store::SetInt("Gem1", 5);
    EXPECT_EQ(Shown(*engine), "Your save is in use by another program");
    // By now the wait has been given up, so the wording goes from in use to not saved.
    engine->RunSeconds(31.0);
    EXPECT_EQ(Shown(*engine), "Your save is in use elsewhere: game not saved");
    sqlite3_close(other);
}

// The whole game on a save another program holds at launch: a fresh level 1 first, then, once the
// lock goes, the player's own level and coins, and the fresh game's coins never reach the file.
TEST_F(SavingNoticeTest, TheGameGoesOnFromASaveOnceAnotherProgramLetsGoOfIt) {
    const fs::path save = folder / "save.db";
    {
        auto writer = Launch(save);
        // Level 2 differs from the scene 1 loaded below, so the scene number shows which store the
        // game is running on.
        Store::SetInt("lastPlayedLevel", 2);
        Store::SetString("Currency_Coins", "480");
    }
    sqlite3* other = nullptr;
    sqlite3_open(save.c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                 nullptr);
    auto engine = Launch(save);
    content::RegisterScenes(*engine);
    engine->LoadSceneNow(1);
    engine->RunSeconds(2.0);
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1) << "a fresh game meanwhile";
    // This touches the fresh game's coins: were they carried into the save, the amount below would
    // not be 480.
    CurrenciesHandler::GetInstance()->UpdateCurrency(80, CurrencyTypes::Coins);
    engine->RunSeconds(1.0);
    sqlite3_close(other);
    engine->RunSeconds(2.0);
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 2) << "the saved level's scene";
    EXPECT_EQ(CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins), 480);
    EXPECT_EQ(Shown(*engine), "");
    // The engine goes first, so the file is read back after the game has finished with it.
    engine.reset();
    EXPECT_EQ(SqliteStore::Open(save)->Load().at("Currency_Coins"), StoreValue(std::string("480")));
}

TEST_F(SavingNoticeTest, ADiskFullNoticeStaysUntilSavingHasHeld) {
    bool full = true;
    Engine engine(EngineSetup({.seed = 1, .echoLog = false, .store = [&full] {
                                   return std::make_unique<FullDisk>(&full);
                               }}));
    Store::SetInt("Gem1", 1);
    // The refused batch has to come in an earlier frame, because Shown sets its notice before
    // running its own.
    engine.HeadlessFrame();
    EXPECT_EQ(Shown(engine), "Progress can't be saved: disk full");
    full = false;
    engine.RunSeconds(30.0);
    EXPECT_EQ(Shown(engine), "Progress can't be saved: disk full");
    // Space came back some 61 seconds ago by now; at 30 seconds the notice was still up, so one
    // good moment doesn't clear it.
    engine.RunSeconds(31.0);
    EXPECT_EQ(Shown(engine), "");
}

}  // namespace
