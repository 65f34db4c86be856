/*
 * Feeds short input scripts to the parser as text and checks the commands, the starting store and
 * the errors that come back. Most tests go through one helper that parses a whole script for a
 * 1080x1920 screen; the last one pulls a single result from the streaming reader, which has a
 * stricter rule for store lines. A bad line yields an error with its line number, counted from 1,
 * and no command, while the lines around it are still read. Errors are matched by a part of their
 * text, so the rest of the wording may change.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/InputScript.h"

using namespace app;

namespace {

// The size given here is the one the bounds tests rely on: x runs to 1080 and y to 1920 until a
// screen line in the script changes them.
ParsedScript Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseInputScript(in, 1080, 1920);
}

TEST(InputScriptTest, BadLinesAreRejectedWithWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;  // a part of the message
    };
    // Each line has one fault, so that exactly one error is due. Where the fault is a value, the
    // case sits near the limit if there is one: x 1081 is refused here, while 1080 is accepted by
    // the test of the verbs' arguments.
    const Case cases[] = {
        {"tap 10 10", "the time 'tap' is not a number"},
        {"-1 tap 10 10", "the time '-1' is not a number of seconds from 0 to 86400"},
        {"nan tap 10 10", "the time 'nan'"},
        {"1,5 tap 10 10", "the time '1,5'"},
        {"1", "a verb is missing"},
        {"1 jump", "unknown verb 'jump'"},
        {"1 TAP 1 1", "unknown verb 'TAP'"},
        {"1 tap 10", "expected 'tap X Y'"},
        {"1 tap 10 10 10", "expected 'tap X Y'"},
        {"1 tap ten 10", "'ten' is not a number; expected 'tap X Y'"},
        {"1 down 10 inf", "'inf' is not a number"},
        {"1 move 1081 5", "the point (1081, 5) is outside the screen (0 to 1080, 0 to 1920)"},
        {"1 up 5 -0.5", "outside the screen"},
        {"1 key", "expected 'key NAME'"},
        {"1 key Space Space", "expected 'key NAME'"},
        {"1 key Shift", "unknown key 'Shift'"},
        {"1 down-world 1 2", "expected 'down-world X Y Z'"},
        {"1 drag-world 0 0 0 1 1 1", "expected 'drag-world X1 Y1 Z1 X2 Y2 Z2 SECONDS'"},
        {"1 drag-world 0 0 0 1 1 1 -1", "the duration -1 is not 0 to 3600 seconds"},
        {"1 press", "expected 'press NAME'"},
        {"1 hold Button", "expected 'hold NAME SECONDS'"},
        {"1 hold Button soon", "'soon' is not a number"},
        {"1 hold Button 4000", "the duration 4000"},
        {"1 slide Volume", "expected 'slide NAME VALUE'"},
        {"1 dump now", "expected 'dump'"},
        {"1 key-down", "expected 'key-down NAME'"},
        {"1 key-up Tab", "unknown key 'Tab'"},
        {"1 swipe 0 0 10 10", "expected 'swipe X1 Y1 X2 Y2 SECONDS'"},
        {"1 swipe 0 0 2000 10 0.5", "the point (2000, 10) is outside the screen"},
        {"1 swipe 0 0 10 10 -2", "the duration -2"},
        {"1 screen 540 960 0", "expected 'screen W H TOP BOTTOM'"},
        {"1 screen 540.5 960 0 0", "the size 540.5 is not a whole number of pixels"},
        {"1 screen 0 960 0 0", "the size 0"},
        {"1 screen 540 960 0 961", "the inset 961"},
        {"1 quit 2", "expected 'quit'"},
        {"1 app-pause now", "expected 'app-pause'"},
        {"store int \"k\" many", "'many' is not a whole number"},
    };
    for (const Case& c : cases) {
        ParsedScript script = Parse(std::string("# a header\n\n") + c.line + "\n");
        // This one is fatal because the checks below read the first error, which would not exist
        // if the line had been accepted.
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors[0].line, 3) << c.line;
        EXPECT_NE(script.errors[0].message.find(c.message), std::string::npos)
            << c.line << " gave: " << script.errors[0].message;
        EXPECT_TRUE(script.commands.empty()) << c.line;
    }
}

TEST(InputScriptTest, EveryBadLineIsReportedNotOnlyTheFirst) {
    ParsedScript script = Parse("0 tap 1 1\n1 jump\n2 tap 1 1\n3 key Shift\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[1].line, 4);
}

TEST(InputScriptTest, TimesMayNotGoBackwards) {
    // Two commands may share a time: the second one at 2 is accepted, and the step back to 1.5
    // gives the single error.
    ParsedScript script = Parse("2 tap 1 1\n2 tap 2 2\n1.5 dump\n");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 3);
    EXPECT_NE(script.errors[0].message.find("before the time of the command above"),
              std::string::npos);
}

TEST(InputScriptTest, EveryVerbReadsItsArguments) {
    // Names may hold spaces. For hold and slide the last word is the number and what stands before
    // it is the name, so "hold Attack Row 1.5" gives "Attack Row" and 1.5. The script also mixes a
    // tab, trailing comments, a lower-case key name and several commands at one time.
    ParsedScript script = Parse(
        "0 key c  # the coins key\n"
        "0.5\tdown 0 1920\n"
        "1 move 540.5 960\n"
        "1 up 1080 0\n"
        "1 tap 10 20\n"
        "2 down-world 1 -2 3.5\n"
        "2 move-world 0 0 0\n"
        "2 up-world 0 0 1e1\n"
        "3 drag-world 0 1 2 3 4 5 0.75\n"
        "4 press Next Level Button\n"
        "5 hold Attack Row 1.5\n"
        "6 slide Volume Slider 0.25\n"
        "7 dump\n"
        "7 objects\n"
        "8 quit\n"
        "9 key-down J\n"
        "9 key-up J\n"
        "9 swipe 10 20 1000 1900 0.5\n"
        "9 objects Main Camera\n"
        "10 screen 540 1200 60 36\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors[0].message;
    const auto& c = script.commands;
    // Fatal, because the checks below index up to the twentieth command.
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(c[0].verb, Verb::Key);
    EXPECT_EQ(c[0].key, platform::KeyCode::C);
    EXPECT_EQ(c[1].at, 0.5);
    EXPECT_EQ(c[1].verb, Verb::Down);
    // The edge belongs to the screen: a y equal to its height is accepted.
    EXPECT_EQ(c[1].point[1], 1920.0f);
    EXPECT_EQ(c[2].point[0], 540.5f);
    EXPECT_EQ(c[5].verb, Verb::DownWorld);
    EXPECT_EQ(c[5].point[1], -2.0f);
    EXPECT_EQ(c[5].point[2], 3.5f);
    // Exponents are read too: 1e1 is 10.
    EXPECT_EQ(c[7].point[2], 10.0f);
    EXPECT_EQ(c[8].verb, Verb::DragWorld);
    // Both ends of a drag share one array, the start in 0 to 2 and the end in 3 to 5; the duration
    // goes to the amount.
    EXPECT_EQ(c[8].point[5], 5.0f);
    EXPECT_EQ(c[8].amount, 0.75f);
    EXPECT_EQ(c[9].name, "Next Level Button");
    EXPECT_EQ(c[10].name, "Attack Row");
    EXPECT_EQ(c[10].amount, 1.5f);
    EXPECT_EQ(c[11].verb, Verb::Slide);
    EXPECT_EQ(c[11].name, "Volume Slider");
    EXPECT_EQ(c[11].amount, 0.25f);
    EXPECT_EQ(c[12].verb, Verb::Dump);
    EXPECT_EQ(c[13].verb, Verb::Objects);
    EXPECT_EQ(c[14].verb, Verb::Quit);
    // The index counts from 0 and the line from 1, so the tenth line is command 9.
    EXPECT_EQ(c[9].line, 10);
    // The text kept with a command has neither its time nor the comment and the blanks before it.
    EXPECT_EQ(c[0].text, "key c");
    EXPECT_EQ(c[13].name, "") << "objects alone lists everything";
    EXPECT_EQ(c[15].verb, Verb::KeyDown);
    EXPECT_EQ(c[15].key, platform::KeyCode::J);
    EXPECT_EQ(c[16].verb, Verb::KeyUp);
    EXPECT_EQ(c[17].verb, Verb::Swipe);
    EXPECT_EQ(c[17].point[2], 1000.0f);
    EXPECT_EQ(c[17].point[3], 1900.0f);
    EXPECT_EQ(c[17].amount, 0.5f);
    EXPECT_EQ(c[18].name, "Main Camera");
    EXPECT_EQ(c[19].verb, Verb::Screen);
    EXPECT_EQ(c[19].point[1], 1200.0f);
    // A screen line uses the point array for width, height, top and bottom in that order, so the
    // last entry is the bottom inset.
    EXPECT_EQ(c[19].point[3], 36.0f);
}

TEST(InputScriptTest, AScreenLineSetsTheBoundsOfTheLinesAfterIt) {
    // The same tap is tried on both sides of the screen line: (1000, 1900) fits in 1080x1920 but
    // not in 540x960, so the second one alone is refused, with the new bounds in its message.
    ParsedScript script = Parse("0 tap 1000 1900\n1 screen 540 960 0 0\n2 tap 1000 1900\n");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 3);
    EXPECT_NE(script.errors[0].message.find("outside the screen (0 to 540, 0 to 960)"),
              std::string::npos)
        << script.errors[0].message;
}

TEST(InputScriptTest, CommentsAndBlankLinesAreSkipped) {
    // The last line ends in a carriage return as well, as files saved on Windows do, and must
    // still read as a plain dump.
    ParsedScript script = Parse("# only notes\n   \n\t# indented note\n1 dump # print\r\n");
    ASSERT_TRUE(script.errors.empty());
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].line, 4);
}

TEST(InputScriptTest, StoreLinesAboveTheFirstCommandGiveTheStoreTheRunBeginsWith) {
    // A # inside quotes is part of the value; the one after the closing quote starts a comment.
    ParsedScript script = Parse(
        "# sim: --seed 3\n"
        "store text \"Note\" \"a # in it\" # and a comment\n"
        "store int \"Level\" 4\n"
        "0.5 app-pause\n"
        "0.5 app-resume\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors[0].message;
    ASSERT_EQ(script.store.size(), 2u);
    EXPECT_EQ(std::get<std::string>(script.store.at("Note")), "a # in it");
    EXPECT_EQ(std::get<int32_t>(script.store.at("Level")), 4);
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].verb, Verb::AppPause);
    EXPECT_EQ(script.commands[1].verb, Verb::AppResume);
    EXPECT_EQ(script.commands[1].line, 5);
}

TEST(InputScriptTest, MisplacedOrRepeatedStoreLinesAreBadLines) {
    ParsedScript script = Parse(
        "store int \"Level\" 4\n"
        "store int \"Level\" 5\n"
        "1 dump\n"
        "store int \"Coins\" 1\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_NE(script.errors[0].message.find("the key 'Level' has a store line above"),
              std::string::npos)
        << script.errors[0].message;
    EXPECT_EQ(script.errors[1].line, 4);
    EXPECT_NE(script.errors[1].message.find("comes before the first command"), std::string::npos)
        << script.errors[1].message;
}

TEST(InputScriptTest, AStreamRefusesStoreLines) {
    // The reader is used directly here, since the whole-script parser accepts these same store
    // lines. The refusal comes from the very first call, before the dump is reached.
    std::istringstream in("store int \"Level\" 4\n1 dump\n");
    ScriptReader reader(in, 1080, 1920);
    const ScriptReader::Read read = reader.Next();
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, 1);
    EXPECT_NE(read.error->message.find("read from a script file (--input FILE)"), std::string::npos)
        << read.error->message;
}

}  // namespace
