/*
 * Checks the short number texts such as 1.5K, with one table for each numeric type because the
 * rules differ by type. Signed integers drop a zero tenth, while floats and unsigned integers keep
 * it. The plain tables run without an engine and expect a decimal point. The locale fixture then
 * builds an engine that takes a German comma, and shows that the comma ends with that engine.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "helpers/NumberExtensions.h"
#include "platform/core/Locale.h"
#include "platform/setup/EngineSetup.h"

using Wexa::Helpers::NumberExtensions;

namespace {

template <class T>
struct UnitCase {
    T value;
    const char* expected;
};

// The table's type T selects the overload under test, so the values must be declared with exactly
// the type meant.
template <class T, std::size_t N>
void ExpectTexts(const UnitCase<T> (&cases)[N]) {
    for (const auto& c : cases)
        EXPECT_EQ(NumberExtensions::ToUnitString(c.value), c.expected) << "value " << +c.value;
}

TEST(ToUnitString, SignedIntegerDropsAZeroTenth) {
    // Negative values are never shortened. From 1000 up the value is divided by its unit and
    // rounded to one decimal: 1949 gives 1.949 and 1.9K, while 1950 gives 2.0, whose zero tenth is
    // dropped.
    const UnitCase<int32_t> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {10000, "10K"},
        {2500000, "2.5M"},
        {-5000, "-5000"},
        {-2147483647 - 1, "-2147483648"},
        {999999, "1000K"},  // 999.999 shows as 1000.0: no carry to the next suffix
        {999950, "1000K"},
        {1949, "1.9K"},
        {1950, "2K"},
        {1050, "1.1K"},  // a tie rounds away from zero
        {1250, "1.3K"},
        {1000000000, "1B"},
        {2147483647, "2.1B"},
        {16777217, "16.8M"},  // converted to a float first
    };
    ExpectTexts(cases);
}

TEST(ToUnitString, SignedSixtyFourBitHasSixSuffixes) {
    // The suffix is chosen before rounding: 999999999999 is still in the billions, so it shows as
    // 1000B and not as 1T. The smallest value must come out whole, although its positive
    // counterpart does not fit the type.
    const UnitCase<int64_t> cases[] = {
        {999, "999"},
        {1500, "1.5K"},
        {-5000, "-5000"},
        {2000000, "2M"},
        {7000000000, "7B"},
        {1000000000000, "1T"},
        {3000000000000000, "3Q"},
        {1000000000000000000, "1S"},
        {std::numeric_limits<int64_t>::max(), "9.2S"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {999999999999, "1000B"},
    };
    ExpectTexts(cases);
}

TEST(ToUnitString, FloatTruncatesThenShowsTheZeroTenth) {
    // Below 1000 the value is rounded to a whole number, halves away from zero, and -0.4 loses its
    // sign. From 1000 up the fraction is cut off first: 1999.9 becomes 1999, then 1.999, then
    // 2.0K.
    const UnitCase<float> cases[] = {
        {0.0f, "0"},
        {12.6f, "13"},
        {12.5f, "13"},
        {-12.5f, "-13"},
        {12.4f, "12"},
        {-0.4f, "0"},
        {999.4f, "999"},
        {999.6f, "1000"},  // below the threshold: shown whole
        {1000.0f, "1.0K"},
        {1999.9f, "2.0K"},  // 1999 / 1000
        {1050.0f, "1.1K"},
        {2500000.0f, "2.5M"},
        {1e9f, "1.0B"},
        {-5000.0f, "-5000"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    ExpectTexts(cases);
}

TEST(ToOneDecimalString, RoundsTheShortestFormHalfAwayFromZero) {
    // Rounding works on the shortest decimal text of the float, and a result of zero carries no
    // minus sign: -0.04 gives 0.0.
    const UnitCase<float> cases[] = {
        {54.000004f, "54.0"},  // 0.54 × 100
        {60.0f, "60.0"},
        {0.25f, "0.3"},
        {-1.25f, "-1.3"},
        {-0.04f, "0.0"},
        {1234.56f, "1234.6"},
        {1e9f, "1000000000.0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberExtensions::ToOneDecimalString(c.value), c.expected) << c.value;
    }
}

TEST(ToUnitString, UnsignedShowsTheZeroTenth) {
    const UnitCase<uint32_t> cases[] = {
        {999u, "999"},   {1000u, "1.0K"},      {1500u, "1.5K"},
        {2000u, "2.0K"}, {999999u, "1000.0K"}, {4294967295u, "4.3B"},
    };
    ExpectTexts(cases);
}

TEST(ToUnitString, UnsignedSixtyFourBitUsesAAndBAgain) {
    // The letter B stands for two sizes here, 1e9 and 1e18, so the text alone does not tell them
    // apart.
    const UnitCase<uint64_t> cases[] = {
        {999u, "999"},
        {2000u, "2.0K"},
        {1000000000u, "1.0B"},
        {1000000000000u, "1.0T"},
        {3000000000000000u, "3.0A"},
        {3000000000000000000u, "3.0B"},
        {std::numeric_limits<uint64_t>::max(), "18.4B"},
    };
    ExpectTexts(cases);
}

// The decimal separator comes from the player's locale; the test build provides a German one.
class DecimalCommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        // This call only probes whether the locale is installed. The numeric locale goes straight
        // back to C, so the comma can come only from the environment set below.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE.UTF-8 locale here (LOCPATH not set up)";
        std::setlocale(LC_NUMERIC, "C");
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // The engine is optional so that it is built after LC_ALL is set and can be ended in the
        // middle of a test.
        engine.emplace(platform::EngineSetup({.seed = 1, .echoLog = false}));
        platform::Locale::UseUserDecimalSeparator();
    }
    // Unsetting the variable keeps the German locale from reaching later tests; it does no harm
    // after a skip.
    void TearDown() override { unsetenv("LC_ALL"); }
    std::optional<platform::Engine> engine;
};

// The separator belongs to the engine that took it: the next engine starts from the point.
TEST_F(DecimalCommaLocale, TheNextEngineShowsThePointAgain) {
    ASSERT_EQ(NumberExtensions::ToUnitString(int32_t{1500}), "1,5K");
    engine.reset();
    // No engine is alive at this point, and the text already falls back to the point.
    EXPECT_EQ(NumberExtensions::ToUnitString(int32_t{1500}), "1.5K");
    platform::Engine next{platform::EngineSetup({.seed = 1, .echoLog = false})};
    EXPECT_EQ(NumberExtensions::ToUnitString(int32_t{1500}), "1.5K");
}

// Dropping the zero tenth has to recognise the comma too: 2000 becomes 2,0K and then 2K. The types
// that keep the tenth show 1,0K and 3,0A.
TEST_F(DecimalCommaLocale, TheCommaIsUsedAndStrippedLikeThePoint) {
    EXPECT_EQ(NumberExtensions::ToUnitString(int32_t{2000}), "2K");
    EXPECT_EQ(NumberExtensions::ToUnitString(int32_t{999999}), "1000K");
    EXPECT_EQ(NumberExtensions::ToUnitString(int32_t{1500}), "1,5K");
    EXPECT_EQ(NumberExtensions::ToUnitString(int64_t{3000000000000000}), "3Q");
    EXPECT_EQ(NumberExtensions::ToUnitString(int64_t{2500000}), "2,5M");
    EXPECT_EQ(NumberExtensions::ToUnitString(1000.0f), "1,0K");
    EXPECT_EQ(NumberExtensions::ToUnitString(12.6f), "13");
    EXPECT_EQ(NumberExtensions::ToUnitString(uint32_t{1500}), "1,5K");
    EXPECT_EQ(NumberExtensions::ToUnitString(uint64_t{3000000000000000}), "3,0A");
}

}  // namespace
