/*
 * Turns a level's JSON into a checked RunLayout, picks the file a run scene plays at a level, and
 * gathers the errors of the shipped files. ParseRunLayout calls Layout, which walks the JSON
 * through Reader; the first wrong field throws a Fault, and ParseRunLayout turns it into the error
 * text. The finish is read last, by ReadFinishLayout, from the same JSON. LoadRunLayout keeps each
 * parsed result by file name, so the start-up check and later loads share it. SceneAndLevelOf
 * decides what a file name means both for choosing a file and for checking names, so the two
 * agree.
 */
#include "content/run/RunLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "content/SceneNumbers.h"
#include "content/kit/DataFiles.h"
#include "platform/core/Json.h"
#include "platform/tween/Spline.h"

using platform::Json;

namespace content {

namespace {

constexpr float kMinHitPoints = 100.0f;
constexpr float kMaxHitPoints = 1000.0f;
constexpr float kMaxSide = 1.5f;
constexpr float kMaxHeight = 1.2f;
// Bounds x and z alike, on both sides of zero.
constexpr float kMaxCoordinate = 1000.0f;
// The player needs room to be noticed, slowed and to fight before the next enemy.
constexpr float kFirstEnemyAt = 15.0f;
// More than a level is made of: a list beyond these is a mistake, and building it would stall
// the level's start.
constexpr std::size_t kMostTrackPoints = 100;
constexpr std::size_t kMostEnemies = 200;
constexpr std::size_t kMostBackgroundPieces = 2000;

// A field that is wrong: its path and what is wrong with it.
struct Fault {
    // A path such as "enemies[2].parts[0].hitPoints"; the file's name is put before it in
    // ParseRunLayout.
    std::string field;
    std::string what;
};

// At the top the path is empty, and the name stands alone without a leading dot.
std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}
// Counts from 0 as JSON lists do, so the third enemy is "enemies[2]".
std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Holds no state. Each check returns the value it has accepted or throws a Fault, so calls can be
// nested and a caller never goes on with a wrong value.
class Reader {
  public:
    // The result refers into the object, so the parsed JSON must outlive it.
    const Json& Member(const Json& object, const std::string& path, const std::string& name) {
        const auto it = object.find(name);
        if (it == object.end()) throw Fault{Join(path, name), "is missing"};
        return *it;
    }
    const Json& Object(const Json& value, const std::string& path) {
        if (!value.is_object()) throw Fault{path.empty() ? "(top)" : path, "must be an object"};
        return value;
    }
    // The length is checked before any entry is read, so an overlong list costs no further work.
    const Json& Array(const Json& value, const std::string& path, std::size_t most) {
        if (!value.is_array()) throw Fault{path, "must be a list"};
        if (value.size() > most)
            throw Fault{path, "must list at most " + std::to_string(most) + " entries"};
        return value;
    }
    float Number(const Json& value, const std::string& path, float lo, float hi) {
        if (!value.is_number()) throw Fault{path, "must be a number"};
        // The range is tested on the double, before rounding: with a limit of 1.5, 1.50000001 is
        // refused although it would become 1.5 as a float.
        const double v = value.get<double>();
        if (!std::isfinite(v) || v < lo || v > hi) {
            throw Fault{path, "must be a number from " + Text(lo) + " to " + Text(hi)};
        }
        return static_cast<float>(v);
    }
    bool Flag(const Json& value, const std::string& path) {
        if (!value.is_boolean()) throw Fault{path, "must be true or false"};
        return value.get<bool>();
    }
    // Catches a misspelt optional field, which would otherwise be passed over and leave its
    // default in place.
    void OnlyKnown(const Json& object, const std::string& path,
                   std::initializer_list<std::string_view> names) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(names.begin(), names.end(), it.key()) == names.end())
                throw Fault{Join(path, it.key()), "is not a field of this table"};
        }
    }
    // Six significant digits keep float noise out of the messages: 1.2f prints as "1.2".
    static std::string Text(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
};

// The result's y holds the file's z; callers must turn it back into a ground position.
platform::Vector2 Point(Reader& r, const Json& value, const std::string& path) {
    r.Object(value, path);
    r.OnlyKnown(value, path, {"x", "z"});
    return {r.Number(r.Member(value, path, "x"), Join(path, "x"), -kMaxCoordinate, kMaxCoordinate),
            r.Number(r.Member(value, path, "z"), Join(path, "z"), -kMaxCoordinate, kMaxCoordinate)};
}

PartLayout Part(Reader& r, const Json& value, const std::string& path,
                std::vector<std::string>& seen) {
    r.Object(value, path);
    r.OnlyKnown(value, path, {"name", "hitPoints", "mid"});
    PartLayout part;
    const Json& name = r.Member(value, path, "name");
    const std::string namePath = Join(path, "name");
    if (!name.is_string()) throw Fault{namePath, "must be a text"};
    part.name = name.get<std::string>();
    // The message below spells out the same names, so a change to kBodyPartNames must be made
    // there too.
    if (std::find_if(std::begin(kBodyPartNames), std::end(kBodyPartNames),
                     [&](const char* n) { return part.name == n; }) == std::end(kBodyPartNames)) {
        throw Fault{namePath, "must be head, torso, leftArm, rightArm, leftLeg or rightLeg"};
    }
    if (std::find(seen.begin(), seen.end(), part.name) != seen.end())
        throw Fault{namePath, "names a part this enemy already lists"};
    // Recorded for the enemy's later parts: a second "head" in the same list is refused.
    seen.push_back(part.name);
    const Json& hit = r.Member(value, path, "hitPoints");
    const std::string hitPath = Join(path, "hitPoints");
    // Gives a low value its own short message: 50 yields "must be 100 or more", while 2000 or a
    // text falls through to Number.
    if (hit.is_number() && hit.get<double>() < kMinHitPoints)
        throw Fault{hitPath, "must be 100 or more"};
    part.hitPoints = r.Number(hit, hitPath, kMinHitPoints, kMaxHitPoints);
    if (value.contains("mid")) part.mid = r.Flag(value["mid"], Join(path, "mid"));
    return part;
}

EnemyLayout EnemyAt(Reader& r, const Json& value, const std::string& path, float length) {
    r.Object(value, path);
    r.OnlyKnown(value, path, {"at", "side", "height", "parts"});
    EnemyLayout enemy;
    // The track's length is the upper bound here; Layout later keeps the last enemy 10 short of
    // it. On a track shorter than 15 no enemy can be placed.
    enemy.at = r.Number(r.Member(value, path, "at"), Join(path, "at"), kFirstEnemyAt, length);
    if (value.contains("side"))
        enemy.side = r.Number(value["side"], Join(path, "side"), -kMaxSide, kMaxSide);
    if (value.contains("height"))
        enemy.height = r.Number(value["height"], Join(path, "height"), 0.0f, kMaxHeight);
    const std::string partsPath = Join(path, "parts");
    // As no name may repeat, the number of known names is also the longest valid list.
    const Json& parts =
        r.Array(r.Member(value, path, "parts"), partsPath, std::size(kBodyPartNames));
    if (parts.empty()) throw Fault{partsPath, "must list at least one part"};
    // Starts empty for each enemy, so different enemies may list the same parts.
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < parts.size(); ++i)
        enemy.parts.push_back(Part(r, parts[i], Index(partsPath, i), seen));
    return enemy;
}

RunLayout Layout(const Json& top) {
    Reader r;
    r.Object(top, "");
    // "finish" is let through here and checked later by ReadFinishLayout.
    r.OnlyKnown(top, "", {"track", "enemies", "background", "finish"});
    RunLayout layout;
    const Json& track = r.Array(r.Member(top, "", "track"), "track", kMostTrackPoints);
    // Two points are also what the check of the last stretch below relies on when it reads last -
    // 1.
    if (track.size() < 2) throw Fault{"track", "must list at least two points"};
    for (std::size_t i = 0; i < track.size(); ++i) {
        const platform::Vector2 p = Point(r, track[i], Index("track", i));
        // p.y is the point's z. Equal values are refused too, so the control points always advance
        // along +Z.
        if (i > 0 && p.y <= layout.track.back().z)
            throw Fault{Index("track", i) + ".z", "must lie further along than the point before"};
        layout.track.emplace_back(p.x, 0.0f, p.y);
    }
    // Enemies are placed by distance along the curve, so the length comes from a spline through
    // the same points, not from the last z.
    platform::Spline spline;
    spline.SetPoints(layout.track);
    const float length = spline.Length();

    const Json& enemies = r.Array(r.Member(top, "", "enemies"), "enemies", kMostEnemies);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EnemyLayout enemy = EnemyAt(r, enemies[i], Index("enemies", i), length);
        // Strictly increasing distances also make the last enemy the farthest, which lets the
        // finish check below look at that one alone.
        if (!layout.enemies.empty() && enemy.at <= layout.enemies.back().at)
            throw Fault{Index("enemies", i) + ".at",
                        "must lie further along than the enemy before"};
        layout.enemies.push_back(std::move(enemy));
    }
    if (top.contains("background")) {
        const Json& pieces = r.Array(top["background"], "background", kMostBackgroundPieces);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            layout.background.push_back(Point(r, pieces[i], Index("background", i)));
    }
    // The finish runs straight ahead from the track's end.
    const std::size_t last = layout.track.size() - 1;
    // An exact comparison is enough: the same number written twice in the file gives the same
    // float.
    if (layout.track[last].x != layout.track[last - 1].x)
        throw Fault{Index("track", last) + ".x",
                    "must equal the x of the point before: the "
                    "track ends straight ahead into the finish"};
    // With a length of 100, the last enemy may stand at 90 but not at 90.5.
    if (!layout.enemies.empty() && layout.enemies.back().at > length - 10.0f)
        throw Fault{Index("enemies", layout.enemies.size() - 1) + ".at",
                    "must lie at least 10 before the track's end, where the finish begins"};
    return layout;
}

// (B, L) of "levels/runB-L.json", (B, 1) of "levels/runB.json" for a run scene B and an L from
// 2; none for any other name.
std::optional<std::pair<int, int>> SceneAndLevelOf(std::string_view name) {
    constexpr std::string_view kFolder = "levels/run";
    constexpr std::string_view kEnding = ".json";
    if (!name.starts_with(kFolder) || !name.ends_with(kEnding)) return std::nullopt;
    // The folder part has no dot and the ending starts with one, so the two cannot overlap and the
    // length cannot drop below zero.
    const std::string_view stem =
        name.substr(kFolder.size(), name.size() - kFolder.size() - kEnding.size());
    const auto number = [](std::string_view digits) -> std::optional<int> {
        // No sign, no leading zero, and few enough digits for an int.
        if (digits.empty() || digits.size() > 6 || digits[0] == '0') return std::nullopt;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const std::size_t dash = stem.find('-');
    // Without a dash the position is npos, and substr takes the whole stem as the build number.
    const std::optional<int> build = number(stem.substr(0, dash));
    if (!build || !IsRunBuild(*build)) return std::nullopt;
    if (dash == std::string_view::npos) return std::pair{*build, 1};
    // For the stem "3-5" this reads 5. A second dash, as in "3-5-2", fails the digit test.
    const std::optional<int> level = number(stem.substr(dash + 1));
    // Level 1 belongs to the plain "runB.json", so "runB-1.json" is not a second name for it.
    if (!level || *level < 2) return std::nullopt;
    return std::pair{*build, *level};
}

}  // namespace

RunLayoutResult ParseRunLayout(std::string_view file, std::string_view text) {
    const std::string name(file);
    // The last argument turns off parse exceptions; bad text gives a discarded value, tested on
    // the next line.
    Json top = Json::parse(text.begin(), text.end(), nullptr, false);
    if (top.is_discarded()) return {std::nullopt, name + ": not readable as JSON"};
    RunLayout layout;
    try {
        layout = Layout(top);
    } catch (const Fault& fault) {
        // Gives, for example, "levels/run1.json: track[1].z: must lie further along than the point
        // before".
        return {std::nullopt, name + ": " + fault.field + ": " + fault.what};
    }
    if (std::optional<std::string> error = ReadFinishLayout(file, top, layout.finish))
        return {std::nullopt, *error};
    return {layout, ""};
}

RunLayoutResult LoadRunLayout(std::string_view file) {
    // The shipped files never change: each is read once, for the start-up check and every load.
    static std::map<std::string, RunLayoutResult, std::less<>> read;
    if (const auto it = read.find(file); it != read.end()) return it->second;
    const std::optional<std::string_view> text = DataFile(file);
    if (!text) return {std::nullopt, std::string(file) + ": no such data file"};
    // A layout with errors is kept like a good one, so asking again gives the same error without
    // parsing. A name without data returns above and is not kept.
    return read.emplace(std::string(file), ParseRunLayout(file, *text)).first->second;
}

std::string RunLayoutFile(int build) {
    return "levels/run" + std::to_string(build) + ".json";
}

std::string RunLayoutFile(int build, int level) {
    return RunLayoutFile(build, level, DataFileNames());
}

std::string RunLayoutFile(int build, int level, const std::vector<std::string_view>& names) {
    // The fallback is returned even when names does not hold it; loading it then reports the
    // missing file.
    std::string file = RunLayoutFile(build);
    int from = 1;
    for (std::string_view name : names) {
        const auto scene = SceneAndLevelOf(name);
        // Keeps the largest first level not above the one asked for, whatever the order of names.
        // With files for 2, 5 and 9, level 7 takes 2, then 5, and passes over 9.
        if (scene && scene->first == build && scene->second <= level && scene->second > from) {
            file = std::string(name);
            from = scene->second;
        }
    }
    return file;
}

std::vector<std::string> RunLayoutErrors() {
    return RunLayoutErrors(DataFileNames(),
                           [](std::string_view file) { return LoadRunLayout(file); });
}

std::vector<std::string> RunLayoutErrors(
    const std::vector<std::string_view>& names,
    const std::function<RunLayoutResult(std::string_view)>& load) {
    // Every run scene's file, whether or not it is there, then any other level file.
    std::vector<std::string> files;
    // Listing these without looking at names is what makes a missing first file show up as a load
    // error.
    for (int build = 1; build <= kLevelCountOfGame; ++build) {
        if (IsRunBuild(build)) files.push_back(RunLayoutFile(build));
    }
    for (std::string_view name : names) {
        // Skips first files already listed, so none is reported twice, and names outside
        // "levels/", which are not run layouts.
        if (name.starts_with("levels/") &&
            std::find(files.begin(), files.end(), name) == files.end())
            files.emplace_back(name);
    }
    std::vector<std::string> errors;
    for (const std::string& file : files) {
        // The name is judged first, and a misnamed file is not loaded. Each file adds at most one
        // error, as parsing stops at its first fault.
        if (!SceneAndLevelOf(file)) {
            errors.push_back(file +
                             ": is named for no run scene: runB.json or runB-L.json, with B a "
                             "run scene's build number and L the first level it plays, from 2");
        } else if (RunLayoutResult result = load(file); !result.layout) {
            errors.push_back(result.error);
        }
    }
    return errors;
}

}  // namespace content
