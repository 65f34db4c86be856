// What becomes of a save file that something is wrong with when the game opens it: only a
// damaged or foreign file is moved aside; one the disk merely refuses is read, kept and written
// once the disk takes it again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

#include "StoreFixtures.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that two results can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The stream is a temporary, so the bytes are flushed and the file closed by the end of the
// statement. Anything the file held before is gone.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database through SQLite itself, as another program would.
void Sql(const fs::path& path, const char* script) {
    sqlite3* db = nullptr;
    // An ASSERT in a helper leaves just the helper; the calling test goes on with the failure
    // recorded.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, script, nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    // SQLite allocates the message, so SQLite has to free it. It stays null when the script
    // succeeds, and freeing null does nothing.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Opens the file read-only, so looking at a mark cannot change it. The result is the first column
// of the first row, or -1 when there is no row.
int64_t PragmaOf(const fs::path& path, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
    const int64_t value =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// The immutable flag: even root cannot write a file so marked, nor add files to such a folder.
bool SetImmutable(const fs::path& path, bool on) {
    // Reading rights are enough to change the flags, and a folder can be opened this way too. The
    // result is false where the file system has no such flags or the process may not set them, and
    // callers then skip their case.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The other flags of the file are read first and kept; one bit changes.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// The game's values in every save these tests start from.
const StoreValues kSaved{{"Currency_Coins", StoreValue(std::string("180"))},
                         {"Gem1", StoreValue(25)}};

// Holds what a test takes away from the game and gives it back even when the test stops early. The
// members are public because the case table's functions and LockAgainstReaders set undo from
// outside the class.
class SaveFaultTest : public ::testing::Test {
  public:
    ~SaveFaultTest() override {
        // The order matters: undo may have to delete a file on the small disk, so it runs before
        // the unmount. Both come before the members are destroyed, because a folder still marked
        // immutable or still mounted could not be removed.
        if (undo) undo();
        // MNT_DETACH takes the disk out of the tree even if a file on it is still open.
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
    }

    // The game is closed when this returns, so the file is complete and no longer held by it.
    void WriteSave(const fs::path& path) {
        Launch game(path);
        // Strings and 32-bit integers are written; a value of another type added to kSaved would
        // be passed over without a word.
        for (const auto& [key, value] : kSaved) {
            if (const auto* text = std::get_if<std::string>(&value)) Store::SetString(key, *text);
            if (const auto* number = std::get_if<int32_t>(&value)) Store::SetInt(key, *number);
        }
    }

    std::vector<fs::path> FilesNamed(const fs::path& in, const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(in)) {
            // rfind with position 0 matches at the start of the name and nowhere else. Callers
            // pass "save.db." with the final dot, so neither save.db itself nor a side file such
            // as save.db-journal is counted.
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    // A file system of `size` (256k, 1m), so the disk can be filled for real.
    bool MountSmallDisk(const char* size = "256k") {
        // The mount point has to exist first. Mounting takes special rights, so false is an
        // ordinary answer and the caller skips.
        fs::create_directories(disk);
        mounted =
            mount("tmpfs", disk.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
        return mounted;
    }

    // Fills what is left of the small disk; the filler goes with `undo`.
    void FillDisk() {
        const fs::path filler = disk / "filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'x');
            // Writes blocks until the stream fails, which is when the disk has no room left.
            while (out.write(block.data(), block.size())) {
            }
        }
        // The path is captured by value because undo runs long after this function has returned.
        undo = [filler] { fs::remove(filler); };
    }

    TempFolder folder;
    fs::path disk = folder / "disk";
    bool mounted = false;
    std::function<void()> undo;  // gives back what a case took away (space, write access, lock)
};

TEST_F(SaveFaultTest, EachFaultAtLaunchIsAnsweredAsItDeserves) {
    struct Case {
        const char* name;
        // Puts the save at `save` into its state; a text to skip the case with, or empty.
        std::function<std::string(SaveFaultTest&, const fs::path& save)> make;
        const char* aside;  // the name part of the moved-aside file, or null when it is kept
        bool read;          // the player's values are there
        const char* message;
        const char* problem;  // SavingProblem() after the first commit
        bool savesOnceUndone;
    };
    // The faults fall into three groups. A file the disk or another program holds back stays in
    // place, and its values are there as long as it can be read. A damaged or foreign one is moved
    // aside and a fresh save begins. A save of a newer build is neither read nor touched.
    const Case cases[] = {
        {"a full disk",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             if (!t.MountSmallDisk()) return "tmpfs cannot be mounted here";
             t.WriteSave(save);
             const fs::path filler = t.disk / "filler";
             {
                 std::ofstream out(filler, std::ios::binary);
                 const std::string block(4096, 'x');
                 while (out.write(block.data(), block.size())) {
                 }
             }
             t.undo = [filler] { fs::remove(filler); };
             return "";
         },
         nullptr, true, "", "disk full", true},
        {"a read-only file",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             // The save has to be written before the flag is set, since nobody can write it
             // afterwards.
             t.WriteSave(save);
             if (!SetImmutable(save, true)) return "the immutable flag cannot be set here";
             t.undo = [save] { SetImmutable(save, false); };
             return "";
         },
         nullptr, true, "cannot be written now", "save file is read-only", true},
        {"a read-only folder",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             t.WriteSave(save);
             const fs::path folder = save.parent_path();
             if (!SetImmutable(folder, true)) return "the immutable flag cannot be set here";
             t.undo = [folder] { SetImmutable(folder, false); };
             return "";
         },
         nullptr, true, "cannot be written now", "save folder is read-only", true},
        {"a file locked by another program",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             t.WriteSave(save);
             // The connection has to outlive this function, because the lock lasts as long as its
             // transaction. It therefore lives on the heap until undo commits, closes and frees
             // it.
             auto* db = new sqlite3*(nullptr);
             sqlite3_open(save.c_str(), db);
             // An exclusive lock keeps readers out as well, so the game starts with no values.
             // Once the lock goes, the save is read and replaces what the game set meanwhile, so
             // Gem2 does not reach the file.
             sqlite3_exec(*db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                          nullptr);
             t.undo = [db] {
                 sqlite3_exec(*db, "COMMIT", nullptr, nullptr, nullptr);
                 sqlite3_close(*db);
                 delete db;
             };
             return "";
         },
         nullptr, false, "is in use by another program", "save file is in use", false},
        {"a file another program is writing to",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             t.WriteSave(save);
             auto* db = new sqlite3*(nullptr);
             sqlite3_open(save.c_str(), db);
             // BEGIN IMMEDIATE reserves writing but still lets others read, so here the values are
             // there and just saving has to wait.
             sqlite3_exec(*db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
             t.undo = [db] {
                 sqlite3_exec(*db, "COMMIT", nullptr, nullptr, nullptr);
                 sqlite3_close(*db);
                 delete db;
             };
             return "";
         },
         nullptr, true, "", "save file is in use", true},
        {"a truncated file",
         [](SaveFaultTest&, const fs::path& save) -> std::string {
             {
                 Launch game(save);
                 // 400 texts of 200 characters are 80,000 bytes spread over many pages, so halving
                 // the file leaves its header whole but cuts off pages it refers to.
                 for (int i = 0; i < 400; ++i)
                     Store::SetString("card" + std::to_string(i), std::string(200, 'a'));
             }
             std::string bytes = ReadBytes(save);
             bytes.resize(bytes.size() / 2);
             WriteBytes(save, bytes);
             return "";
         },
         "corrupt", false, "is damaged", "", false},
        {"random bytes",
         [](SaveFaultTest&, const fs::path& save) -> std::string {
             std::string garbage;
             // The formula gives the same bytes on each run: 0 for i = 0, then 7919 % 251 = 138,
             // and so on. The zero at the start already rules out an SQLite header.
             for (int i = 0; i < 5000; ++i)
                 garbage += static_cast<char>((i * 7919) % 251);
             WriteBytes(save, garbage);
             return "";
         },
         "corrupt", false, "is damaged", "", false},
        {"another program's database",
         [](SaveFaultTest&, const fs::path& save) -> std::string {
             Sql(save,
                 "CREATE TABLE scores(name TEXT, points INTEGER); "
                 "INSERT INTO scores VALUES('ada', 3);");
             return "";
         },
         "foreign", false, "another program's database", "", false},
        {"an unmarked table like ours whose schema entry is a blob",
         [](SaveFaultTest&, const fs::path& save) -> std::string {
             // SQLite holds a blob and a text to be unequal even when their bytes agree, so this
             // entry's type is not the text 'table'. Changing the schema table by hand needs
             // writable_schema.
             Sql(save,
                 "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
                 "INSERT INTO store VALUES('Gem1', 25); PRAGMA writable_schema=ON; "
                 "UPDATE sqlite_schema SET type = CAST('table' AS BLOB);");
             return "";
         },
         "foreign", false, "another program's database", "", false},
        {"a database marked as another program's, with a table like ours",
         [](SaveFaultTest&, const fs::path& save) -> std::string {
             // The same table with no mark is accepted as a save of an earlier build; here the
             // foreign application_id outweighs the matching shape.
             Sql(save,
                 "PRAGMA application_id=1234; CREATE TABLE store(key TEXT PRIMARY KEY NOT "
                 "NULL, value) WITHOUT ROWID; INSERT INTO store VALUES('Gem1', 25);");
             return "";
         },
         "foreign", false, "marked as another program's", "", false},
        {"our mark on a table of another shape",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             t.WriteSave(save);
             // The application_id is kept in the database header, so it survives the DROP. The
             // mark is still ours, which makes this file corrupt and not foreign.
             Sql(save, "DROP TABLE store; CREATE TABLE store(kex TEXT, value);");
             return "";
         },
         "corrupt", false, "tables are not the save file's", "", false},
        {"a save of a newer build",
         [](SaveFaultTest& t, const fs::path& save) -> std::string {
             t.WriteSave(save);
             // The version this build writes is 1, so 2 stands for a later format.
             Sql(save, "PRAGMA user_version=2;");
             return "";
         },
         nullptr, false, "comes from a newer build", "save file unusable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the case. A folder for each keeps the files moved aside in one case out of
        // the count of the next.
        const fs::path home = folder / "cases" / std::to_string(&c - cases);
        fs::create_directories(home);
        const fs::path save = (std::string(c.name) == "a full disk" ? disk : home) / "save.db";
        const std::string skip = c.make(*this, save);
        // GTEST_SKIP would end the whole test here, so a case that cannot be set up is reported
        // and passed over by hand.
        if (!skip.empty()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": " << skip << "\n";
            undo = nullptr;
            continue;
        }
        // Taken after the fault is in place and before the game opens the file, so a later
        // difference is the game's doing.
        const std::string before = ReadBytes(save);
        {
            Launch game(save);
            // The first error counts, or the first info line when there is no error. An empty
            // expected message is found in any text, so those cases check nothing about the log.
            const std::string said = game.log->errors.empty()
                                         ? (game.log->infos.empty() ? "" : game.log->infos[0])
                                         : game.log->errors[0];
            EXPECT_NE(said.find(c.message), std::string::npos) << said;
            if (*c.message) {
                EXPECT_NE(said.find(save.string()), std::string::npos) << said;
            }
            const auto aside = FilesNamed(save.parent_path(), "save.db.");
            if (c.aside) {
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_NE(aside[0].filename().string().find(c.aside), std::string::npos);
                // Compared inside EXPECT_TRUE so that a failure does not print whole files of
                // binary data.
                EXPECT_TRUE(ReadBytes(aside[0]) == before) << "moved aside unchanged";
                EXPECT_NE(said.find(aside[0].string()), std::string::npos) << said;
            } else {
                EXPECT_TRUE(aside.empty()) << aside[0];
            }
            EXPECT_EQ(game.store->Values() == kSaved, c.read);
            if (!c.read) {
                EXPECT_TRUE(game.store->Values().empty());
            }

            // A changed value gives the next frame something to commit, and that commit is what
            // meets the fault.
            Store::SetInt("Gem2", 3);
            game.engine.HeadlessFrame();
            EXPECT_EQ(game.store->SavingProblem(), c.problem);
            if (*c.problem) {
                EXPECT_TRUE(ReadBytes(save) == before) << "a refused file is left as it was";
                EXPECT_EQ(Store::GetInt("Gem2"), 3) << "the game plays on";
            }
            if (undo) undo();
            undo = nullptr;
            // Saving and reading are tried again about once a second, so 1.1 seconds are enough
            // for the next try after the fault is gone.
            game.engine.RunSeconds(1.1);
            if (c.savesOnceUndone) {
                StoreValues expected = kSaved;
                expected.emplace("Gem2", 3);
                EXPECT_EQ(SqliteStore::Open(save)->Load(), expected) << "saved at the next try";
                // The problem is still reported after the first save that works, and is cleared
                // when saving has gone well for a while, here within another 60 seconds.
                EXPECT_EQ(game.store->SavingProblem(), c.problem) << "until saving has held";
                game.engine.RunSeconds(60.0);
                EXPECT_EQ(game.store->SavingProblem(), "");
            }
        }
        if (c.savesOnceUndone) {
            // The game has closed by now; closing must not have taken anything back out of the
            // file.
            StoreValues expected = kSaved;
            expected.emplace("Gem2", 3);
            EXPECT_EQ(SqliteStore::Open(save)->Load(), expected);
        } else if (!c.aside) {
            EXPECT_TRUE(ReadBytes(save) == before) << "never written this run";
        } else {
            // The fresh save that took the place of the one moved aside holds just what this run
            // wrote.
            EXPECT_EQ(SqliteStore::Open(save)->Load(), (StoreValues{{"Gem2", StoreValue(3)}}));
        }
        if (mounted) {
            umount2(disk.c_str(), MNT_DETACH);
            // Keeps the destructor from unmounting the disk a second time.
            mounted = false;
        }
    }
}

TEST_F(SaveFaultTest, ASaveOfAnEarlierBuildIsReadAndMarkedAsOurs) {
    const fs::path save = folder / "save.db";
    // The same table as a current save but with neither mark set, so application_id reads 0,
    // SQLite's default.
    Sql(save,
        "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
        "INSERT INTO store VALUES('Currency_Coins', '180'); "
        "INSERT INTO store VALUES('Gem1', 25);");
    ASSERT_EQ(PragmaOf(save, "PRAGMA application_id"), 0);
    {
        Launch game(save);
        EXPECT_EQ(game.store->Values(), kSaved);
        EXPECT_TRUE(game.log->errors.empty());
        ASSERT_EQ(game.log->infos.size(), 1u);
        EXPECT_NE(game.log->infos[0].find("of an earlier build is now marked"), std::string::npos);
    }
    // Reading the old save writes both marks into it, which is why the second launch has nothing
    // to report.
    EXPECT_EQ(PragmaOf(save, "PRAGMA application_id"), 0x46534C43);
    EXPECT_EQ(PragmaOf(save, "PRAGMA user_version"), 1);
    Launch again(save);
    EXPECT_EQ(again.store->Values(), kSaved);
    EXPECT_TRUE(again.log->infos.empty()) << "marked once";
}

TEST_F(SaveFaultTest, AnEmptyDatabaseBecomesTheSaveFile) {
    const fs::path save = folder / "save.db";
    // Setting the version and running VACUUM makes a database with no table in it. That is neither
    // damaged nor foreign, so it is used in place and not moved aside.
    Sql(save, "PRAGMA user_version=0; VACUUM;");
    {
        Launch game(save);
        EXPECT_TRUE(game.store->Values().empty());
        EXPECT_TRUE(game.log->errors.empty());
        // No frame runs after this, so the value reaches the file as the game closes.
        Store::SetInt("Gem1", 1);
    }
    EXPECT_TRUE(FilesNamed(folder.Path(), "save.db.").empty());
    EXPECT_EQ(SqliteStore::Open(save)->Load(), (StoreValues{{"Gem1", StoreValue(1)}}));
}

// Play goes on while the disk is full: frames of coins and ore are earned, and once space comes
// back the file ends with the last frame's values, nothing dropped on the way.
TEST_F(SaveFaultTest, AGameOnAFullDiskSavesEverythingOnceSpaceComesBack) {
    if (!MountSmallDisk()) GTEST_SKIP() << "tmpfs cannot be mounted here";
    const fs::path save = disk / "save.db";
    WriteSave(save);
    Launch game(save);
    // The disk is filled after the launch here, so the fault strikes a game that is already
    // running with its save open.
    const fs::path filler = disk / "filler";
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size())) {
        }
    }
    // The last frame leaves 180 + 300 = 480 coins, 300 shards and a card list of 30,000
    // characters, which are the values the file must end with.
    for (int frame = 1; frame <= 300; ++frame) {
        Store::SetString("Currency_Coins", std::to_string(180 + frame));
        Store::SetInt("ShardCount", frame);
        // A card list that outgrows what is left on the disk.
        Store::SetString("CardsCardLevels",
                         std::string(static_cast<std::size_t>(frame) * 100, 'c'));
        game.engine.HeadlessFrame();
    }
    EXPECT_EQ(game.store->SavingProblem(), "disk full");
    fs::remove(filler);
    // Covers the next try and the minute or so of good saving after which the problem is cleared.
    game.engine.RunSeconds(61.0);
    EXPECT_EQ(game.store->SavingProblem(), "");
    const StoreValues saved = SqliteStore::Open(save)->Load();
    EXPECT_EQ(saved, game.store->Values());
    EXPECT_EQ(saved.at("Currency_Coins"), StoreValue(std::string("480")));
    EXPECT_EQ(saved.at("ShardCount"), StoreValue(300));
}

// Another program holds a lock that keeps readers out (an exclusive transaction); `undo` lets go.
void LockAgainstReaders(SaveFaultTest& t, const fs::path& save) {
    // On the heap because the lock has to last after this function returns. Whoever runs undo must
    // then clear it, since a second run would use a connection already closed and freed.
    auto* db = new sqlite3*(nullptr);
    sqlite3_open(save.c_str(), db);
    sqlite3_exec(*db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
    t.undo = [db] {
        sqlite3_exec(*db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(*db);
        delete db;
    };
}

// The game starts fresh while another program holds the save, reads it once the lock goes, and
// what the fresh game did meanwhile never reaches the save.
TEST_F(SaveFaultTest, ASaveLockedAtLaunchIsReadOnceFreeAndNeverOverwrittenByTheFreshGame) {
    const fs::path save = folder / "save.db";
    WriteSave(save);
    LockAgainstReaders(*this, save);
    Launch game(save);
    EXPECT_TRUE(game.store->Values().empty());
    EXPECT_TRUE(game.store->WaitingForSave());
    // One new key and one that the save also holds: reading the save later must drop the first and
    // bring the coins back to 180.
    Store::SetInt("Gem2", 3);
    Store::SetString("Currency_Coins", "0");
    game.engine.RunSeconds(5.0);
    EXPECT_TRUE(game.store->WaitingForSave()) << "still read again after five seconds";
    undo();
    undo = nullptr;
    game.engine.RunSeconds(1.1);
    EXPECT_FALSE(game.store->WaitingForSave());
    EXPECT_EQ(game.store->Values(), kSaved) << "the save as it was, the fresh game's writes gone";
    // From here on the game writes to the save as usual, so this value does reach the file, next
    // to the old ones.
    Store::SetInt("Gem3", 1);
    game.engine.HeadlessFrame();
    StoreValues expected = kSaved;
    expected.emplace("Gem3", 1);
    EXPECT_EQ(SqliteStore::Open(save)->Load(), expected);
    EXPECT_EQ(game.store->SavingProblem(), "");
}

TEST_F(SaveFaultTest, ASaveLockedForLongIsGivenUpAndTheFreshGameIsNeverSaved) {
    const fs::path save = folder / "save.db";
    WriteSave(save);
    const std::string before = ReadBytes(save);
    LockAgainstReaders(*this, save);
    Launch game(save);
    Store::SetInt("Gem2", 3);
    // After five seconds the game would still be waiting, as the test before shows; after 31 it
    // has given up.
    game.engine.RunSeconds(31.0);
    EXPECT_FALSE(game.store->WaitingForSave());
    EXPECT_TRUE(game.store->SaveUnreadable());
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(game.log->infos.empty());
    EXPECT_NE(game.log->infos.back().find("goes on without it and is not saved"),
              std::string::npos);
    undo();
    undo = nullptr;
    // The lock is gone, but the decision stands for the rest of the run: the save is not read any
    // more, so Gem2 stays in memory, and the file keeps its bytes.
    game.engine.RunSeconds(5.0);
    EXPECT_TRUE(game.store->Values().contains("Gem2")) << "the fresh game plays on";
    EXPECT_TRUE(ReadBytes(save) == before) << "and never reaches the save";
}

// Runs `play` as a player without root's rights, who cannot write a file without write bits:
// in a child as user nobody when the test runs as root. False when that cannot be had.
bool AsPlainUser(const fs::path& folder, const std::function<void()>& play) {
    // Without root's rights the permission bits already hold for this process, so no child is
    // needed.
    if (::geteuid() != 0) {
        play();
        return true;
    }
    constexpr uid_t kNobody = 65534;
    std::error_code ec;
    // The files made so far belong to root, and the player must own them to write them and to
    // change their permissions.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) return false;
    for (fs::path up = folder.parent_path(); up != up.root_path(); up = up.parent_path()) {
        if (::access(up.c_str(), X_OK) != 0) return false;
    }
    // Giving up root cannot be taken back, so it happens in a child, and the test process keeps
    // its rights for the tests after this one.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to go first, because once the user is no longer root the group cannot be
        // changed.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        // An exception must not leave this block, or the child would run on into the test runner
        // as a second copy of it.
        try {
            play();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    // Failures recorded in the child stay in the child's memory, so its exit code carries them
    // over: 0 is a clean run, 1 a failed check and 3 a user that could not be changed.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the player's run failed";
    // True means that the run took place, even if it failed; the check above has then recorded the
    // failure, and the caller must not skip.
    return true;
}

// A save the player made read-only (chmod a-w) before launch, and writable again later: read
// at once, saved once it is writable, and nothing left behind that stops a later launch.
TEST_F(SaveFaultTest, ASaveReadOnlyAtLaunchIsSavedOnceWritableAgain) {
    const fs::path home = folder / "home";
    fs::create_directories(home);
    const fs::path save = home / "save.db";
    // Root writes a file whatever its permission bits say, so the whole run happens as a plain
    // user.
    const bool ran = AsPlainUser(home, [&] {
        WriteSave(save);
        const auto writable = fs::perms::owner_write | fs::perms::group_write;
        // The first round makes the file writable while the game is open, the second after it has
        // closed. Both use the same save, so the second starts with the Gem2 of the first.
        for (const bool writableInTheSameRun : {true, false}) {
            SCOPED_TRACE(writableInTheSameRun ? "writable again while it runs" : "at next launch");
            fs::permissions(save, writable, fs::perm_options::remove);
            {
                Launch game(save);
                EXPECT_EQ(game.store->Values().at("Gem1"), StoreValue(25));
                // The second round writes 4 because the save already holds 3, and an equal value
                // would be no change to save.
                Store::SetInt("Gem2", writableInTheSameRun ? 3 : 4);
                game.engine.HeadlessFrame();
                EXPECT_EQ(game.store->SavingProblem(), "save file is read-only");
                if (writableInTheSameRun) {
                    fs::permissions(save, writable, fs::perm_options::add);
                    game.engine.RunSeconds(1.1);
                    const StoreValues saved = SqliteStore::Open(save)->Load();
                    EXPECT_TRUE(saved.contains("Gem2"))
                        << "saved once writable: " << game.log->infos.back();
                }
            }
            // In the first round the bits are already back and this changes nothing; in the second
            // it is what frees the file for the next launch.
            fs::permissions(save, writable, fs::perm_options::add);
            Launch next(save);
            Store::SetInt("Gem3", 1);
            next.engine.HeadlessFrame();
            EXPECT_EQ(next.store->SavingProblem(), "") << "nothing left behind blocks it";
            // Asks for the key alone, not its number: the 4 of the second round had no writable
            // file to go to, while the 3 was saved in the first.
            EXPECT_TRUE(next.store->Values().contains("Gem2"));
        }
    });
    if (!ran) GTEST_SKIP() << "no user without root's rights can be had here";
}

// Two minutes of play into a brand-new save on a 1 MB disk: every frame that changes something
// is saved, and the journal never takes the disk.
TEST_F(SaveFaultTest, ANewSaveOnASmallDiskKeepsSaving) {
    if (!MountSmallDisk("1m")) GTEST_SKIP() << "tmpfs cannot be mounted here";
    const fs::path save = disk / "save.db";
    Launch game(save);
    std::vector<std::string_view> problems;
    // The card list alone comes to over 3600 × 2000 characters, more than 7 MB, on a disk of 1 MB.
    // A journal that kept growing would fill it long before the end.
    for (int frame = 1; frame <= 3600; ++frame) {
        Store::SetString("Currency_Coins", std::to_string(frame));
        Store::SetInt("ShardCount", frame % 50);
        // The length changes from frame to frame, so the list is a new value each time.
        Store::SetString("CardsCardLevels", std::string(2000 + frame % 97, 'c'));
        game.engine.HeadlessFrame();
        if (!game.store->SavingProblem().empty()) problems.push_back(game.store->SavingProblem());
    }
    // The message is built when the check fails, and then the list has at least one entry for
    // front().
    EXPECT_TRUE(problems.empty()) << problems.size()
                                  << " frames could not be saved: " << problems.front();
    EXPECT_TRUE(SqliteStore::Open(save)->Load() == game.store->Values());
}

// A brand-new save whose first commit finds the disk full, and one that fills the disk later:
// both save everything once space comes back, as a save of an earlier session does.
TEST_F(SaveFaultTest, ANewSaveOnAFullDiskSavesOnceSpaceComesBack) {
    // Each round mounts a new, empty disk, so the save is brand-new both times.
    for (const bool fullAtFirstCommit : {true, false}) {
        SCOPED_TRACE(fullAtFirstCommit ? "full before the first commit" : "full after it");
        if (!MountSmallDisk()) GTEST_SKIP() << "tmpfs cannot be mounted here";
        const fs::path save = disk / "save.db";
        {
            Launch game(save);
            // The game is already open in both rounds; what differs is whether a first commit has
            // got through before the space is gone.
            if (fullAtFirstCommit) FillDisk();
            Store::SetString("Currency_Coins", "10");
            game.engine.HeadlessFrame();
            if (!fullAtFirstCommit) FillDisk();
            // The list grows by 300 characters a frame up to 18,000, so saving it needs space that
            // the file does not yet have.
            for (int frame = 1; frame <= 60; ++frame) {
                Store::SetString("CardsCardLevels",
                                 std::string(static_cast<std::size_t>(frame) * 300, 'c'));
                game.engine.HeadlessFrame();
            }
            EXPECT_EQ(game.store->SavingProblem(), "disk full");
            undo();
            // Cleared so that the destructor does not run it again after the disk has gone.
            undo = nullptr;
            game.engine.RunSeconds(61.0);
            EXPECT_EQ(game.store->SavingProblem(), "");
            EXPECT_TRUE(SqliteStore::Open(save)->Load() == game.store->Values());
        }
        umount2(disk.c_str(), MNT_DETACH);
        mounted = false;
    }
}

}  // namespace
