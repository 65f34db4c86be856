#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Play.h"
#include "app/PlayOptions.h"
#include "app/SimOptions.h"

using namespace app;

namespace {

// Play and sim read their values the same way: a bad one gets the same message in both.
TEST(OptionsTest, PlayAndSimRefuseTheSameBadValuesWithTheSameMessage) {
    struct Case {
        std::string value;
        const char* message;
    };
    const Case seconds[] = {
        {"nan", "'nan' is not a number of seconds from 0 to "},
        {"inf", "'inf' is not a number of seconds from 0 to "},
        {"-1", "'-1' is not a number of seconds from 0 to "},
        {"2s", "'2s' is not a number of seconds from 0 to "},
        {"", "'' is not a number of seconds from 0 to "},
    };
    for (const Case& c : seconds) {
        const std::string play = ParsePlayOptions({"--screenshot", "x.png", "--at", c.value}).error;
        const std::string sim = ParseSimOptions({"--seconds", c.value}).error;
        EXPECT_EQ(play.rfind(std::string("--at: ") + c.message, 0), 0u) << play;
        EXPECT_EQ(sim.rfind(std::string("--seconds: ") + c.message, 0), 0u) << sim;
    }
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
        EXPECT_EQ(ParsePlayOptions({"--scene", scene}).error, message);
        EXPECT_EQ(ParseSimOptions({"--scene", scene}).error, message);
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

}  // namespace
