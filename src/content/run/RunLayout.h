#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/finish/FinishLayout.h"
#include "platform/core/Math.h"

// A run level's layout as its data file gives it (levels/runN.json): the track, the enemies with
// their body parts, the background pieces and the finish after the track's end.
namespace content {

// The body parts an enemy is made of, in the order they are built.
inline constexpr const char* kBodyPartNames[] = {"head",     "torso",   "leftArm",
                                                 "rightArm", "leftLeg", "rightLeg"};

struct PartLayout {
    std::string name;  // one of kBodyPartNames
    float hitPoints = 100.0f;
    bool mid = false;  // a hit plays the "Mid" reaction, else "High"
};

struct EnemyLayout {
    float at = 0.0f;                // distance along the track
    float side = 0.0f;              // sideways offset: below 0 left, above 0 right
    float height = 0.0f;            // above 0 the enemy stands on a pedestal
    std::vector<PartLayout> parts;  // the cuttable parts; the others only show
};

struct RunLayout {
    std::vector<platform::Vector3> track;       // the spline's control points on the ground
    std::vector<EnemyLayout> enemies;           // in order along the track
    std::vector<platform::Vector2> background;  // (x, z) of each background piece
    FinishLayout finish;  // its line lies at the track's end, which runs straight along +Z
};

struct RunLayoutResult {
    std::optional<RunLayout> layout;
    // "FILE: FIELD: what is wrong" when the layout is unusable.
    std::string error;
};

// Reads and checks a layout; `file` names it in the error.
RunLayoutResult ParseRunLayout(std::string_view file, std::string_view text);
// The shipped layout of that name, e.g. "levels/run1.json".
RunLayoutResult LoadRunLayout(std::string_view file);
// The first data file of the run scene with that build number, "levels/runB.json".
std::string RunLayoutFile(int build);
// The data file that run scene plays at the level shown: its "levels/runB-L.json" of the largest
// first level L not above `level`, else its first file. A run grows harder as the levels go by
// through the layouts its scene has.
std::string RunLayoutFile(int build, int level);
// The same among data files of these names.
std::string RunLayoutFile(int build, int level, const std::vector<std::string_view>& names);
// Every shipped layout's error, empty when all of them load: each run scene's first file must be
// there, every level file must be named for a run scene (runB.json or runB-L.json with L from 2)
// and must read. Checked at start-up, in time linear in the files' size.
std::vector<std::string> RunLayoutErrors();
// The same over data files of these names, read with `load` (a test's own files).
std::vector<std::string> RunLayoutErrors(
    const std::vector<std::string_view>& names,
    const std::function<RunLayoutResult(std::string_view)>& load);

}  // namespace content
