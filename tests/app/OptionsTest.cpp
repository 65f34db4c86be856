/*
 * Checks how the command lines of play and sim are read, and that the help text and the README
 * list the options the commands know. The parsers return an options value together with an error
 * text that is empty on success, so most tests pass a short argument list and compare one of the
 * two. Values that both commands take must fail with the same message after the option's name. The
 * last test ties each command's table of option names to its usage line, and that line to the help
 * and to the README, so adding an option means updating all of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Autoplay.h"
#include "app/Play.h"
#include "app/PlayOptions.h"
#include "app/SafeAreaOption.h"
#include "app/SimOptions.h"
#include "app/Usage.h"

using namespace app;

namespace {

// Play and sim read their values the same way: a bad one gets the same message in both.
TEST(OptionsTest, PlayAndSimRefuseTheSameBadValuesWithTheSameMessage) {
    struct Case {
        std::string value;
        const char* message;
    };
    // The expected texts stop before the upper limit, so the check holds whatever limit each
    // command sets.
    const Case seconds[] = {
        {"nan", "'nan' is not a number of seconds from 0 to "},
        {"inf", "'inf' is not a number of seconds from 0 to "},
        {"-1", "'-1' is not a number of seconds from 0 to "},
        {"2s", "'2s' is not a number of seconds from 0 to "},
        {"", "'' is not a number of seconds from 0 to "},
    };
    for (const Case& c : seconds) {
        // The screenshot is given as well because --at alone is refused for its missing partner;
        // sim's --seconds has no such pairing.
        const std::string play = ParsePlayOptions({"--screenshot", "x.png", "--at", c.value}).error;
        const std::string sim = ParseSimOptions({"--seconds", c.value}).error;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // "starts with" test.
        EXPECT_EQ(play.rfind(std::string("--at: ") + c.message, 0), 0u) << play;
        EXPECT_EQ(sim.rfind(std::string("--seconds: ") + c.message, 0), 0u) << sim;
    }
    // Two kinds of failure are told apart: 0x0 and -540x960 have the right shape and fail on the
    // range, while the others do not split into exactly two numbers.
    const Case sizes[] = {
        {"0x0", "each side must be "},          {"540", "'540' is not WIDTHxHEIGHT"},
        {"540x", "'540x' is not WIDTHxHEIGHT"}, {"x960", "'x960' is not WIDTHxHEIGHT"},
        {"-540x960", "each side must be "},     {"540x960x2", "'540x960x2' is not WIDTHxHEIGHT"},
    };
    for (const Case& c : sizes) {
        const std::string play = ParsePlayOptions({"--window", c.value}).error;
        const std::string sim = ParseSimOptions({"--screen", c.value}).error;
        EXPECT_EQ(play.rfind(std::string("--window: ") + c.message, 0), 0u) << play;
        EXPECT_EQ(sim.rfind(std::string("--screen: ") + c.message, 0), 0u) << sim;
    }
    for (const char* scene : {"-1", "two", "", "2.5"}) {
        const std::string message = std::string("--scene: '") + scene + "' is not a build number";
        // Compared whole, since this message has no part that differs between the commands.
        EXPECT_EQ(ParsePlayOptions({"--scene", scene}).error, message);
        EXPECT_EQ(ParseSimOptions({"--scene", scene}).error, message);
    }
}

TEST(OptionsTest, PlayAndSimReadTheSafeAreaAndRefuseWhatIsNotTwoInsets) {
    const PlayOptionsResult play = ParsePlayOptions({"--safe-area", "120,72"});
    ASSERT_TRUE(play.error.empty()) << play.error;
    ASSERT_TRUE(play.options.safeArea);
    EXPECT_EQ(play.options.safeArea->top, 120);
    EXPECT_EQ(play.options.safeArea->bottom, 72);
    const SimOptionsResult sim = ParseSimOptions({"--safe-area", "0,0"});
    ASSERT_TRUE(sim.options.safeArea);
    EXPECT_EQ(sim.options.safeArea->top, 0);
    // Without the option the value stays empty, which differs from the 0,0 above: an empty one
    // lets the insets be derived from the screen size, a given zero turns them off.
    EXPECT_FALSE(ParseSimOptions({}).options.safeArea);
    for (const char* value : {"120", "120,", ",72", "-1,72", "120,72,3", "a,b", "120;72"}) {
        const std::string message = std::string("'") + value + "' is not TOP,BOTTOM";
        const std::string playError = ParsePlayOptions({"--safe-area", value}).error;
        const std::string simError = ParseSimOptions({"--safe-area", value}).error;
        EXPECT_EQ(playError.rfind("--safe-area: " + message, 0), 0u) << playError;
        EXPECT_EQ(simError.rfind("--safe-area: " + message, 0), 0u) << simError;
    }
}

// Told insets always win; untold, only a screen taller than 2:1 gets a notch and a home bar.
TEST(OptionsTest, TheSafeAreaUnlessToldIsAPhonesOnScreensTallerThanTwoToOne) {
    struct Case {
        std::optional<platform::ScreenInsets> told;
        int width;
        int height;
        int top;
        int bottom;
    };
    // The limit is height against twice the width: 540x1079 gets nothing and 540x1080 already gets
    // insets. The expected values are 5% of the height at the top and 3% at the bottom, rounded to
    // the nearest pixel: 1260 gives 63, and 37.8 becomes 38. Zero insets that were told still win
    // on a 1080x2400 screen.
    const Case cases[] = {
        {std::nullopt, 540, 960, 0, 0},
        {std::nullopt, 768, 1024, 0, 0},
        {std::nullopt, 540, 1079, 0, 0},
        {std::nullopt, 540, 1080, 54, 32},
        {std::nullopt, 1080, 2400, 120, 72},
        {std::nullopt, 540, 1260, 63, 38},
        {platform::ScreenInsets{}, 1080, 2400, 0, 0},
        {platform::ScreenInsets{.top = 90, .bottom = 10}, 540, 960, 90, 10},
    };
    for (const Case& c : cases) {
        const platform::ScreenInsets insets = SafeAreaFor(c.told, c.width, c.height);
        EXPECT_EQ(insets.top, c.top) << c.width << "x" << c.height;
        EXPECT_EQ(insets.bottom, c.bottom) << c.width << "x" << c.height;
        EXPECT_EQ(insets.left, 0);
        EXPECT_EQ(insets.right, 0);
    }
}

TEST(OptionsTest, PlayReadsItsOptionsAndTheirPairing) {
    const PlayOptionsResult good =
        ParsePlayOptions({"--window", "540x1200", "--screenshot", "x.png", "--at", "2.5"});
    ASSERT_TRUE(good.error.empty()) << good.error;
    EXPECT_EQ(good.options.width, 540);
    EXPECT_EQ(good.options.height, 1200);
    EXPECT_EQ(good.options.at, 2.5);
    EXPECT_FALSE(good.options.scene) << "without --scene the saved level opens";
    EXPECT_EQ(ParsePlayOptions({"--scene", "2", "--window", "540x960"}).options.scene, 2);
    // One pixel under the lower limit on one side is enough to refuse the window, though the
    // height is fine.
    EXPECT_EQ(ParsePlayOptions({"--window", "63x960"}).error,
              "--window: each side must be 64 to 8192 pixels");
    EXPECT_EQ(ParsePlayOptions({"--at", "1"}).error, "--screenshot and --at go together");
    EXPECT_EQ(ParsePlayOptions({"--input", "s.txt"}).error,
              "--input is read only with --screenshot");
    EXPECT_EQ(ParsePlayOptions({"--fast"}).error, "unknown option '--fast'");
    EXPECT_EQ(ParsePlayOptions({"--at"}).error, "--at needs a value");
}

// A bad argument stops play before any window opens, with the exit code of a bad use.
TEST(OptionsTest, PlayWithABadArgumentExitsWithTwo) {
    EXPECT_EQ(RunPlay({"--screenshot", "x.png", "--at", "nan"}), 2);
    EXPECT_EQ(RunPlay({"--window", "0x0"}), 2);
}

// The README's synopsis of a command, its lines joined by single spaces.
std::string ReadmeSynopsis(std::string_view command) {
    std::ifstream in(FS_README);
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    // The space after the command keeps a name from matching a longer one that begins with it. If
    // no such block is found the result is empty, which can't equal a usage line and so fails the
    // test.
    const std::size_t start = readme.find("```\nforgeslice " + std::string(command) + " ");
    if (start == std::string::npos) return "";
    // The 4 skips the opening fence, three backticks and a line break, so that the search finds
    // the closing fence.
    const std::size_t end = readme.find("\n```", start + 4);
    std::string synopsis;
    for (const char c : readme.substr(start + 4, end - start - 4)) {
        const bool blank = c == ' ' || c == '\n';
        // A blank is dropped at the start or after another blank, so a line break followed by an
        // indent becomes one space: "[a]\n    [b]" reads "[a] [b]".
        if (blank && (synopsis.empty() || synopsis.back() == ' ')) continue;
        synopsis += blank ? ' ' : c;
    }
    return synopsis;
}

// Every option a command reads is on its usage line, in `forgeslice --help` and in the README.
TEST(OptionsTest, EveryOptionIsOnItsUsageLineInTheHelpAndInTheReadme) {
    struct Command {
        std::string_view name;
        std::span<const std::string_view> options;
        std::string_view usage;
    };
    const std::string help = Usage();
    for (const Command& command :
         {Command{"play", kPlayOptionNames, kPlayUsage}, Command{"sim", kSimOptionNames, kSimUsage},
          Command{"autoplay", kAutoplayOptionNames, kAutoplayUsage}}) {
        SCOPED_TRACE(command.name);
        // What stands before the program's name is cut off, as the README's block starts with that
        // name.
        const std::string_view words = command.usage.substr(command.usage.find("forgeslice"));
        const std::string_view options = words.substr(words.find(" ["));
        for (const std::string_view option : command.options) {
            const std::string named(option);  // followed by its value, or closing (a flag)
            // The character after the name is checked too; otherwise an option such as --screen
            // would pass where just --screenshot is listed.
            EXPECT_TRUE(options.find(named + " ") != std::string::npos ||
                        options.find(named + "]") != std::string::npos)
                << option;
        }
        // The line break at the end makes sure that the help's line stops where the usage does,
        // with nothing added after it.
        EXPECT_NE(help.find(std::string(options) + "\n"), std::string::npos) << help;
        EXPECT_EQ(ReadmeSynopsis(command.name), words);
    }
}

}  // namespace
