#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A scene as a played script met it: the time and the heap allocations of each of its frames.
struct ScenePlay {
    int build = 0;
    // The frame that built the scene (the last frame of the scene before it, or the launch's
    // build) and the scene's first frame, which runs its start hooks.
    double loadUs = 0.0;
    uint64_t loadAllocations = 0;
    std::vector<double> frameUs;  // its frames after the first, in order
    std::vector<uint64_t> frameAllocations;
};

// Plays tests/scenarios/NAME.input through the game as `forgeslice sim` runs it (the options of
// its first line, a fresh in-memory save instead of a file, nothing printed), scene by scene.
std::vector<ScenePlay> PlayThrough(const std::string& name);

// The frames of every visit to the scenes of build `build`, each visit after its first second:
// what a player meets once a level is under way.
struct SteadyFrames {
    std::vector<double> frameUs;
    std::vector<double> frameAllocations;
    uint64_t allocations = 0;
    int framesAllocating = 0;
    uint64_t mostInAFrame = 0;
    double worstLoadUs = 0.0;
    uint64_t mostLoadAllocations = 0;
    int visits = 0;
};
SteadyFrames SteadyFramesOf(const std::vector<ScenePlay>& plays, int build);

namespace benchmark {
class State;
}

// Plays the script once per iteration and sets the counters of the scenes of build `build`:
// median, 99th-percentile and worst steady frame (medians over the iterations), heap
// allocations per steady frame (mean, median, 99th percentile), the frames that allocate and the
// most in one, and the slowest load with its allocations.
void ReportPlayedScene(benchmark::State& state, const std::string& name, int build);
