// Real levels played through as their scenarios play them, as `forgeslice sim` runs them: each
// scene's frames after its first second (median, 99th percentile, worst), the heap allocations
// they make (the allocation counter of bench/common; Bullet's memory comes from the engine's free
// lists, refilled through it), and the scene's load. Medians over the plays.
#include <benchmark/benchmark.h>

#include "PlayThrough.h"
#include "content/SceneNumbers.h"

namespace {

// The first run of a new player, swiped through its fights, coins and finish to its level end.
void BM_PlayedRun(benchmark::State& state) {
    ReportPlayedScene(state, "run_won_by_swipes", 1);
}
BENCHMARK(BM_PlayedRun)->Unit(benchmark::kMillisecond)->Iterations(5);

// A new player's first run completed with the test key, then five pairs of ore bought, each
// merged and set into the next slot until the sword grows.
void BM_PlayedForge(benchmark::State& state) {
    ReportPlayedScene(state, "forge_level_up", 2);
}
BENCHMARK(BM_PlayedForge)->Unit(benchmark::kMillisecond)->Iterations(5);

// From the forge to the armory: a pack of 5 dealt and collected, a card equipped, back again.
void BM_PlayedArmory(benchmark::State& state) {
    ReportPlayedScene(state, "cards_armory_visit", content::kArmoryBuildNumber);
}
BENCHMARK(BM_PlayedArmory)->Unit(benchmark::kMillisecond)->Iterations(5);

// Four goblins beaten, attack bought in the armory, a goblin hit with it in the arena again.
void BM_PlayedArena(benchmark::State& state) {
    ReportPlayedScene(state, "stats_hold_attack", content::kArenaBuild);
}
BENCHMARK(BM_PlayedArena)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
