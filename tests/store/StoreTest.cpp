/*
 * Drives the key-value store through its static calls and checks reads, batching, failures and
 * shutdown. Writes show up in reads at once but wait in memory until a frame ends, or until a
 * pause, a save or a quit pushes them out as one batch. The tests that look at those batches give
 * the engine a backend that reports into a journal owned by the test, so the result can be read
 * from outside, even after the engine is gone. Setting a failure reason in the journal makes the
 * backend refuse batches, which shows how pending writes, retries and log lines behave until it is
 * cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StoreFixtures.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

// Remembers every batch it was given and what they add up to; can be told to fail.
class RecordingBackend : public StoreBackend {
  public:
    // Kept apart from the backend because the engine owns the backend through a unique_ptr, while
    // the test has to set failures and read results from outside. It must outlive the engine,
    // since the backend holds only a raw pointer to it.
    struct Journal {
        std::vector<StoreBatch> commits;
        // Counts refused batches too, whereas commits holds only batches that got past the refusal
        // check. The difference between the two is the number of refusals.
        int tries = 0;
        std::optional<StoreError::Kind> fail;  // refuse every batch for this reason
        MemoryStoreBackend saved;
        StoreValues Saved() { return saved.Load(); }
    };
    explicit RecordingBackend(Journal* journal) : journal_(journal) {}
    StoreValues Load() override { return journal_->saved.Load(); }
    bool Commit(const StoreBatch& batch, StoreError& error) override {
        ++journal_->tries;
        if (journal_->fail) {
            // The failure test searches the log for this text, to see that the backend's own
            // message reaches the log line.
            error = StoreError{*journal_->fail, "the storage says no"};
            return false;
        }
        journal_->commits.push_back(batch);
        return journal_->saved.Commit(batch, error);
    }

  private:
    Journal* journal_;
};

class StoreTest : public ::testing::Test {
  protected:
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
};

TEST_F(StoreTest, MissingKeysReadAsTheReadersDefault) {
    EXPECT_EQ(Store::GetInt("lastPlayedLevel"), 0);
    EXPECT_EQ(Store::GetInt("lastPlayedLevel", 1), 1);
    EXPECT_EQ(Store::GetFloat("soundVolume"), 0.0f);
    EXPECT_EQ(Store::GetFloat("soundVolume", 1.0f), 1.0f);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "");
    EXPECT_EQ(Store::GetString("Currency_Coins", "0"), "0");
    EXPECT_FALSE(Store::HasKey("lastPlayedLevel"));
}

TEST_F(StoreTest, AKeyHoldsOneTypeAndOtherReadersGetTheirDefault) {
    // Each row gives what the three readers return for one key. The defaults passed below (5, 9.0f
    // and "none") differ from the written values, so a returned default can't be mistaken for a
    // converted value: "text" holds "12", yet GetInt must give 5 and not 12.
    struct Case {
        const char* written;
        int asInt;
        float asFloat;
        std::string asText;
    };
    Store::SetInt("int", -7);
    Store::SetFloat("float", 0.1f);
    Store::SetString("text", "12");
    const Case cases[] = {
        {"int", -7, 9.0f, "none"},
        {"float", 5, 0.1f, "none"},
        {"text", 5, 9.0f, "12"},  // a text of digits is still a text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store::GetInt(c.written, 5), c.asInt) << c.written;
        // An exact comparison on purpose: 0.1f must come back as the very same float, without a
        // detour through rounded text.
        EXPECT_EQ(Store::GetFloat(c.written, 9.0f), c.asFloat) << c.written;
        EXPECT_EQ(Store::GetString(c.written, "none"), c.asText) << c.written;
        EXPECT_TRUE(Store::HasKey(c.written));
    }
}

TEST_F(StoreTest, WritingReplacesTheValueAndItsType) {
    Store::SetInt("hapticState", 1);
    Store::SetInt("hapticState", 0);
    EXPECT_EQ(Store::GetInt("hapticState", 1), 0);
    Store::SetString("hapticState", "off");
    // The default 1 differs from the last int written, 0, so a leftover int under the key would
    // show up here.
    EXPECT_EQ(Store::GetInt("hapticState", 1), 1);
    EXPECT_EQ(Store::GetString("hapticState"), "off");
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllForgetValues) {
    Store::SetInt("a", 1);
    Store::SetInt("b", 2);
    Store::DeleteKey("a");
    Store::DeleteKey("never written");
    EXPECT_FALSE(Store::HasKey("a"));
    EXPECT_EQ(Store::GetInt("a", -1), -1);
    EXPECT_TRUE(Store::HasKey("b"));
    Store::DeleteAll();
    EXPECT_FALSE(Store::HasKey("b"));
    Store::SetInt("c", 3);
    EXPECT_EQ(Store::GetInt("c"), 3);
}

TEST_F(StoreTest, ANonFiniteFloatIsRefusedWithAMessageAndTheOldValueStays) {
    LogLines log;
    Store::SetFloat("hp", 2.5f);
    Store::SetFloat("hp", std::numeric_limits<float>::quiet_NaN());
    Store::SetFloat("hp", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Store::GetFloat("hp"), 2.5f);
    // Both NaN and infinity must be reported, one error each. ASSERT leaves the test on a
    // mismatch, which guards the index on the next line.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("\"hp\""), std::string::npos);
}

class StoreCommitTest : public ::testing::Test {
  protected:
    StoreCommitTest() : store(engine.Module<StoreModule>()) {}

    // Member order matters: the journal is built before the engine whose backend points to it, and
    // destroyed after it, so a commit during shutdown still has somewhere to go. The store
    // reference comes last because it is taken from the finished engine.
    RecordingBackend::Journal journal;
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false, .store = [this] {
                                             return std::make_unique<RecordingBackend>(&journal);
                                         }})};
    StoreModule& store;
};

TEST_F(StoreCommitTest, AFramesWritesAreCommittedTogetherAtItsEnd) {
    Store::SetInt("Gem1", 2);
    Store::SetString("Currency_Coins", "120");
    EXPECT_TRUE(journal.commits.empty());
    EXPECT_EQ(Store::GetInt("Gem1"), 2);  // reads see the pending writes
    engine.HeadlessFrame();
    ASSERT_EQ(journal.commits.size(), 1u);
    EXPECT_EQ(journal.commits[0].changes.size(), 2u);
    engine.HeadlessFrame();
    EXPECT_EQ(journal.commits.size(), 1u) << "a frame without writes commits nothing";
}

TEST_F(StoreCommitTest, SixtyWritesToOneKeyInAFrameAreOneChangeOfOneCommit) {
    for (int i = 1; i <= 60; ++i)
        Store::SetInt("ShardCount", i);
    engine.HeadlessFrame();
    ASSERT_EQ(journal.commits.size(), 1u);
    ASSERT_EQ(journal.commits[0].changes.size(), 1u);
    // Later writes overwrite the pending one, so the single change carries the last value, 60.
    EXPECT_EQ(journal.Saved().at("ShardCount"), StoreValue(60));
}

TEST_F(StoreCommitTest, PauseQuitAndSaveCommitAtOnce) {
    Store::SetInt("fakeLevel", 2);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(journal.commits.size(), 1u);
    engine.SetApplicationPaused(false);
    Store::SetInt("fakeLevel", 3);
    Store::Save();
    // Two commits in all: one from the pause and one from Save. Resuming had nothing pending and
    // added none.
    EXPECT_EQ(journal.commits.size(), 2u);
    Store::SetInt("fakeLevel", 4);
    engine.Quit();
    EXPECT_EQ(journal.commits.size(), 3u);
    EXPECT_EQ(journal.Saved().at("fakeLevel"), StoreValue(4));
}

// Uses no fixture because the journal must be filled before the engine starts and loads from it.
TEST(StoreLoadTest, SavedValuesAreLoadedAndDeletesReachTheBackend) {
    RecordingBackend::Journal journal;
    StoreBatch earlier;
    earlier.changes = {{"old", StoreValue(1)}, {"gone", StoreValue(2)}};
    StoreError error;
    // Goes straight to the saved values, past the recording backend, so neither tries nor commits
    // counts it.
    journal.saved.Commit(earlier, error);

    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false, .store = [&journal] {
                                             return std::make_unique<RecordingBackend>(&journal);
                                         }}));
    EXPECT_EQ(Store::GetInt("old"), 1);
    Store::DeleteKey("gone");
    engine.HeadlessFrame();
    EXPECT_EQ(journal.Saved(), (StoreValues{{"old", StoreValue(1)}}));
    Store::SetInt("before", 1);
    Store::DeleteAll();
    Store::SetInt("after", 2);
    engine.HeadlessFrame();
    // Order within one frame counts: DeleteAll drops the loaded "old" and the pending "before",
    // but not "after", which was written later.
    EXPECT_EQ(journal.Saved(), (StoreValues{{"after", StoreValue(2)}}));
}

TEST_F(StoreCommitTest, WhileTheDiskRefusesTheGamePlaysOnAndEveryFrameIsSavedOnceItTakesThem) {
    LogLines log;
    Store::SetInt("Gem1", 3);
    // Puts Gem1 into the saved values while commits still work, so its later delete has something
    // to remove. This is also the first of the counted tries.
    engine.HeadlessFrame();
    journal.fail = StoreError::Kind::DiskFull;
    int coins = 0;
    // Four seconds of play: a purchase every frame, and a key deleted on the way.
    for (int frame = 1; frame <= 120; ++frame) {
        coins += 5;
        Store::SetString("Currency_Coins", std::to_string(coins));
        Store::SetInt("ShardCount", frame);
        if (frame == 60) Store::DeleteKey("Gem1");
        engine.HeadlessFrame();
        // The problem must be reported on every frame, including those between retries when the
        // backend isn't asked.
        EXPECT_EQ(store.SavingProblem(), "disk full");
    }
    EXPECT_LE(journal.tries, 6) << "tried about once a second, not every frame";
    EXPECT_GE(journal.tries, 4);
    EXPECT_FALSE(store.Commit()) << "never reported as saved";
    ASSERT_EQ(log.infos.size(), 1u) << "one line for the whole time the disk is full";
    EXPECT_NE(log.infos[0].find("progress can't be saved: disk full"), std::string::npos);
    EXPECT_NE(log.infos[0].find("the storage says no"), std::string::npos);

    journal.fail = StoreError::Kind::ReadOnly;
    // Slightly longer than the retry interval of about a second, so at least one try meets the new
    // reason.
    engine.RunSeconds(1.1);
    EXPECT_EQ(store.SavingProblem(), "save file is read-only");
    ASSERT_EQ(log.infos.size(), 2u) << "a change of reason is a change of state";
    EXPECT_NE(log.infos[1].find("save file is read-only"), std::string::npos);

    journal.fail.reset();
    engine.RunSeconds(1.1);
    EXPECT_FALSE(store.HasPendingWrites());
    // Everything refused so far arrives merged: 120 purchases of 5 coins make 600, the shard count
    // is the last frame's 120, and Gem1 is absent because its delete from frame 60 was kept
    // through the refusals.
    EXPECT_EQ(journal.Saved(), (StoreValues{{"Currency_Coins", StoreValue(std::string("600"))},
                                            {"ShardCount", StoreValue(120)}}));
    EXPECT_EQ(store.SavingProblem(), "save file is read-only") << "until saving has held a while";
    EXPECT_EQ(log.infos.size(), 2u);
    engine.RunSeconds(60.0);
    EXPECT_EQ(store.SavingProblem(), "");
    ASSERT_EQ(log.infos.size(), 3u);
    EXPECT_EQ(log.infos[2], "Store: progress is saved again");
    EXPECT_TRUE(log.errors.empty());

    // Saving works again at once, frame by frame.
    const int tries = journal.tries;
    Store::SetInt("ShardCount", 121);
    engine.HeadlessFrame();
    // One frame, one try: no retry delay is left over from the failure.
    EXPECT_EQ(journal.tries, tries + 1);
    EXPECT_EQ(journal.Saved().at("ShardCount"), StoreValue(121));
}

// A nearly full disk refuses a commit now and then (every 20 to 27 s) and takes the next: the
// player is told once, the notice stays while it goes on, and the log has its start and its end.
TEST_F(StoreCommitTest, ADiskThatRefusesNowAndThenIsOneFaultNotMany) {
    LogLines log;
    int shown = 0;
    bool wasShown = false;
    for (int frame = 1; frame <= 30 * 300; ++frame) {
        Store::SetInt("ShardCount", frame);
        // Refusals fall on frames 600, 1200, 1800 and 2400, then on multiples of 630 from 3150 to
        // 5670. At 30 frames a second the longest gap is 750 frames, or 25 s, too short for the
        // notice to end. After frame 5670 there are 111 s of good saves, enough to end it.
        const bool refuses = frame <= 30 * 200 && frame % (30 * (20 + frame / 3000 % 8)) == 0;
        if (refuses) journal.fail = StoreError::Kind::DiskFull;
        engine.HeadlessFrame();
        journal.fail.reset();
        const bool isShown = !store.SavingProblem().empty();
        // Counts only the change from hidden to shown, so a notice that stays up for many frames
        // adds one.
        shown += isShown && !wasShown;
        wasShown = isShown;
    }
    EXPECT_EQ(shown, 1) << "the notice came and went";
    EXPECT_FALSE(wasShown) << "it ends once saving has held a minute";
    ASSERT_EQ(log.infos.size(), 2u);
    EXPECT_NE(log.infos[0].find("progress can't be saved: disk full"), std::string::npos);
    EXPECT_EQ(log.infos[1], "Store: progress is saved again");
    EXPECT_EQ(journal.Saved().at("ShardCount"), StoreValue(30 * 300));
}

TEST_F(StoreCommitTest, PauseAndQuitTryAtOnceAndAQuitThatCannotSaveSaysSo) {
    LogLines log;
    journal.fail = StoreError::Kind::Locked;
    Store::SetInt("fakeLevel", 2);
    // This refused frame starts the wait for the next retry, which the pause below must cut short.
    engine.HeadlessFrame();
    const int tries = journal.tries;
    engine.SetApplicationPaused(true);
    EXPECT_EQ(journal.tries, tries + 1) << "going to the background does not wait for the retry";
    engine.SetApplicationPaused(false);
    EXPECT_EQ(store.SavingProblem(), "save file is in use");
    engine.Quit();
    ASSERT_EQ(log.infos.size(), 2u);
    EXPECT_NE(log.infos[1].find("quits with progress that could not be saved"), std::string::npos);
}

TEST_F(StoreCommitTest, AQuitThatSavesSaysNothing) {
    LogLines log;
    Store::SetInt("fakeLevel", 2);
    engine.Quit();
    EXPECT_EQ(journal.Saved().at("fakeLevel"), StoreValue(2));
    EXPECT_TRUE(log.infos.empty());
}

TEST_F(StoreTest, AValueReadAsAnotherTypeIsReportedOnceByKey) {
    LogLines log;
    Store::SetInt("Currency_Coins", 120);
    Store::SetString("ShardCount", "7");
    EXPECT_EQ(Store::GetString("Currency_Coins", "0"), "0");
    EXPECT_EQ(Store::GetString("Currency_Coins", "0"), "0");
    EXPECT_EQ(Store::GetInt("ShardCount", 0), 0);
    EXPECT_EQ(Store::GetInt("ShardCount", 0), 0);
    // Four mismatched reads give two lines, one for each key.
    ASSERT_EQ(log.infos.size(), 2u);
    EXPECT_EQ(log.infos[0],
              "Store: \"Currency_Coins\" holds an int but is read as a text; it reads as the "
              "default");
    EXPECT_EQ(log.infos[1],
              "Store: \"ShardCount\" holds a text but is read as an int; it reads as the default");
    EXPECT_EQ(Store::GetInt("missing", 4), 4);
    EXPECT_EQ(log.infos.size(), 2u) << "a missing key is no fault";
}

// Writes during teardown, after the last frame has ended, so no end-of-frame commit can pick the
// value up.
class SavesOnDestroy : public Component {
  public:
    void OnDestroy() override { Store::SetInt("closed", 1); }
};

TEST(StoreLoadTest, WritesMadeWhileTheEngineShutsDownAreNotLost) {
    RecordingBackend::Journal journal;
    {
        Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false, .store = [&journal] {
                                                 return std::make_unique<RecordingBackend>(
                                                     &journal);
                                             }}));
        SceneObject::Create("Closer")->AddComponent<SavesOnDestroy>();
        engine.HeadlessFrame();
    }
    // Checked after the inner scope has destroyed the engine. The value can only be here if
    // shutdown commits after components have had their OnDestroy.
    EXPECT_EQ(journal.Saved().at("closed"), StoreValue(1));
}

}  // namespace
