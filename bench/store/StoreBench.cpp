// The cost of a frame's commit to the save file against raw sqlite3 doing the same upserts in one
// transaction, and proof that repeated writes to one key in a frame cost one commit. Heap
// allocations are counted by the allocation counter of bench/common.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A save file of its own per benchmark, removed afterwards.
class BenchFile {
  public:
    explicit BenchFile(const char* name)
        : path_(fs::temp_directory_path() /
                ("fs-bench-" + std::to_string(::getpid()) + "-" + name + ".db")) {
        Remove();
    }
    ~BenchFile() { Remove(); }
    const fs::path& Path() const { return path_; }

  private:
    void Remove() {
        for (const char* side : {"", "-wal", "-shm"})
            fs::remove(fs::path(path_.native() + side));
    }
    fs::path path_;
};

// Counts the commits and the changes that reach the file.
class CountingBackend : public StoreBackend {
  public:
    explicit CountingBackend(std::unique_ptr<StoreBackend> inner) : inner_(std::move(inner)) {}
    StoreValues Load() override { return inner_->Load(); }
    bool Commit(const StoreBatch& batch, StoreError& error) override {
        ++commits;
        changes += static_cast<long>(batch.changes.size());
        return inner_->Commit(batch, error);
    }
    long commits = 0;
    long changes = 0;

  private:
    std::unique_ptr<StoreBackend> inner_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Gem" + std::to_string(i));
    return keys;
}

// Runs frames that each write `writes` values spread over `keys` keys, then commit.
void StoreFrames(benchmark::State& state, const char* name, int writes, int keyCount) {
    BenchFile file(name);
    CountingBackend* counted = nullptr;
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false, .store = [&] {
                                             auto counting = std::make_unique<CountingBackend>(
                                                 SqliteStore::Open(file.Path()));
                                             counted = counting.get();
                                             return counting;
                                         }}));
    CountingBackend& counter = *counted;
    const std::vector<std::string> keys = Keys(keyCount);
    int value = 0;
    // Every key exists before timing, as in a running game.
    for (const std::string& key : keys)
        Store::SetInt(key, 0);
    engine.HeadlessFrame();
    counter.commits = counter.changes = 0;
    const long allocationsBefore = AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < writes; ++i)
            Store::SetInt(keys[static_cast<std::size_t>(i % keyCount)], ++value);
        engine.HeadlessFrame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["commits/frame"] = static_cast<double>(counter.commits) / frames;
    state.counters["changes/commit"] =
        static_cast<double>(counter.changes) / static_cast<double>(counter.commits);
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / frames;
}

void BM_StoreFrame15Writes(benchmark::State& state) {
    StoreFrames(state, "store15", 15, 15);
}
BENCHMARK(BM_StoreFrame15Writes)->Repetitions(5)->ReportAggregatesOnly(true);

// The baseline: raw sqlite3, same file settings and table, the same 15 upserts in one transaction.
void BM_RawSqlite15Upserts(benchmark::State& state) {
    BenchFile file("raw15");
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.Path().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *begin, *commit, *upsert;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO store(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    const std::vector<std::string> keys = Keys(15);
    int value = 0;
    auto frame = [&] {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (const std::string& key : keys) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, ++value);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        sqlite3_step(commit);
        sqlite3_reset(commit);
    };
    frame();
    for (auto _ : state)
        frame();
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqlite15Upserts)->Repetitions(5)->ReportAggregatesOnly(true);

// 60 writes to one key in a frame: one commit of one change, about the cost of a single write.
void BM_StoreFrame60WritesToOneKey(benchmark::State& state) {
    StoreFrames(state, "store60", 60, 1);
}
BENCHMARK(BM_StoreFrame60WritesToOneKey)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreFrame1Write(benchmark::State& state) {
    StoreFrames(state, "store1", 1, 1);
}
BENCHMARK(BM_StoreFrame1Write)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the ratios the figures are read as, from the medians of the repetitions, after the
// usual table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            times_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                  run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Ratio("store frame of 15 writes / raw sqlite3 15 upserts", "BM_StoreFrame15Writes",
              "BM_RawSqlite15Upserts");
        Ratio("store frame of 60 writes to one key / of 1 write", "BM_StoreFrame60WritesToOneKey",
              "BM_StoreFrame1Write");
    }

  private:
    void Ratio(const char* label, const std::string& a, const std::string& b) {
        if (!times_.count(a) || !times_.count(b)) return;
        std::printf("%s: %.3f wall, %.3f cpu\n", label, times_[a].first / times_[b].first,
                    times_[a].second / times_[b].second);
    }
    std::map<std::string, std::pair<double, double>> times_;  // wall and cpu per iteration
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
