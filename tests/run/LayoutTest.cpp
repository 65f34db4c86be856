/*
 * Checks how run layouts are named, chosen by level, read and refused, without starting the
 * engine. RunLayoutFile turns a run scene's build number and a level into a file name,
 * LoadRunLayout reads that file, and ParseRunLayout works on text given to it; both return either
 * a layout or an error naming the file. RunLayoutErrors goes over a list of names with a loader
 * passed in, so tests can give it files that don't exist. The shipped files are tested for rising
 * difficulty, and small edits of one good text for exact error messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/kit/DataFiles.h"
#include "content/run/RunLayout.h"

namespace {

TEST(LayoutTest, EveryShippedRunLayoutLoads) {
    EXPECT_TRUE(content::RunLayoutErrors().empty());
    for (int build : {1, 3, 5}) {
        const content::RunLayoutResult result =
            content::LoadRunLayout(content::RunLayoutFile(build));
        // Stops the test here on a failed load, since the lines below read through the optional
        // layout.
        ASSERT_TRUE(result.layout) << result.error;
        EXPECT_GE(result.layout->enemies.size(), 3u) << build;
        EXPECT_GE(result.layout->track.size(), 4u) << "a track with curves";
    }
}

// The smallest text these tests start from. The broken cases are made by finding pieces of it
// letter for letter, so changing its spacing or values means changing their search strings too.
constexpr const char* kGood = R"({
  "track": [{"x": 0, "z": 0}, {"x": 3, "z": 60}, {"x": 0, "z": 100}, {"x": 0, "z": 120}],
  "enemies": [{"at": 30, "parts": [{"name": "head", "hitPoints": 100}]}],
  "finish": {"speed": 5, "rows": [{"distance": 6, "blocks": [{"variant": 0}]}], "wallDistance": 12}
})";

// Enemies whose every part takes more than three hits: each costs a punch however well aimed.
int Tough(const content::RunLayout& layout) {
    int tough = 0;
    for (const auto& enemy : layout.enemies) {
        // Starts above any real value, so the first part replaces it. The lowest part decides:
        // with parts of 250 and 400 the enemy is not tough, because aiming at the first needs only
        // three hits.
        float weakest = 1e9f;
        for (const auto& part : enemy.parts)
            weakest = std::min(weakest, part.hitPoints);
        // The comparison adds 1 or 0. A hit takes 100, so exactly 300 still falls to three hits
        // and does not count.
        tough += weakest > 300.0f;
    }
    return tough;
}

TEST(LayoutTest, EachRunSceneGrowsHarderWithTheLevelShown) {
    std::set<std::string> met;
    for (int build : {1, 3, 5}) {
        std::string file;
        content::RunLayout last;
        for (int level = 1; level <= 60; ++level) {
            const std::string now = content::RunLayoutFile(build, level);
            // The three run scenes take turns by level: build / 2 gives 0, 1 and 2 for builds 1, 3
            // and 5. Level 8, for example, has (8 - 1) % 3 = 1 and belongs to build 3. Only levels
            // a player meets in that scene add to the set.
            if (level <= 30 && (level - 1) % 3 == build / 2) met.insert(now);
            // Neighbouring levels often share a file; comparing a layout with itself would fail
            // the strict check on finish speed.
            if (now == file) continue;
            const content::RunLayoutResult loaded = content::LoadRunLayout(now);
            ASSERT_TRUE(loaded.layout) << loaded.error;
            if (!file.empty()) {
                // Tough enemies and the enemy count may stay level from one file to the next, but
                // must not drop; the finish speed has to rise every time.
                EXPECT_GE(Tough(*loaded.layout), Tough(last)) << now << " after " << file;
                EXPECT_GE(loaded.layout->enemies.size(), last.enemies.size()) << now;
                EXPECT_GT(loaded.layout->finish.speed, last.finish.speed)
                    << now << ": a faster finish gives each block fewer cuts";
            }
            file = now;
            last = *loaded.layout;
        }
        EXPECT_GE(Tough(last), 7) << "the last layout of run " << build;
    }
    EXPECT_EQ(content::RunLayoutFile(1, 1), "levels/run1.json");
    EXPECT_EQ(content::RunLayoutFile(1, 4), "levels/run1.json");
    EXPECT_EQ(content::RunLayoutFile(1, 7), "levels/run1-7.json");
    EXPECT_EQ(content::RunLayoutFile(1, 12), "levels/run1-7.json");
    EXPECT_GE(met.size(), 9u) << "different layouts met in levels 1 to 30";
    EXPECT_EQ(Tough(*content::LoadRunLayout("levels/run1.json").layout), 0)
        << "the first runs kill with a hit or two";
}

// A layout is played from the first level its name gives, in the run scene its name gives.
TEST(LayoutTest, TheLayoutOfALevelIsTheLatestItsSceneHasBegun) {
    // The list mixes in another scene's file and one that is no level at all; neither may be
    // picked for scene 3.
    const std::vector<std::string_view> names{"levels/run3.json", "levels/run3-8.json",
                                              "levels/run3-20.json", "levels/run5-8.json",
                                              "stats.json"};
    EXPECT_EQ(content::RunLayoutFile(3, 2, names), "levels/run3.json");
    EXPECT_EQ(content::RunLayoutFile(3, 8, names), "levels/run3-8.json");
    EXPECT_EQ(content::RunLayoutFile(3, 19, names), "levels/run3-8.json");
    // The starting levels have to be compared as numbers: as text, 20 would sort before 8 and the
    // wrong file would come out last.
    EXPECT_EQ(content::RunLayoutFile(3, 500, names), "levels/run3-20.json");
    EXPECT_EQ(content::RunLayoutFile(1, 30, names), "levels/run1.json")
        << "a scene with none of its own plays its first file";
}

TEST(LayoutTest, ALevelFileNamedForNoRunSceneIsReported) {
    // The first three names are good. The others fail for a scene that does not exist, a starting
    // level below 2, a leading zero, a level that is no number, and a name of another form.
    const std::vector<std::string_view> names{
        "levels/run1.json",   "levels/run3.json",    "levels/run5.json",   "levels/run2.json",
        "levels/run1-1.json", "levels/run1-07.json", "levels/run1-x.json", "levels/extra.json"};
    // Returns a good layout whatever the name, so every error in the result must come from the
    // name.
    const auto load = [](std::string_view file) -> content::RunLayoutResult {
        return content::ParseRunLayout(file, kGood);
    };
    const std::string why =
        ": is named for no run scene: runB.json or runB-L.json, with B a run scene's build "
        "number and L the first level it plays, from 2";
    EXPECT_EQ(content::RunLayoutErrors(names, load),
              (std::vector<std::string>{"levels/run2.json" + why, "levels/run1-1.json" + why,
                                        "levels/run1-07.json" + why, "levels/run1-x.json" + why,
                                        "levels/extra.json" + why}));
}

// Changes only the first match. If the piece is not found the text comes back unchanged and still
// parses, so a broken case with a mistyped search string fails its test instead of passing
// unnoticed.
std::string Without(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

TEST(LayoutTest, ABrokenLayoutNamesTheFileTheFieldAndWhatIsWrong) {
    // The unedited text must load, or the cases below could be refused for something other than
    // their own edit.
    ASSERT_TRUE(content::ParseRunLayout("levels/t.json", kGood).layout);
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string g = kGood;
    // Each case makes one edit and expects the full message. The upper limit 120.221 comes from
    // the track's length, a little more than its straight pieces, 60.07 + 40.11 + 20 = 120.19, so
    // a change to the track in the good text moves it. An enemy at 118 is inside that limit but
    // only about 2 from the end, and so gets the other message.
    const Case cases[] = {
        {"{ not json", "levels/t.json: not readable as JSON"},
        {"[1, 2]", "levels/t.json: (top): must be an object"},
        {Without(g, R"("speed": 5)", R"("speed": "far")"),
         "levels/t.json: finish.speed: must be a number"},
        {Without(g, R"("hitPoints": 100)", R"("hitPoints": 50)"),
         "levels/t.json: enemies[0].parts[0].hitPoints: must be 100 or more"},
        {Without(g, R"("hitPoints": 100)", R"("hitPoints": 5000)"),
         "levels/t.json: enemies[0].parts[0].hitPoints: must be a number from 100 to 1000"},
        {Without(g, R"("name": "head")", R"("name": "tail")"),
         "levels/t.json: enemies[0].parts[0].name: must be head, torso, leftArm, rightArm, "
         "leftLeg or rightLeg"},
        {Without(g, R"({"name": "head", "hitPoints": 100})",
                 R"({"name": "head", "hitPoints": 100}, {"name": "head", "hitPoints": 100})"),
         "levels/t.json: enemies[0].parts[1].name: names a part this enemy already lists"},
        {Without(g, R"([{"name": "head", "hitPoints": 100}])", "[]"),
         "levels/t.json: enemies[0].parts: must list at least one part"},
        {Without(g, R"("at": 30)", R"("at": 3)"),
         "levels/t.json: enemies[0].at: must be a number from 15 to 120.221"},
        {Without(g, R"("at": 30,)", R"("at": 30, "side": 4,)"),
         "levels/t.json: enemies[0].side: must be a number from -1.5 to 1.5"},
        {Without(g, R"("at": 30,)", R"("at": 30, "colour": 4,)"),
         "levels/t.json: enemies[0].colour: is not a field of this table"},
        {Without(g, R"({"x": 3, "z": 60})", R"({"x": 3, "z": -60})"),
         "levels/t.json: track[1].z: must lie further along than the point before"},
        {Without(g, R"(, {"x": 3, "z": 60}, {"x": 0, "z": 100}, {"x": 0, "z": 120})", ""),
         "levels/t.json: track: must list at least two points"},
        {Without(g, R"({"x": 0, "z": 120})", R"({"x": 1, "z": 120})"),
         "levels/t.json: track[3].x: must equal the x of the point before: the track ends "
         "straight ahead into the finish"},
        {Without(g, R"("at": 30)", R"("at": 118)"),
         "levels/t.json: enemies[0].at: must lie at least 10 before the track's end, where the "
         "finish begins"},
        {Without(g, R"("variant": 0)", R"("variant": 7)"),
         "levels/t.json: finish.rows[0].blocks[0].variant: must be a whole number from 0 to 4"},
        {Without(g, R"({"variant": 0})", R"({"x": 1})"),
         "levels/t.json: finish.rows[0].blocks[0].variant: is missing"},
        {Without(g, R"(,
  "finish": {"speed": 5, "rows": [{"distance": 6, "blocks": [{"variant": 0}]}], "wallDistance": 12})",
                 ""),
         "levels/t.json: finish: is missing"},
    };
    for (const Case& c : cases) {
        const content::RunLayoutResult result = content::ParseRunLayout("levels/t.json", c.text);
        EXPECT_FALSE(result.layout) << c.error;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
}

// A layout far beyond what a level is made of is refused at once, before anything is built of it.
TEST(LayoutTest, ALayoutOutOfRangeIsRefusedWithItsField) {
    const std::string g = kGood;
    // The list is left open here; the closing bracket is added where the piece is put into the
    // text. The comma goes before every entry but the first, to keep the JSON valid.
    std::string pieces = R"("background": [)";
    for (int i = 0; i < 20000; ++i)
        pieces += std::string(i ? "," : "") + R"({"x": 5, "z": 7})";
    std::string rows = R"("rows": [)";
    // Distances rise by 1 from 6, so the rows are in order. The case's wall distance of 30000 is
    // over its own limit of 1000 as well, and the expected message shows that the number of rows
    // is reported first.
    for (int i = 0; i < 20000; ++i)
        rows += std::string(i ? "," : "") + R"({"distance": )" + std::to_string(6 + i) +
                R"(, "blocks": [{"variant": 0}]})";
    // Both 1e300 and 1e39 are valid JSON numbers that a double can hold but a float cannot, so the
    // range has to be checked before any narrowing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Without(g, R"("speed": 5)", R"("speed": 1e300)"),
         "levels/t.json: finish.speed: must be a number from 0.5 to 50"},
        {Without(g, R"("wallDistance": 12)", R"("wallDistance": 1e39)"),
         "levels/t.json: finish.wallDistance: must be a number from 1 to 1000"},
        {Without(g, R"("enemies":)", pieces + R"(], "enemies":)"),
         "levels/t.json: background: must list at most 2000 entries"},
        {Without(g, R"("rows": [{"distance": 6, "blocks": [{"variant": 0}]}], "wallDistance": 12)",
                 rows + R"(], "wallDistance": 30000)"),
         "levels/t.json: finish.rows: must list at most 200 rows"},
    };
    for (const auto& [text, error] : cases) {
        const content::RunLayoutResult result = content::ParseRunLayout("levels/t.json", text);
        EXPECT_FALSE(result.layout) << error;
        EXPECT_EQ(result.error, error);
    }
}

// A run scene's file that is not there is reported at start-up, not when its scene opens.
TEST(LayoutTest, AMissingRunFileIsReportedAtStartUp) {
    // Scene 3 has no file in this list, so going through the listed names alone would find nothing
    // wrong; the first file of each run scene has to be asked for as well.
    const std::vector<std::string_view> names{"levels/run1.json", "levels/run5.json"};
    const auto load = [&](std::string_view file) -> content::RunLayoutResult {
        if (std::find(names.begin(), names.end(), file) == names.end())
            return {std::nullopt, std::string(file) + ": no such data file"};
        return content::ParseRunLayout(file, kGood);
    };
    EXPECT_EQ(content::RunLayoutErrors(names, load),
              (std::vector<std::string>{"levels/run3.json: no such data file"}));
}

TEST(LayoutTest, AnUnknownFileIsReported) {
    // This goes through the real loader, where the test above supplies its own, and expects the
    // same wording.
    EXPECT_EQ(content::LoadRunLayout("levels/run9.json").error,
              "levels/run9.json: no such data file");
}

}  // namespace
