// Costs of the engine core: the update loop against a bare virtual-call loop, sequences, heap
// allocations in a steady frame (counted by the allocation counter of bench/common), and leaving
// a scene of N components by their number.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "GrowthReporter.h"
#include "Trivial.h"
#include "platform/core/Core.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

constexpr int kComponents = 10000;

void BM_EngineFrame10kUpdates(benchmark::State& state) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    for (int i = 0; i < kComponents; ++i)
        SceneObject::Create("O")->AddComponent<Trivial>();
    // One frame runs untimed, so whatever the engine does once for new components stays out of the
    // result.
    engine.HeadlessFrame();
    for (auto _ : state)
        engine.HeadlessFrame();
    // An item is one component's share of a frame, which makes the rate comparable with that of
    // the plain loop.
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_EngineFrame10kUpdates);

// The baseline: the same virtual Update and LateUpdate calls on the same components, no engine.
void BM_PlainLoop10kUpdates(benchmark::State& state) {
    // The engine is here only for the objects to be created in; its frame is never run.
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    std::vector<Component*> all;
    for (int i = 0; i < kComponents; ++i) {
        all.push_back(SceneObject::Create("O")->AddComponent<Trivial>());
    }
    for (auto _ : state) {
        // Two passes, so that every Update comes before the first LateUpdate. Trivial overrides
        // only Update, so the second pass costs the calls to the inherited LateUpdate.
        for (Component* c : all)
            c->Update();
        for (Component* c : all)
            c->LateUpdate();
        // Makes the compiler treat the tick counts as read, so it cannot drop or merge their
        // writes across iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainLoop10kUpdates);

class Waiter : public Component {
  public:
    // Never finishes by itself: with 0 seconds it resumes every frame, with 60 it stays suspended
    // and shows what a waiting sequence costs.
    Sequence Forever(float seconds) {
        for (;;)
            co_await WaitSeconds(seconds);
    }
    Sequence Once() { co_await NextFrame(); }
};

// 1,000 sequences resume every frame, 1,000 more wait for a minute.
void BM_SequencesResuming(benchmark::State& state) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    auto* waiter = SceneObject::Create("W")->AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i)
        waiter->StartSequence(waiter->Forever(0.0f));
    for (int i = 0; i < 1000; ++i)
        waiter->StartSequence(waiter->Forever(60.0f));
    engine.HeadlessFrame();
    for (auto _ : state)
        engine.HeadlessFrame();
    // Only the 1,000 sequences with no wait are counted as items; the cost of carrying the waiting
    // ones is spread over them.
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("items = resumed sequences");
}
BENCHMARK(BM_SequencesResuming);

void BM_SteadyFrameAllocations(benchmark::State& state) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    auto* waiter = SceneObject::Create("W")->AddComponent<Waiter>();
    for (int i = 0; i < kComponents; ++i)
        SceneObject::Create("O")->AddComponent<Trivial>();
    for (int i = 0; i < 1000; ++i)
        waiter->StartSequence(waiter->Forever(0.0f));
    for (int i = 0; i < 1000; ++i)
        waiter->StartSequence(waiter->Forever(60.0f));
    // The sequences' first resumes, and the allocations that come with them, are over before the
    // counter is read.
    engine.RunFrames(3);
    long frames = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        engine.HeadlessFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations);

void BM_StartSequence(benchmark::State& state) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    auto* waiter = SceneObject::Create("W")->AddComponent<Waiter>();
    int started = 0;
    for (auto _ : state) {
        waiter->StartSequence(waiter->Once());
        // Once ends when it is resumed after one frame, so without these frames the live sequences
        // would pile up with the iteration count. Draining them in batches of 1,000 keeps the cost
        // of pausing the timer small per start.
        if (++started == 1000) {
            state.PauseTiming();
            engine.HeadlessFrame();  // let them end so the pool is reused
            engine.HeadlessFrame();
            started = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StartSequence);

// Leaving a scene of N objects with a component each (N = 100, 1000, 10000), half of the
// components disabled and so never started, as the armory's hidden tiles and pages are: the time
// to discard it.
void BM_LeaveScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    engine.RegisterScene(1, "Full", [count](Scene&) {
        for (int i = 0; i < count; ++i) {
            SceneObject::Create("O")->AddComponent<Trivial>()->SetEnabled(i % 2 == 0);
        }
    });
    engine.RegisterScene(2, "Empty", [](Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
        state.ResumeTiming();
        engine.LoadSceneNow(2);
    }
}
BENCHMARK(BM_LeaveScene)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter({{"BM_LeaveScene", "time"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
