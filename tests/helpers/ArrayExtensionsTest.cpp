/*
 * Checks helpers that edit arrays in place and draw random elements from them. The editing tests
 * run tables of a starting array, an index and the expected result, with outside indices leaving
 * the content alone apart from -1, which appends in Add, and a one-element Remove. The random
 * tests need a living engine, since its seed decides the draws. The fixture supplies one, while
 * the seed test builds its own engines one after the other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "helpers/ArrayExtensions.h"
#include "helpers/ListExtensions.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"

using Wexa::Helpers::ArrayExtensions;
using Wexa::Helpers::ListExtensions;
using Letters = std::vector<std::string>;

namespace {

struct AddCase {
    Letters before;
    int index;
    Letters after;
};

// Add accepts indices from -1 to the size. On two elements both -1 and 2 append, while 3 and -2
// are ignored.
TEST(ArrayExtensions, AddInsertsAtTheIndexOrAppends) {
    const AddCase cases[] = {
        {{"a", "b"}, 1, {"a", "x", "b"}},
        {{"a", "b"}, -1, {"a", "b", "x"}},
        {{"a", "b"}, 2, {"a", "b", "x"}},
        {{"a", "b"}, 0, {"x", "a", "b"}},
        {{}, -1, {"x"}},
        {{}, 0, {"x"}},
        {{"a", "b"}, 3, {"a", "b"}},   // outside: unchanged
        {{"a", "b"}, -2, {"a", "b"}},  // outside: unchanged
    };
    for (const AddCase& c : cases) {
        // Add changes the array it is given, so each case works on a copy and the table stays
        // intact for the failure message.
        Letters array = c.before;
        ArrayExtensions::Add(array, std::string("x"), c.index);
        EXPECT_EQ(array, c.after) << "index " << c.index << " on " << c.before.size();
    }
}

struct RemoveCase {
    Letters before;
    int index;
    Letters after;
};

// The one-element case wins over the range check: index 5 on {a} still empties it, whereas index 2
// on {a, b} changes nothing.
TEST(ArrayExtensions, RemoveKeepsTheOrderOfTheRest) {
    const RemoveCase cases[] = {
        {{"a", "b", "c"}, 0, {"b", "c"}},
        {{"a", "b", "c"}, 1, {"a", "c"}},
        {{"a", "b", "c"}, 2, {"a", "b"}},
        {{"a"}, 0, {}},
        {{"a"}, 5, {}},  // a one-element array always ends empty
        {{}, 0, {}},
        {{"a", "b"}, 2, {"a", "b"}},  // outside: unchanged
        {{"a", "b"}, -1, {"a", "b"}},
    };
    for (const RemoveCase& c : cases) {
        Letters array = c.before;
        ArrayExtensions::Remove(array, c.index);
        EXPECT_EQ(array, c.after) << "index " << c.index << " on " << c.before.size();
    }
}

TEST(ArrayExtensions, SwapExchangesTwoElementsInsideTheArrayOnly) {
    Letters array{"a", "b", "c"};
    ArrayExtensions::Swap(array, 0, 2);
    EXPECT_EQ(array, (Letters{"c", "b", "a"}));
    // One bad index is enough to cancel a swap, even when the other is valid, so the order left by
    // the first swap must survive both calls.
    ArrayExtensions::Swap(array, -1, 1);
    ArrayExtensions::Swap(array, 1, 3);
    EXPECT_EQ(array, (Letters{"c", "b", "a"}));
}

TEST(ArrayExtensions, IsNullOrEmpty) {
    const Letters empty;
    const Letters one{"a"};
    // The element type is spelled out because nullptr gives the compiler nothing to deduce it
    // from.
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty<std::string>(nullptr));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(&one));
}

class RandomElementTest : public ::testing::Test {
  protected:
    platform::Engine engine{platform::EngineSetup({.seed = 7, .echoLog = false})};
};

TEST_F(RandomElementTest, TheDefaultsDrawFromTheWholeArray) {
    const std::vector<int> array{10, 20};
    std::set<int> seen;
    // With 400 draws from two elements, missing one by chance is practically impossible, and the
    // fixed seed makes each run repeat the same draws.
    for (int i = 0; i < 200; ++i) {
        seen.insert(ArrayExtensions::GetRandomElement(array));
        seen.insert(ListExtensions::GetRandomElement(array));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20}));
}

TEST_F(RandomElementTest, BothEndsOfTheRangeAreIncluded) {
    // Each value equals its own index, so the drawn values show directly which indices were
    // picked: 1 and 3 must appear, 0 and 4 must not.
    const std::vector<int> array{0, 1, 2, 3, 4};
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(ArrayExtensions::GetRandomElement(array, 1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(RandomElementTest, AnEmptyArrayOrARangeOutsideItGivesTheDefault) {
    EXPECT_EQ(ArrayExtensions::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::GetRandomElement(Letters{}), "");
    // The range 1 to 4 reaches past the last index 1, and the next one, 1 to 0, is reversed. Both
    // give int's default 0 and not a clamped pick.
    EXPECT_EQ(ArrayExtensions::GetRandomElement(std::vector<int>{5, 6}, 1, 4), 0);
    EXPECT_EQ(ArrayExtensions::GetRandomElement(std::vector<int>{5, 6}, 1, 0), 0);
}

TEST(RandomElement, TheSameSeedDrawsTheSameElements) {
    const std::vector<int> array{1, 2, 3, 4, 5, 6, 7, 8};
    auto draw = [&] {
        // The engine is local to the lambda, so it is gone before the second call seeds a new one
        // and both sequences start from the same state.
        platform::Engine engine{platform::EngineSetup({.seed = 42, .echoLog = false})};
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i)
            drawn.push_back(ArrayExtensions::GetRandomElement(array));
        return drawn;
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
