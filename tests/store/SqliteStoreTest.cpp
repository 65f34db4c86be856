/*
 * Checks the store against real SQLite files in a temporary folder. A test starts an engine on a
 * save path through Launch, writes with the static Store calls, then runs a frame or lets the
 * engine be destroyed so that the writes reach the file. The result is judged by a second Launch
 * on the same path or by a separate SqliteStore reader. Where a Launch sits in its own braces, the
 * closing brace shuts that engine down before the next step touches the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "StoreFixtures.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SqliteStoreTest : public ::testing::Test {
  protected:
    // Files in the folder whose names start with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a prefix test: "save.db-wal" matches "save.db", "old-save.db" does not.
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    TempFolder folder;
    // Built from `folder`, so it must stay declared after it; members are initialised in
    // declaration order.
    fs::path save = folder / "save.db";
};

TEST_F(SqliteStoreTest, EveryTypeReadsBackExactlyAfterReopening) {
    // Used as a key below. It would end the statement early if keys were pasted into the SQL text
    // instead of being passed as data.
    const std::string awkward = "'); DROP TABLE store; --";
    {
        Launch first(save);
        Store::SetInt("min", std::numeric_limits<int32_t>::min());
        Store::SetInt("max", std::numeric_limits<int32_t>::max());
        Store::SetFloat("soundVolume", 0.1f);
        Store::SetFloat("tiny", -1.0e-30f);
        Store::SetString("Currency_Coins", "3000000000");
        Store::SetString("empty", "");
        // The explicit length 3 keeps the NUL and the "b"; built from the bare literal, the string
        // would stop after "a".
        Store::SetString("withNul", std::string("a\0b", 3));
        Store::SetString(awkward, "Schwert \xE2\x9A\x94");
        Store::SetInt("replaced", 1);
        Store::SetString("replaced", "now a text");
        first.engine.HeadlessFrame();
        EXPECT_TRUE(first.log->errors.empty());
    }
    Launch second(save);
    EXPECT_EQ(Store::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Store::GetInt("max"), std::numeric_limits<int32_t>::max());
    // Compared with plain equality on purpose: the same float must come back, not a close one.
    EXPECT_EQ(Store::GetFloat("soundVolume"), 0.1f);
    EXPECT_EQ(Store::GetFloat("tiny"), -1.0e-30f);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "3000000000");
    EXPECT_TRUE(Store::HasKey("empty"));
    // The default "x" tells a stored empty text apart from a missing key.
    EXPECT_EQ(Store::GetString("empty", "x"), "");
    EXPECT_EQ(Store::GetString("withNul"), std::string("a\0b", 3));
    EXPECT_EQ(Store::GetString(awkward), "Schwert \xE2\x9A\x94");
    // The later text replaced the int, so an int reader falls back to its default of -1.
    EXPECT_EQ(Store::GetInt("replaced", -1), -1);
    EXPECT_EQ(Store::GetString("replaced"), "now a text");
    // Ten writes went to nine keys, because "replaced" was written twice.
    EXPECT_EQ(second.store->Values().size(), 9u);
    EXPECT_TRUE(second.log->errors.empty());
}

TEST_F(SqliteStoreTest, OnlyCompletedFramesReachTheFile) {
    Launch game(save);
    Store::SetInt("Gem1", 1);
    game.engine.HeadlessFrame();
    Store::SetInt("Gem1", 2);
    Store::SetInt("Gem2", 5);
    // A second reader sees the last completed frame, not the writes of this one.
    auto reader = SqliteStore::Open(save);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Load(), (StoreValues{{"Gem1", StoreValue(1)}}));
    game.engine.HeadlessFrame();
    // The same reader loads again and must see the new frame, so Load cannot answer from what it
    // read the first time. Both changes of the frame appear together.
    EXPECT_EQ(reader->Load(), (StoreValues{{"Gem1", StoreValue(2)}, {"Gem2", StoreValue(5)}}));
}

TEST_F(SqliteStoreTest, DeletesPersist) {
    {
        Launch first(save);
        Store::SetInt("a", 1);
        Store::SetInt("b", 2);
        Store::SetInt("c", 3);
        first.engine.HeadlessFrame();
        // Deleted one frame after it was committed, so the row has to be removed from the file; a
        // delete in the same frame could merely cancel a pending write.
        Store::DeleteKey("a");
        first.engine.HeadlessFrame();
    }
    {
        Launch second(save);
        EXPECT_EQ(second.store->Values(),
                  (StoreValues{{"b", StoreValue(2)}, {"c", StoreValue(3)}}));
        // Order within the frame counts: the values loaded from the file go, while "d", written
        // after the delete, stays.
        Store::DeleteAll();
        Store::SetInt("d", 4);
        second.engine.HeadlessFrame();
    }
    Launch third(save);
    EXPECT_EQ(third.store->Values(), (StoreValues{{"d", StoreValue(4)}}));
}

TEST_F(SqliteStoreTest, AMissingFolderIsCreated) {
    const fs::path nested = folder / "deeper" / "still" / "save.db";
    {
        // No frame is run here, so the write reaches the file through the engine's shutdown at the
        // closing brace.
        Launch first(nested);
        Store::SetInt("fakeLevel", 3);
    }
    Launch second(nested);
    EXPECT_EQ(Store::GetInt("fakeLevel"), 3);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A save that is not a usable database is kept aside, untouched, and the game starts fresh.
class DamagedSaveTest : public SqliteStoreTest {
  protected:
    // Expects `originalBytes` to be the present content of the save. Launches on it, finds the one
    // file moved aside, compares its bytes, then shows that the replacement database takes a
    // commit. A failing ASSERT leaves this helper only, not the calling test.
    void ExpectMovedAsideAndFresh(const std::string& originalBytes) {
        Launch game(save);
        EXPECT_TRUE(game.store->Values().empty());
        ASSERT_EQ(game.log->errors.size(), 1u);
        const std::string& message = game.log->errors[0];
        const auto aside = FilesStartingWith("save.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(message.find(save.string()), std::string::npos) << message;
        EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
        std::ifstream kept(aside[0], std::ios::binary);
        const std::string keptBytes((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(keptBytes, originalBytes) << "nothing is overwritten";

        Store::SetInt("fakeLevel", 2);
        game.engine.HeadlessFrame();
        auto reopened = SqliteStore::Open(save);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->Load(), (StoreValues{{"fakeLevel", StoreValue(2)}}));
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    void Write(const std::string& bytes) {
        std::ofstream out(save, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

TEST_F(DamagedSaveTest, AGarbageFile) {
    std::string garbage;
    // A repeatable byte pattern: i = 0 gives 0, i = 1 gives 138, i = 2 gives 25. Starting with a
    // zero byte, it cannot pass for the header text of an SQLite file.
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>((i * 7919) % 251);
    Write(garbage);
    ExpectMovedAsideAndFresh(garbage);
}

TEST_F(DamagedSaveTest, ATruncatedDatabase) {
    {
        Launch first(save);
        for (int i = 0; i < 400; ++i)
            Store::SetString("card" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    // A leftover write-ahead log could still hold pages of the database, and then the main file
    // cut below would not be the whole save.
    ASSERT_TRUE(FilesStartingWith("save.db-wal").empty()) << "closed cleanly";
    std::string bytes = Read(save);
    // The values alone are 400 times 200 = 80000 characters, so halving the file cuts away stored
    // data while its header stays intact.
    ASSERT_GT(bytes.size(), 40000u);
    bytes.resize(bytes.size() / 2);
    Write(bytes);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(DamagedSaveTest, ADatabaseOfAnotherProgram) {
    {
        auto other = SqliteStore::Open(folder / "other.db");
        ASSERT_TRUE(other);
    }
    // Same engine, different schema: the table the game needs has other columns.
    std::string bytes = Read(folder / "other.db");
    // SQLite keeps the text of CREATE TABLE in the file, so the column can be renamed in the raw
    // bytes. "key" and "kex" are equally long, so nothing after them shifts and the file stays
    // well formed. If the store's schema text changes, this needle must change with it, or the
    // ASSERT below stops the test.
    const std::string needle = "store(key TEXT PRIMARY KEY NOT NULL, value)";
    const auto at = bytes.find(needle);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, needle.size(), "store(kex TEXT PRIMARY KEY NOT NULL, value)");
    Write(bytes);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(SqliteStoreTest, ASavePathThatIsAFolderIsLeftAloneAndNothingIsSaved) {
    fs::create_directories(save);
    Launch game(save);
    Store::SetInt("fakeLevel", 2);
    game.engine.HeadlessFrame();
    EXPECT_EQ(Store::GetInt("fakeLevel"), 2) << "the game still runs";
    EXPECT_TRUE(fs::is_directory(save));
    // A folder is not treated as a damaged save: it is neither renamed nor replaced, and the
    // values live in memory.
    EXPECT_TRUE(FilesStartingWith("save.db.corrupt-").empty());
    ASSERT_FALSE(game.log->errors.empty());
    EXPECT_NE(game.log->errors.back().find("nothing will be saved"), std::string::npos);
}

TEST_F(SqliteStoreTest, AFolderThatCannotHoldTheFileMeansPlayInMemoryAndAClearMessage) {
    // A plain file where the save's folder should be: the database cannot be created under it.
    std::ofstream(folder / "blocked") << "x";
    // The temporary stream above is closed at the end of its statement, so "blocked" already holds
    // its "x" when the engine starts.
    const fs::path path = folder / "blocked" / "save.db";
    Launch game(path);
    Store::SetInt("fakeLevel", 2);
    game.engine.HeadlessFrame();
    EXPECT_EQ(Store::GetInt("fakeLevel"), 2) << "the game still runs";
    EXPECT_NE(game.store->SavingProblem(), "") << "the player is told";
    ASSERT_FALSE(game.log->errors.empty());
    EXPECT_NE(game.log->errors.front().find(path.string()), std::string::npos);
    ASSERT_FALSE(game.log->infos.empty());
    EXPECT_NE(game.log->infos.back().find("progress can't be saved"), std::string::npos);
    EXPECT_EQ(ReadFile(folder / "blocked"), "x") << "nothing is overwritten";
}

// In a child process, so the file size limit touches nothing else: a commit the disk refuses is
// reported, leaves the file as it was and is written whole once the disk takes it.
int CommitAgainstAFullDisk(const fs::path& save) {
    // Declared before the engine, so it outlives it, and filled by `connect`. The function returns
    // 0 on success, otherwise the number of the step that failed.
    std::optional<LogLines> log;
    Engine engine(platform::EngineSetup({.seed = 1,
                                         .echoLog = false,
                                         .store = [&save] { return OpenSaveFile(save); },
                                         .connect = [&log](Engine&) { log.emplace(); }}));
    StoreModule& store = engine.Module<StoreModule>();
    Store::SetInt("fakeLevel", 1);
    engine.HeadlessFrame();
    if (store.HasPendingWrites()) return 1;

    // By default this signal ends the process when a write passes the size limit. Ignored, the
    // write fails with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // Only the soft limit is lowered, so it can be raised again later. The first small commit
    // fitted; the 2 MiB text below cannot fit in 256 KiB.
    limit.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    Store::SetInt("fakeLevel", 2);
    Store::SetString("CardsCardLevels", std::string(2 * 1024 * 1024, 'x'));
    engine.HeadlessFrame();
    engine.HeadlessFrame();
    if (!store.HasPendingWrites()) return 2;
    if (log->infos.size() != 1 || log->infos[0].find("can't be saved") == std::string::npos)
        return 3;
    if (Store::GetInt("fakeLevel") != 2) return 4;  // the game reads what it wrote
    auto reader = SqliteStore::Open(save);
    if (!reader || reader->Load() != StoreValues{{"fakeLevel", StoreValue(1)}}) return 5;

    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    // A refused commit is retried after a wait, not in the very next frame, so engine time has to
    // pass.
    engine.RunSeconds(1.0);
    if (store.HasPendingWrites()) return 6;
    const StoreValues saved = reader->Load();
    if (saved.size() != 2 || saved.at("fakeLevel") != StoreValue(2)) return 7;
    return 0;
}

TEST_F(SqliteStoreTest, ACommitTheDiskRefusesIsKeptAndWrittenWholeLater) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without unwinding into the fixture, which would delete the parent's
    // folder, or going on to run further tests. The exit code carries the result, as the child's
    // memory is not shared.
    if (child == 0) _exit(CommitAgainstAFullDisk(save));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if a signal killed the child; the exit status has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step numbered in CommitAgainstAFullDisk failed";
}

TEST(DefaultSavePathTest, FollowsTheDataHomeElseTheHomeFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate the pointers from getenv. Afterwards those
    // pointers serve only to tell an unset variable from one that was set, even to an empty text.
    const std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        std::optional<fs::path> expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to HOME; with neither
    // variable there is no path.
    const Case cases[] = {
        {"/data", "/home/p", fs::path("/data/forgeslice/save.db")},
        {nullptr, "/home/p", fs::path("/home/p/.local/share/forgeslice/save.db")},
        {"", "/home/p", fs::path("/home/p/.local/share/forgeslice/save.db")},
        {"relative", "/home/p", fs::path("/home/p/.local/share/forgeslice/save.db")},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(DefaultSavePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    xdg ? setenv("XDG_DATA_HOME", oldXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    home ? setenv("HOME", oldHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
