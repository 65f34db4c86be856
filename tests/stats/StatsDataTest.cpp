/*
 * Checks the loading of the stat table, both the shipped one and texts written here. A StatsData
 * result carries either a table in db or a message in error, and the tests look at both sides: a
 * good table has an empty error, a broken one a null db and an exact message. The message leads
 * from the file name to the entry's index and field, so changing its wording or the order of
 * entries changes what is expected here.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/kit/StatsData.h"

using Wexa::Stats::StatTypes;

namespace {

// A size of three together with a hit for each of the three types proves that no type is doubled
// or absent. The null checks are assertions because the lines after them dereference the pointers.
// At level 0 the effect must equal the base value, so an unbought stat starts from the table's own
// figure.
TEST(StatsDataTest, TheShippedTableHoldsOneStatOfEachTypeWithItsPicture) {
    const content::StatsData data = content::LoadStatsDB();
    ASSERT_NE(data.db, nullptr) << data.error;
    EXPECT_TRUE(data.error.empty());
    ASSERT_EQ(data.db->stats.size(), 3u);
    for (StatTypes type : {StatTypes::Attack, StatTypes::Defence, StatTypes::Income}) {
        const auto stat = data.db->GetStat(type);
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(stat->Name(), Wexa::Stats::StatTypeName(type));
        EXPECT_NE(stat->Icon(), nullptr);
        EXPECT_FALSE(stat->Description().empty());
        EXPECT_EQ(stat->Level(), 0);
        EXPECT_FLOAT_EQ(stat->GetEffect(), stat->baseValue);
    }
    EXPECT_FLOAT_EQ(data.db->GetStat(StatTypes::Attack)->baseValue, 1.0f)
        << "a player who bought nothing deals the base damage";
}

TEST(StatsDataTest, ABrokenTableNamesTheFileTheEntryAndTheField) {
    // Two valid entries, Defence and Income, that fill up the table around the entry being tested.
    // Their empty descriptions are accepted, whereas an empty name is refused below.
    const std::string good =
        R"({"statType": "Defence", "baseValue": 0, "ceilValue": 1, "maxLevel": 5, "name": "D", "description": "", "icon": "shield"}, {"statType": "Income", "baseValue": 0, "ceilValue": 1, "maxLevel": 5, "name": "I", "description": "", "icon": "coin"})";
    // The entry under test goes in front, so its faults are reported as stats[0].
    const auto table = [&good](const std::string& attack) {
        return R"({"stats": [)" + attack + ", " + good + "]}";
    };
    // Supplies the valid text fields and leaves the numbers to the caller, so a number left out is
    // really missing from the entry. Cases that need another type, name or icon spell out the
    // whole entry instead.
    const auto attack = [](const std::string& fields) {
        return R"({"statType": "Attack", "name": "A", "description": "", "icon": "sword", )" +
               fields + "}";
    };
    struct Case {
        std::string text;
        std::string error;
    };
    // Each text breaks one rule, so the expected message has a single cause. 1e300 is valid JSON
    // but lies beyond a 32-bit float's largest value, about 3.4e38. The doubled Income is reported
    // at stats[2], because the entry in front takes the type first and the one in good, at index
    // 2, repeats it. With good alone every entry is valid, and the fault is the absent Attack,
    // which belongs to the list and not to an entry.
    const Case cases[] = {
        {"{\"stats\": [", "t.json: not valid JSON"},
        {"[]", "t.json: stats: must be a list of stats"},
        {R"({"stats": {}})", "t.json: stats: must be a list of stats"},
        {table("7"), "t.json: stats[0]: must be an object"},
        {table(attack(R"("baseValue": 1, "ceilValue": 2)")),
         "t.json: stats[0].maxLevel: is missing"},
        {table(attack(R"("baseValue": 1, "ceilValue": 2, "maxLevel": 0)")),
         "t.json: stats[0].maxLevel: must be from 1 to 1000000"},
        {table(attack(R"("baseValue": 1, "ceilValue": 2, "maxLevel": 2.5)")),
         "t.json: stats[0].maxLevel: must be a whole number"},
        {table(attack(R"("baseValue": "1", "ceilValue": 2, "maxLevel": 2)")),
         "t.json: stats[0].baseValue: must be a number of a 32-bit float's range"},
        {table(attack(R"("baseValue": 1, "ceilValue": 1e300, "maxLevel": 2)")),
         "t.json: stats[0].ceilValue: must be a number of a 32-bit float's range"},
        {table(attack(R"("baseValue": 1, "ceilValue": 2, "maxLevel": 2, "level": 3)")),
         "t.json: stats[0].level: is not a field of a stat"},
        {table(
             R"({"statType": "Speed", "name": "A", "description": "", "icon": "sword", "baseValue": 1, "ceilValue": 2, "maxLevel": 2})"),
         "t.json: stats[0].statType: must be \"Attack\", \"Defence\" or \"Income\""},
        {table(
             R"({"statType": "Attack", "name": "", "description": "", "icon": "sword", "baseValue": 1, "ceilValue": 2, "maxLevel": 2})"),
         "t.json: stats[0].name: must be a text that is not empty"},
        {table(
             R"({"statType": "Attack", "name": "A", "description": "", "icon": "axe", "baseValue": 1, "ceilValue": 2, "maxLevel": 2})"),
         "t.json: stats[0].icon: must be \"sword\", \"shield\" or \"coin\""},
        {table(
             R"({"statType": "Income", "name": "A", "description": "", "icon": "sword", "baseValue": 1, "ceilValue": 2, "maxLevel": 2})"),
         "t.json: stats[2].statType: Income is already in the table"},
        {R"({"stats": [)" + good + "]}", "t.json: stats: no stat of type Attack"},
    };
    for (const Case& c : cases) {
        const content::StatsData data = content::ParseStatsDB("t.json", c.text);
        EXPECT_EQ(data.db, nullptr) << c.text;
        EXPECT_EQ(data.error, c.error) << c.text;
    }
    // The same helpers with valid numbers must parse; otherwise the failures above might come from
    // the helpers and not from the broken field.
    const content::StatsData fine = content::ParseStatsDB(
        "t.json", table(attack(R"("baseValue": 1, "ceilValue": 2, "maxLevel": 2)")));
    ASSERT_NE(fine.db, nullptr) << fine.error;
    EXPECT_EQ(fine.db->GetStat(StatTypes::Attack)->MaxLevel(), 2);
}

}  // namespace
