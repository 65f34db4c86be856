#include "content/RunStage.h"

#include "content/RunLayout.h"
#include "content/RunParts.h"

using namespace platform;

namespace content {

namespace {

// A straight track with only the obstacle: a scene whose layout cannot be read still plays and
// ends.
RunLayout Fallback() {
    RunLayout layout;
    layout.track = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 60.0f}};
    layout.obstacle = 40.0f;
    return layout;
}

}  // namespace

void BuildRunStage(const Shell& shell, int build) {
    RunLayoutResult loaded = LoadRunLayout(RunLayoutFile(build));
    if (!loaded.layout) Log::Error(loaded.error);
    // The error is logged and the scene is built all the same.
    BuildRunStage(shell, loaded.layout ? *loaded.layout : Fallback());
}

void BuildRunStage(const Shell& shell, const RunLayout& layout) {
    shell.swordSpline->SetControlPoints(layout.track);
    const Spline& track = shell.swordSpline->Path();
    run::BuildTrack(layout, track);
    const run::PlayerRig rig = run::BuildPlayerRig(shell);
    run::BuildEnemies(layout.enemies, track, *rig.detection);
}

}  // namespace content
