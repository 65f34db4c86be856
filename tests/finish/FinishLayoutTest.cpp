/*
 * Checks how ReadFinishLayout turns the finish entry of a level's JSON into a FinishLayout. The
 * reader returns an optional text: nothing for a good entry, otherwise the file name, the path of
 * the field and the rule it breaks. One parameterised test runs a table of faulty entries and also
 * looks for partial writes; another reads a good entry back. The file name is mere text here,
 * since the test parses the JSON itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/finish/FinishLayout.h"

namespace {

struct BadCase {
    const char* json;
    const char* error;
};

class BrokenFinish : public ::testing::TestWithParam<BadCase> {};

TEST_P(BrokenFinish, ABadEntryNamesTheFileTheFieldAndWhatIsWrong) {
    const BadCase c = GetParam();
    content::FinishLayout layout;
    // A speed that no entry in the table carries. Entries that fail on a row have a readable speed
    // of 6, so a reader that wrote values before finding the fault would show here.
    layout.speed = 4.0f;
    const auto error =
        content::ReadFinishLayout("levels/run3.json", platform::Json::parse(c.json), layout);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, c.error);
    EXPECT_FLOAT_EQ(layout.speed, 4.0f) << "a bad file changes nothing";
    EXPECT_TRUE(layout.rows.empty());
}

// Two entries break two rules at once and so pin the order of the checks. The one without a speed
// also has empty rows, yet speed is named; the second row at distance 5 also has x 4, yet its
// distance is named. Equal distances are refused as well: a row at 5 after a row at 5, and a wall
// at 5 behind a last row at 5.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFinish,
    ::testing::Values(
        BadCase{R"({"track": []})", "levels/run3.json: finish: is missing"},
        BadCase{R"({"finish": 3})", "levels/run3.json: finish: must be an object"},
        BadCase{R"({"finish": {"rows": [], "wallDistance": 9}})",
                "levels/run3.json: finish.speed: is missing"},
        BadCase{R"({"finish": {"speed": "fast", "rows": [], "wallDistance": 9}})",
                "levels/run3.json: finish.speed: must be a number"},
        BadCase{R"({"finish": {"speed": 6, "rows": [], "wallDistance": 9}})",
                "levels/run3.json: finish.rows: must be a list of at least one row"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [{"variant": 5}]}],
                    "wallDistance": 9}})",
                "levels/run3.json: finish.rows[0].blocks[0].variant: must be a whole number "
                "from 0 to 4"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [{"variant": -1}]}],
                    "wallDistance": 9}})",
                "levels/run3.json: finish.rows[0].blocks[0].variant: must be a whole number "
                "from 0 to 4"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [{"x": 1}]}],
                    "wallDistance": 9}})",
                "levels/run3.json: finish.rows[0].blocks[0].variant: is missing"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [2]}],
                    "wallDistance": 9}})",
                "levels/run3.json: finish.rows[0].blocks[0]: must be an object with a variant"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5}], "wallDistance": 9}})",
                "levels/run3.json: finish.rows[0].blocks: is missing"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [{"variant": 1}]},
                    {"distance": 5, "blocks": [{"variant": 1, "x": 4}]}], "wallDistance": 9}})",
                "levels/run3.json: finish.rows[1].distance: must be past the row before"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [{"variant": 1,
                    "x": 4}]}], "wallDistance": 9}})",
                "levels/run3.json: finish.rows[0].blocks[0].x: must be a number from -3 to 3"},
        BadCase{R"({"finish": {"speed": 6, "rows": [{"distance": 5, "blocks": [{"variant": 1}]}],
                    "wallDistance": 5}})",
                "levels/run3.json: finish.wallDistance: must be past the last row"}));

// Variants 0 and 4 are the two ends of the accepted range, and 6, 9.5 and 20 rise strictly as the
// reader requires. The first block shows that x may be left out, unlike the variant.
TEST(FinishLayout, AGoodEntryReadsEveryRowAndBlock) {
    content::FinishLayout layout;
    const auto error = content::ReadFinishLayout(
        "levels/run1.json", platform::Json::parse(R"({"finish": {"speed": 7.5, "rows": [
            {"distance": 6, "blocks": [{"variant": 0}]},
            {"distance": 9.5, "blocks": [{"variant": 3, "x": -1}, {"variant": 4, "x": 1}]}],
            "wallDistance": 20}})"),
        layout);
    ASSERT_FALSE(error.has_value()) << *error;
    EXPECT_FLOAT_EQ(layout.speed, 7.5f);
    ASSERT_EQ(layout.rows.size(), 2u);
    EXPECT_FLOAT_EQ(layout.rows[1].distance, 9.5f);
    ASSERT_EQ(layout.rows[1].blocks.size(), 2u);
    EXPECT_EQ(layout.rows[1].blocks[1].variant, 4);
    EXPECT_FLOAT_EQ(layout.rows[1].blocks[0].x, -1.0f);
    EXPECT_FLOAT_EQ(layout.wallDistance, 20.0f);
}

}  // namespace
