/*
 * Checks what the sim command line is read into: the defaults when nothing is given, the value of
 * each option, and the message for bad input. ParseSimOptions gets the words after the command and
 * reports failure through an error text, so the tests look at that text before they trust the
 * options.
 */
#include <gtest/gtest.h>

#include "app/SimOptions.h"

using namespace app;

namespace {

TEST(SimOptionsTest, DefaultsAreTenSecondsSeedOneScreen1080x1920SceneOne) {
    const SimOptionsResult r = ParseSimOptions({});
    ASSERT_TRUE(r.error.empty());
    // The two paths are optional and stay empty, while the other options fall back to usable
    // values.
    EXPECT_FALSE(r.options.savePath);
    EXPECT_FALSE(r.options.inputPath);
    EXPECT_EQ(r.options.seconds, 10.0);
    EXPECT_EQ(r.options.seed, 1u);
    EXPECT_EQ(r.options.screenWidth, 1080);
    EXPECT_EQ(r.options.screenHeight, 1920);
    EXPECT_EQ(r.options.scene, 1);
}

TEST(SimOptionsTest, EveryOptionIsRead) {
    // The seed is the largest unsigned 64-bit number, which shows that it is read at full width
    // and not through a signed or floating type.
    const SimOptionsResult r =
        ParseSimOptions({"--save", "s.db", "--input", "-", "--seconds", "2.5", "--seed",
                         "18446744073709551615", "--screen", "720x1280", "--scene", "3"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // An empty optional never equals a string, so this also proves that the path was set.
    EXPECT_EQ(r.options.savePath, "s.db");
    EXPECT_EQ(r.options.inputPath, "-");
    EXPECT_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 18446744073709551615u);
    EXPECT_EQ(r.options.screenWidth, 720);
    EXPECT_EQ(r.options.screenHeight, 1280);
    EXPECT_EQ(r.options.scene, 3);
}

TEST(SimOptionsTest, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 18446744073709551616 is one more than the largest seed and must be refused, not wrapped to
    // 0. An empty file name is an error too, distinct from leaving the option out.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds: '-1' is not a number of seconds"},
        {{"--seconds", "ten"}, "--seconds: 'ten'"},
        {{"--seconds", "1e9"}, "--seconds: '1e9'"},
        {{"--seed", "-3"}, "--seed: '-3' is not a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed:"},
        {{"--screen", "1080"}, "--screen: '1080' is not WIDTHxHEIGHT"},
        {{"--screen", "0x100"}, "--screen: each side must be 1 to 16384 pixels"},
        {{"--screen", "axb"}, "--screen: 'axb'"},
        {{"--scene", "two"}, "--scene: 'two' is not a build number"},
        {{"--save", ""}, "--save: the file name is empty"},
        {{"--input", ""}, "--input: the file name is empty"},
    };
    for (const Case& c : cases) {
        const SimOptionsResult r = ParseSimOptions(c.args);
        // The table holds only the telling part of each message, so the search accepts it anywhere
        // in the error.
        EXPECT_NE(r.error.find(c.message), std::string::npos)
            << c.args[0] << " gave: '" << r.error << "'";
    }
}

}  // namespace
