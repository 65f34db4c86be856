// Costs of the helper library against their baselines in the same run: the pool against copying
// and destroying a template, the number texts against std::to_string, the saved list against the
// JSON library alone. Heap allocations are counted by the allocation counter of bench/common.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "helpers/NumberExtensions.h"
#include "helpers/Pool.h"
#include "helpers/SerializedList.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Wexa::Helpers::NumberExtensions;
using Wexa::Helpers::Pool;
using Wexa::Helpers::SerializedList;

namespace {

class Icon : public Component {};

Template IconTemplate() {
    return Template([](SceneObject* parent) {
        SceneObject* icon = SceneObject::Create("Icon", parent);
        icon->AddComponent<Icon>();
        return icon;
    });
}

void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_op"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

// One object handed out and given back again.
void BM_PoolReuse(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    Pool<Icon> pool(IconTemplate(), false, 0.0f);
    pool.SetObjectAvailable(pool.GetAvailableObject());
    const long before = AllocationCount();
    for (auto _ : state) {
        Icon* icon = pool.GetAvailableObject();
        benchmark::DoNotOptimize(icon);
        pool.SetObjectAvailable(icon);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_PoolReuse);

// The baseline: a fresh copy of the template each time, destroyed at once.
void BM_CopyAndDestroyBaseline(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    const Template icon = IconTemplate();
    int copies = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        SceneObject* copy = icon.Instantiate();
        benchmark::DoNotOptimize(copy);
        DestroyImmediate(copy);
        if (++copies == 1000) {
            state.PauseTiming();
            engine.HeadlessFrame();  // releases the destroyed copies
            copies = 0;
            state.ResumeTiming();
        }
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_CopyAndDestroyBaseline);

// Ten time-based requests a frame with a busy time of 1.5 s: the pool stops growing at the
// objects asked for within 1.5 s and then only reuses them.
void BM_PoolTimeBasedSteadyFrame(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    Pool<Icon> pool(IconTemplate(), true, 1.5f);
    auto frame = [&] {
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(pool.GetAvailableObject());
        engine.HeadlessFrame();
    };
    for (int i = 0; i < 90; ++i)
        frame();
    const long before = AllocationCount();
    for (auto _ : state)
        frame();
    CountAllocations(state, before);
    state.counters["pool_size"] = pool.Count();
}
BENCHMARK(BM_PoolTimeBasedSteadyFrame);

// The baseline: the same frame without the pool requests.
void BM_EmptyFrameBaseline(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    engine.RunFrames(3);
    for (auto _ : state)
        engine.HeadlessFrame();
}
BENCHMARK(BM_EmptyFrameBaseline);

const int32_t kCoinCounts[] = {7, 999, 1500, 25000, 999999, 2500000, 1234567890, -5000};

void BM_ToUnitString(benchmark::State& state) {
    std::size_t i = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        std::string text =
            NumberExtensions::ToUnitString(kCoinCounts[i++ % std::size(kCoinCounts)]);
        benchmark::DoNotOptimize(text);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_ToUnitString);

void BM_ToStringBaseline(benchmark::State& state) {
    std::size_t i = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        std::string text = std::to_string(kCoinCounts[i++ % std::size(kCoinCounts)]);
        benchmark::DoNotOptimize(text);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_ToStringBaseline);

struct SaveUnit {
    int id = 0;
    int count = 0;
    int level = 0;
};
WEXA_HELPERS_RECORD(SaveUnit, id, count, level)

constexpr int kCards = 100;

// A collection's card progress written and read back as text.
void BM_SerializedListRoundTrip(benchmark::State& state) {
    SerializedList<SaveUnit> units;
    for (int i = 0; i < kCards; ++i)
        units.Add({i, i % 7, i % 4});
    const long before = AllocationCount();
    for (auto _ : state) {
        const std::string text = units.ToJson();
        auto loaded = SerializedList<SaveUnit>::FromJson(text);
        benchmark::DoNotOptimize(loaded);
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_SerializedListRoundTrip);

// The baseline: the JSON library building, writing and parsing the same document, unchecked.
void BM_RawJsonRoundTrip(benchmark::State& state) {
    const long before = AllocationCount();
    for (auto _ : state) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 0; i < kCards; ++i)
            list.push_back({{"id", i}, {"count", i % 7}, {"level", i % 4}});
        nlohmann::ordered_json record;
        record["list"] = std::move(list);
        const std::string text = record.dump();
        auto parsed = nlohmann::ordered_json::parse(text);
        std::vector<SaveUnit> loaded;
        for (const auto& unit : parsed["list"])
            loaded.push_back(
                {unit["id"].get<int>(), unit["count"].get<int>(), unit["level"].get<int>()});
        benchmark::DoNotOptimize(loaded);
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_RawJsonRoundTrip);

}  // namespace

BENCHMARK_MAIN();
