/*
 * Checks that lists saved to the key-value store as compact JSON load back equal, and that text
 * which is no saved list loads as an empty list with one log line. The fixture starts an engine
 * and collects log lines, so a test can tell a quiet load from a reported one. Tests fill the
 * store through Save, or directly through SetString when they need text that Save would not write.
 * The array wrapper's tests at the end use neither the store nor the log, so they run without an
 * engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "helpers/SerializedArray.h"
#include "helpers/SerializedList.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;
using Wexa::Helpers::SerializedArray;
using Wexa::Helpers::SerializedList;

namespace {

// The shape of a card's saved progress.
struct SaveUnit {
    // Declaration order matters: initialisers such as {0, 3, 1} fill id, count and level by
    // position.
    int id = 0;
    int count = 0;
    int level = 0;
    // Comparing two vectors of this type with EXPECT_EQ needs an element equality; the defaulted
    // one covers the three members.
    bool operator==(const SaveUnit&) const = default;
};
// The names and order given here match the saved text the first test expects, so a rename or
// reorder changes the stored form.
WEXA_HELPERS_RECORD(SaveUnit, id, count, level)

class SerializedListTest : public ::testing::Test {
  protected:
    // The body runs after engine and logLines are built, so lines logged while the engine starts
    // are not counted.
    SerializedListTest() {
        Log::AddObserver([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    std::vector<std::string> logLines;
};

TEST_F(SerializedListTest, SavedFormsAreCompactWithMembersInOrder) {
    SerializedList<int> slots;
    slots.Add(2);
    slots.Add(-1);
    slots.Add(-1);
    slots.Save("CardsEquippedCards");
    EXPECT_EQ(Store::GetString("CardsEquippedCards"), R"({"list":[2,-1,-1]})");

    SerializedList<SaveUnit> units;
    units.Add({0, 3, 1});
    units.Add({1, 0, 0});
    units.Save("CardsCardLevels");
    EXPECT_EQ(Store::GetString("CardsCardLevels"),
              R"({"list":[{"id":0,"count":3,"level":1},{"id":1,"count":0,"level":0}]})");

    SerializedList<int>().Save("Empty");
    EXPECT_EQ(Store::GetString("Empty"), R"({"list":[]})");
}

TEST_F(SerializedListTest, ListsSurviveASaveAndLoad) {
    SerializedList<int> slots;
    // The last two values are the ends of a 32-bit int. The minimum is written as a subtraction
    // because 2147483648 does not fit in an int literal.
    for (int v : {-1, 4, -1, 0, 2147483647, -2147483647 - 1})
        slots.Add(v);
    slots.Save("slots");
    SerializedList<int> loadedSlots;
    loadedSlots.Load("slots");
    // The dereference compares elements; comparing the shared pointers themselves would compare
    // addresses, which differ after a load.
    EXPECT_EQ(*loadedSlots.list, *slots.list);

    SerializedList<SaveUnit> units;
    units.Add({5, 2, 7});
    units.Add({0, 0, 0});
    units.Add({3, 9, 1});
    SerializedList<SaveUnit>::SaveStatic(units, "units");
    SerializedList<SaveUnit> loadedUnits;
    SerializedList<SaveUnit>::LoadStatic(loadedUnits, "units");
    EXPECT_EQ(*loadedUnits.list, *units.list);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SerializedListTest, AMissingKeyLoadsAnEmptyListQuietly) {
    SerializedList<int> list;
    // The element added before loading shows that a missing key replaces the contents with
    // nothing, instead of leaving them alone.
    list.Add(1);
    list.Load("never written");
    EXPECT_EQ(list.Count(), 0);
    SerializedList<int> out;
    out.Add(1);
    SerializedList<int>::LoadStatic(out, "never written");
    EXPECT_EQ(out.Count(), 0);
    // Loading must not create the key, or HasKey could no longer tell a first run from a saved
    // empty list.
    EXPECT_FALSE(Store::HasKey("never written"));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SerializedListTest, AnEmptyListSavedLoadsEmptyAndTheKeyExists) {
    SerializedList<int>().Save("k");
    SerializedList<int> loaded;
    loaded.Add(3);
    loaded.Load("k");
    EXPECT_EQ(loaded.Count(), 0);
    EXPECT_TRUE(Store::HasKey("k"));
}

TEST_F(SerializedListTest, TheInnerListIsSharedNotCopied) {
    auto original = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // The wrapper adopts the caller's pointer, so Add(3) and the write of 10 turn the original {1,
    // 2} into {10, 2, 3}.
    SerializedList<int> wrapped(original);
    wrapped.Add(3);
    wrapped[0] = 10;
    EXPECT_EQ(*original, (std::vector<int>{10, 2, 3}));
    std::shared_ptr<std::vector<int>> taken = wrapped;
    EXPECT_EQ(taken, original);

    SerializedList<int> saved;
    saved.Add(7);
    saved.Save("k");
    // Load points the wrapper at a new vector. Holders of the earlier pointer keep the old
    // elements and stop seeing the wrapper's changes.
    wrapped.Load("k");
    EXPECT_EQ(*taken, (std::vector<int>{10, 2, 3})) << "the old list is dropped, not cleared";
    EXPECT_EQ(*wrapped.list, (std::vector<int>{7}));
    EXPECT_NE(std::shared_ptr<std::vector<int>>(wrapped), taken);
}

TEST_F(SerializedListTest, TheIndexerFailsOutsideTheList) {
    SerializedList<int> list;
    list.Add(4);
    EXPECT_EQ(list[0], 4);
    // Index 1 equals the count, the first position past the end; -1 must throw as well and not
    // wrap round to a huge index.
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST_F(SerializedListTest, ReadableTexts) {
    // Readers accept extra whitespace and unknown members beside the list, and -0 is read as the
    // integer 0.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"( { "list" : [ 1 , 2 ] } )", {1, 2}},
        {R"({"list":[3],"other":true})", {3}},
        {R"({"list":[-0]})", {0}},
    };
    for (const auto& [text, expected] : cases) {
        Store::SetString("k", text);
        SerializedList<int> list;
        list.Load("k");
        EXPECT_EQ(*list.list, expected) << text;
    }
    EXPECT_TRUE(logLines.empty());
}

// Runs one load per text and expects an empty list, one log line naming the key, and unchanged
// stored text. The ASSERT on the line count guards the logLines[0] access after it, and it needs a
// function that returns void.
template <class T>
void ExpectCorruptTextsLoadEmpty(const std::vector<std::string>& texts,
                                 std::vector<std::string>& logLines) {
    for (const std::string& text : texts) {
        Store::SetString("Cards", text);
        // Cleared for each text, so the count of one below belongs to this load alone.
        logLines.clear();
        SerializedList<T> list;
        list.Add(T{});
        list.Load("Cards");
        EXPECT_EQ(list.Count(), 0) << text;
        ASSERT_EQ(logLines.size(), 1u) << text;
        EXPECT_NE(logLines[0].find("\"Cards\""), std::string::npos) << logLines[0];
        EXPECT_EQ(Store::GetString("Cards"), text) << "the stored text stays until a save";
    }
}

TEST_F(SerializedListTest, ATextThatIsNoSavedListLoadsEmptyWithOneLogLine) {
    // Integers must fit exactly: 2147483648 is one above the int maximum and -2147483649 one below
    // the minimum. Fractions, booleans and anything after the closing brace also reject the whole
    // text, so no leading elements are kept.
    ExpectCorruptTextsLoadEmpty<int>(
        {"", "not json", "{", R"({"list":[1,2])", "[1,2]", "null", R"({"list":5})", R"({"lst":[]})",
         R"({"list":[1,"a"]})", R"({"list":[1.5]})", R"({"list":[2147483648]})",
         R"({"list":[-2147483649]})", R"({"list":[true]})", R"({"list":[1]} trailing)",
         R"({"list":[[1]]})", "{\"list\":[1]}\x01"},
        logLines);
    // For records, a missing member, a quoted number or a value far outside the int range such as
    // 1e40 rejects the list.
    ExpectCorruptTextsLoadEmpty<SaveUnit>(
        {R"({"list":[1]})", R"({"list":[{"id":0,"count":3}]})",
         R"({"list":[{"id":"0","count":3,"level":1}]})",
         R"({"list":[{"id":0,"count":3,"level":1e40}]})", R"({"list":[null]})"},
        logLines);
}

TEST_F(SerializedListTest, AKeyHoldingANumberLoadsEmptyWithOneLogLine) {
    Store::SetInt("Cards", 5);
    SerializedList<int> list;
    list.Load("Cards");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(logLines.size(), 1u);
    // The failed load leaves the stored number in place, still readable as an int.
    EXPECT_EQ(Store::GetInt("Cards"), 5);
}

TEST(SerializedArray, HoldsLengthDefaultElements) {
    EXPECT_EQ(SerializedArray<int>(0).Length(), 0);
    EXPECT_EQ(SerializedArray<int>().Length(), 0);
    // A negative length is treated as zero instead of throwing.
    EXPECT_EQ(SerializedArray<int>(-3).Length(), 0);
    const SerializedArray<int> fourteen(14);
    EXPECT_EQ(fourteen.Length(), 14);
    EXPECT_EQ(*fourteen.array, std::vector<int>(14, 0));
}

TEST(SerializedArray, WritesGoToTheSharedArray) {
    SerializedArray<int> needed(3);
    // The conversion hands out the same vector, so the write through the wrapper shows up in
    // taken.
    std::shared_ptr<std::vector<int>> taken = needed;
    needed[1] = 5;
    EXPECT_EQ(*taken, (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(std::as_const(needed)[1], 5);
    EXPECT_THROW(needed[3], std::out_of_range);
}

}  // namespace
