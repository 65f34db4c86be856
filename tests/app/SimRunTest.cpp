/*
 * Runs the whole simulator through RunSim, as a command line would, and checks its exit code, its
 * JSON lines and its error text. The Sim helper feeds arguments and standard input in and collects
 * both outputs as strings, mostly with the small demo scene in place of the game. That scene
 * counts taps and stores a random roll, so the store line shows whether input, seed and save took
 * effect. Scripts and saves live in a folder made for each test and removed after it. A few tests
 * drive SimOutput directly to pin down the exact form of a line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DemoScene.h"
#include "app/Sim.h"
#include "app/SimOutput.h"
#include "platform/core/Core.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

struct SimResult {
    // 0 is a finished run and 2 a bad argument or script; a failed output gives neither.
    int code;
    std::string out;
    std::string err;
};

class SimRunTest : public ::testing::Test {
  protected:
    SimRunTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("fs-sim-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what a crashed run with the same process id may have left, since an old save here
        // would change the results.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SimRunTest() override { fs::remove_all(folder); }

    // Nothing is kept between calls but the files in the folder, so two calls behave like two
    // launches of the program.
    SimResult Sim(std::vector<std::string> args, const std::string& stdinText = "") {
        std::istringstream in(stdinText);
        std::ostringstream out, err;
        const int code = RunSim(args, in, out, err, RegisterDemoScene);
        return {code, out.str(), err.str()};
    }

    // Gives the path back as text, ready to be an argument. The stream is a temporary, so the file
    // is flushed and closed before the run reads it.
    std::string Script(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // A last line without a newline counts too, and a closing newline adds no empty line.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path folder;
};

// A mix of taps, a drag and a key, so that equal output means more than one kind of input was
// repeated exactly.
const char* kTaps =
    "0 tap 100 200\n"
    "0.5 tap 540 960\n"
    "0.6 down 10 10\n"
    "0.7 move 60 10\n"
    "0.8 up 60 10\n"
    "1 key Space\n"
    "1.5 dump\n";

TEST_F(SimRunTest, SameSeedAndScriptGiveTheSameBytes) {
    const std::string script = Script("taps.txt", kTaps);
    const SimResult first = Sim({"--input", script, "--seconds", "2", "--seed", "7"});
    const SimResult second = Sim({"--input", script, "--seconds", "2", "--seed", "7"});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_TRUE(first.err.empty());
    // Without this check, a run that ignored its seed would pass the comparison above.
    const SimResult otherSeed = Sim({"--input", script, "--seconds", "2", "--seed", "8"});
    EXPECT_NE(first.out, otherSeed.out) << "the demo's rolls come from the seed";
}

TEST_F(SimRunTest, TheGameItselfRunsTheSameTwice) {
    const std::string script =
        "0.5 tap 540 960\n1 drag-world 0 1 0 1 1 2 0.5\n2 key C\n4 tap 540 400\n5 key F\n"
        "6 tap 540 1500\n7 dump\n";
    // Reading uses a stream up, so each run gets its own copy of the script.
    std::istringstream in1(script), in2(script);
    std::ostringstream out1, out2, err1, err2;
    const std::vector<std::string> args{"--input", "-", "--seconds", "9", "--seed", "11"};
    // No scene function is passed here, so RunSim falls back on its default, the game's own
    // scenes.
    ASSERT_EQ(RunSim(args, in1, out1, err1), 0) << err1.str();
    ASSERT_EQ(RunSim(args, in2, out2, err2), 0) << err2.str();
    EXPECT_EQ(out1.str(), out2.str());
    // Two runs that printed next to nothing would also be equal, so some real output is asked for.
    EXPECT_GT(Lines(out1.str()).size(), 3u) << out1.str();
}

TEST_F(SimRunTest, PrintsTheSceneTheLogAndTheStoreAsJsonLines) {
    // Four lines are expected: the scene at the start, the tap's log, the store asked for at 0.5 s
    // and the store printed at the end.
    const SimResult run = Sim({"--input", "-", "--seconds", "1"}, "0 tap 100 200\n0.5 dump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], R"({"t":0.0,"kind":"scene","build":1})");
    // A tap at 0 s is carried out on frame 1, and 1/30 s prints as 0.033.
    EXPECT_EQ(lines[1], R"({"t":0.033,"kind":"log","text":"tap 1 at 100 200"})");
    // Only the start is compared, as the values include a random roll; the next checks look for
    // the parts that are known.
    EXPECT_EQ(lines[2].substr(0, 35), R"({"t":0.5,"kind":"store","values":{")");
    EXPECT_NE(lines[2].find(R"("roll":{"type":"float","value":0.)"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("taps":{"type":"int","value":1})"), std::string::npos);
    EXPECT_EQ(lines[3].substr(0, 34), R"({"t":1.0,"kind":"store","values":{)");
}

TEST_F(SimRunTest, ABadScriptLineExitsTwoNamingFileAndLineBeforeAnythingRuns) {
    const std::string script = Script("bad.txt", "0 tap 1 1\n# fine\n2 tap 5\n");
    const SimResult run = Sim({"--input", script});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty()) << "validated before running";
    EXPECT_EQ(run.err, "forgeslice sim: " + script + ":3: expected 'tap X Y'\n");

    // A script from standard input has no path, so the message names it <stdin>.
    const SimResult fromStdin = Sim({"--input", "-"}, "1 hop\n");
    EXPECT_EQ(fromStdin.code, 2);
    EXPECT_EQ(fromStdin.err, "forgeslice sim: <stdin>:1: unknown verb 'hop'\n");
}

TEST_F(SimRunTest, BadArgumentsExitTwoWithAMessage) {
    // Each message is a part of the expected error, which leaves out the paths that differ from
    // run to run.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // This file is not created, so its path is a sound name with nothing behind it.
    const std::string missing = (folder / "none.txt").string();
    const Case cases[] = {
        {{"--seconds", "x"}, "forgeslice sim: --seconds: 'x'"},
        {{"--input", missing}, "the input script cannot be read"},
        {{"--input", folder.string()}, "the input script is a folder"},
        {{"--save", folder.string()}, "is not a file"},
        {{"--save", (folder / "no" / "save.db").string()}, "does not exist"},
        {{"--scene", "42"}, "--scene: no scene has the build number 42"},
        // The screen bounds a script's pixels.
        {{"--screen", "100x100", "--input", Script("wide.txt", "0 tap 500 50\n")},
         "wide.txt:1: the point (500, 50) is outside the screen"},
    };
    for (const Case& c : cases) {
        const SimResult run = Sim(c.args);
        // The code alone could hide a refusal for some other reason, so the message is checked as
        // well, and no line may have been printed.
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST_F(SimRunTest, TheSaveFileCarriesTheStoreToTheNextRun) {
    const std::string save = (folder / "save.db").string();
    const std::string taps = Script("two.txt", "0 tap 1 1\n0.5 tap 2 2\n");
    ASSERT_EQ(Sim({"--save", save, "--input", taps, "--seconds", "1"}).code, 0);
    // The first run left a count of 2 in the save, so two more taps make 4. A save that was not
    // read would give 2 again.
    const SimResult second = Sim({"--save", save, "--input", taps, "--seconds", "1"});
    ASSERT_EQ(second.code, 0);
    EXPECT_NE(Lines(second.out).back().find(R"("taps":{"type":"int","value":4})"),
              std::string::npos)
        << second.out;
    const SimResult fresh = Sim({"--input", taps, "--seconds", "1"});
    EXPECT_NE(Lines(fresh.out).back().find(R"("taps":{"type":"int","value":2})"), std::string::npos)
        << "without --save every run starts empty";
}

TEST_F(SimRunTest, ADamagedSaveIsReportedAsAnErrorLineAndTheRunStartsFresh) {
    const fs::path save = folder / "save.db";
    // Longer than a SQLite header but with the wrong text in it, so the file is refused for what
    // it holds and not for being short.
    std::ofstream(save) << "certainly not a database, but long enough to have a header......";
    // With zero seconds no frame has to run, yet the save is opened and the opening and closing
    // lines are printed.
    const SimResult run = Sim({"--save", save.string(), "--seconds", "0"});
    ASSERT_EQ(run.code, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // The error is the first line, ahead of the scene, because the store is opened before the
    // scene starts.
    EXPECT_NE(lines[0].find(R"("kind":"error","text":"Store: the save file )"), std::string::npos);
    EXPECT_NE(lines[0].find("moved to"), std::string::npos);
    // An empty store shows that nothing of the damaged file was taken over.
    EXPECT_EQ(lines[2], R"({"t":0.0,"kind":"store","values":{}})");
}

TEST_F(SimRunTest, AScriptsStoreLinesAreTheStoreTheRunBeginsWith) {
    // Store lines carry no time, as they are applied before the first frame. Inside the quotes, \"
    // and \n are escapes, and the # after the new line is part of the text, not a comment.
    const std::string script = Script("stored.txt",
                                      "store int \"taps\" 41\n"
                                      "store text \"note\" \"say \\\"hi\\\"\\n# twice\"\n"
                                      "0 tap 100 200\n");
    const SimResult run = Sim({"--input", script, "--seconds", "0.1"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    // The count starts from the stored 41, so the first tap is number 42.
    EXPECT_EQ(lines[1], R"({"t":0.033,"kind":"log","text":"tap 42 at 100 200"})");
    EXPECT_NE(lines.back().find(R"("note":{"type":"text","value":"say \"hi\"\n# twice"})"),
              std::string::npos)
        << lines.back();
}

// Nothing runs and nothing is written: the save named beside a bad script is as it was.
TEST_F(SimRunTest, ABadStoreLineOrAStoreOnASaveExitsTwoAndTouchesNothing) {
    const std::string save = (folder / "save.db").string();
    // A real save has to exist first, so that there are bytes to compare later.
    ASSERT_EQ(Sim({"--save", save, "--input", Script("tap.txt", "0 tap 1 1\n")}).code, 0);
    // Read in binary, so that the comparison covers the file byte for byte.
    const auto bytes = [&save] {
        std::ifstream in(save, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    const std::string bad = Script(
        "bad.txt", "# sim: --seed 2\nstore int \"taps\" 1\nstore int \"taps\" lots\n1 dump\n");
    const SimResult run = Sim({"--save", save, "--input", bad});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "forgeslice sim: " + bad +
                           ":3: 'lots' is not a whole number from -2147483648 to 2147483647\n");
    EXPECT_TRUE(run.out.empty()) << run.out;

    // This script is sound by itself; it is refused because a save already says what store the run
    // begins with.
    const std::string good = Script("good.txt", "store int \"taps\" 1\n1 dump\n");
    const SimResult onSave = Sim({"--save", save, "--input", good});
    EXPECT_EQ(onSave.code, 2);
    EXPECT_NE(onSave.err.find("sets the store the run begins with"), std::string::npos)
        << onSave.err;
    EXPECT_TRUE(onSave.out.empty()) << onSave.out;
    // One comparison covers both refused runs, since neither may have written to the save.
    EXPECT_EQ(bytes(), before);
}

// In the background no frame runs, as on a phone: a tap fed meanwhile counts on the frame the
// app comes back on.
TEST_F(SimRunTest, WhileTheAppIsPausedNoFrameRuns) {
    // The clock goes on while frames stand still, so the dump is still answered at 0.5 s. The
    // second pause changes nothing, and one resume is enough after two pauses.
    const SimResult run = Sim({"--input",
                               Script("pause.txt",
                                      "0.1 app-pause\n"
                                      "0.2 tap 100 200\n"
                                      "0.5 dump\n"
                                      "0.6 app-pause\n"
                                      "0.6 app-resume\n"
                                      "1 dump\n"),
                               "--seconds", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    // The scene, the dump at 0.5, the tap's log, the dump at 1 and the closing store line.
    ASSERT_EQ(lines.size(), 5u) << run.out;
    // The tap at 0.2 s has been fed but no Update has seen it yet, so the store is still empty.
    EXPECT_EQ(lines[1], R"({"t":0.5,"kind":"store","values":{}})");
    EXPECT_EQ(lines[2], R"({"t":0.6,"kind":"log","text":"tap 1 at 100 200"})");
}

TEST_F(SimRunTest, QuitEndsTheRunWithTheStoreLine) {
    // The 60 seconds are far more than needed: a quit that was ignored would show as a last line
    // at another time.
    const SimResult run = Sim({"--input", "-", "--seconds", "60"}, "0 tap 1 1\n0.2 quit\n");
    ASSERT_EQ(run.code, 0);
    const auto lines = Lines(run.out);
    EXPECT_EQ(lines.back().substr(0, 30), R"({"t":0.2,"kind":"store","value)");
}

TEST_F(SimRunTest, ObjectsListsEveryActiveObjectByPathWithItsWorldPosition) {
    std::istringstream in("0 objects\n");
    std::ostringstream out, err;
    // A scene of its own, with known places and one inactive object, makes the whole line
    // predictable.
    const int code =
        RunSim({"--input", "-", "--seconds", "0.1"}, in, out, err, [](platform::Engine& engine) {
            engine.RegisterScene(1, "Board", [](platform::Scene&) {
                auto* board = platform::SceneObject::Create("Board");
                board->SetPosition({1.0f, 0.0f, 0.5f});
                auto* spawn = platform::SceneObject::Create("Spawn4", board);
                // The position is local to the board, so the world position adds up: (1 + 0.25, 0
                // + 2, 0.5 + 0) is (1.25, 2, 0.5).
                spawn->SetLocalPosition({0.25f, 2.0f, 0.0f});
                // An inactive object is left out of the list, so Hidden must not appear below.
                platform::SceneObject::Create("Hidden", board)->SetActive(false);
                auto* under = platform::SceneObject::Create("Hint", spawn);
                under->SetLocalPosition({0.0f, 0.1f, 0.0f});
            });
        });
    ASSERT_EQ(code, 0) << err.str();
    // Parents come before what is under them, and the path joins the names from the root down.
    // Hint lies 0.1 above Spawn4, at 2.1.
    EXPECT_EQ(Lines(out.str())[1], R"({"t":0.033,"kind":"objects","objects":[)"
                                   R"({"path":"Board","position":[1.0,0.0,0.5]},)"
                                   R"({"path":"Board/Spawn4","position":[1.25,2.0,0.5]},)"
                                   R"({"path":"Board/Spawn4/Hint","position":[1.25,2.1,0.5]}]})");
}

// 0.1f widened to a double would print as 0.10000000149, so floats have to be printed as floats.
// 3.0 keeps its decimal, which tells it from an int, and a byte that is not valid UTF-8 becomes
// the replacement character, so the line stays valid JSON.
TEST(SimOutputTest, FloatsPrintAsTheirShortestRoundTripForm) {
    std::ostringstream out;
    SimOutput output(out);
    // 2/30 is 0.0666..., which is printed rounded to three decimals as 0.067.
    output.SetTime(2.0 / 30.0);
    output.Store({{"a", platform::StoreValue(0.1f)},
                  {"b", platform::StoreValue(-1.5e-7f)},
                  {"c", platform::StoreValue(3.0f)},
                  {"d", platform::StoreValue(int32_t{-2})},
                  {"e", platform::StoreValue(std::string("say \"hi\"\n\xff"))}});
    EXPECT_EQ(out.str(),
              R"({"t":0.067,"kind":"store","values":{"a":{"type":"float","value":0.1},)"
              R"("b":{"type":"float","value":-1.5e-07},"c":{"type":"float","value":3.0},)"
              R"("d":{"type":"int","value":-2},)"
              R"("e":{"type":"text","value":"say \"hi\"\n)"
              "\xEF\xBF\xBD"
              R"("}}})"
              "\n");
}

// A stream whose every write fails, as a full disk or a closed pipe would.
class RefusingBuffer : public std::streambuf {
  protected:
    // The buffer has no room of its own, so the first character written comes here, and the eof
    // makes the stream turn bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(SimRunTest, AnOutputThatCannotBeWrittenEndsTheRunWithAnError) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::istringstream in;
    std::ostringstream err;
    const int code = RunSim({"--seconds", "1"}, in, out, err, RegisterDemoScene);
    // The exact code is left open; it has to be a failure and not 2, which stands for bad
    // arguments.
    EXPECT_NE(code, 0);
    EXPECT_NE(code, 2) << "not a bad argument";
    EXPECT_NE(err.str().find("the output could not be written"), std::string::npos) << err.str();
}

TEST_F(SimRunTest, TheStoreLineListsEveryKeyInOrderWithItsType) {
    std::ostringstream text;
    SimOutput output(text);
    // The quote in a key is escaped just like one in a value. No time was set, so the line is
    // stamped 0.0.
    output.Store({{"a\"b", platform::StoreValue(std::string("x\ny"))},
                  {"f", platform::StoreValue(0.1f)},
                  {"i", platform::StoreValue(-3)}});
    EXPECT_EQ(text.str(),
              R"({"t":0.0,"kind":"store","values":{"a\"b":{"type":"text","value":"x\ny"},)"
              R"("f":{"type":"float","value":0.1},"i":{"type":"int","value":-3}}})"
              "\n");
}

}  // namespace
