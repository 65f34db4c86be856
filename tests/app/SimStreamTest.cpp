/*
 * Checks the simulator as a partner at the end of a pipe: a program can read what the game printed
 * and then decide what to send next. AnsweringInput plays that program, building its next lines
 * when the stream runs dry, while RunDemo gives a fixed script to the tests that need no dialogue.
 * The rest covers what goes with this use: looks at objects by name, ending a run at a given kind
 * of line, and options written in the script. Timing matters throughout, as a look closes its
 * frame and later commands move to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DemoScene.h"
#include "app/Sim.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

// Standard input as a program at the other end of a pipe writes it: each time the game reads
// past what it was given, `answer` sees the output so far and gives the next lines ("" ends).
class AnsweringInput : public std::streambuf {
  public:
    explicit AnsweringInput(std::function<std::string()> answer) : answer_(std::move(answer)) {}

  protected:
    // Called when the last piece has been read to its end, which is the moment the game asks for
    // more.
    int_type underflow() override {
        // The read pointers point into this string, so it has to be a member, and setg must follow
        // each new answer because the old pointers no longer hold.
        text_ = answer_();
        if (text_.empty()) return traits_type::eof();
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        // The conversion keeps a character with its top bit set from being taken for eof.
        return traits_type::to_int_type(text_[0]);
    }

  private:
    std::function<std::string()> answer_;
    std::string text_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Code and errors are filled in for callers that pass a pointer; the others look at the output
// alone.
std::string RunDemo(const std::vector<std::string>& args, const std::string& input,
                    int* code = nullptr, std::string* errors = nullptr) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int exit = RunSim(args, in, out, err, RegisterDemoScene);
    if (code) *code = exit;
    if (errors) *errors = err.str();
    return out.str();
}

TEST(SimStreamTest, AProgramCanLookAndThenActInOneLaunch) {
    std::ostringstream out, err;
    std::vector<std::string> seenBeforeEachRead;
    int reads = 0;
    AnsweringInput answering([&]() -> std::string {
        // Taken before answering, so entry 0 is what had been printed when the first command was
        // asked for.
        seenBeforeEachRead.push_back(out.str());
        switch (reads++) {
            case 0:
                return "0.5 objects Spawn2\n";
            case 1:
                // The look at 0.5 s is out before the game asks what comes next.
                EXPECT_NE(out.str().find(R"({"t":0.5,"kind":"objects")"), std::string::npos);
                return "0.6 tap 100 200\n0.7 dump\n";
            // An empty answer ends the input, and further reads get the same, so the number of
            // reads after the second doesn't matter.
            default:
                return "";
        }
    });
    std::istream in(&answering);
    // Were the game to read its whole input first, the second answer would be asked for before the
    // look had been printed, and the check inside it would fail.
    ASSERT_EQ(RunSim({"--input", "-", "--seconds", "1"}, in, out, err, RegisterDemoScene), 0)
        << err.str();
    EXPECT_GE(reads, 2);
    EXPECT_EQ(seenBeforeEachRead[0].find("objects"), std::string::npos)
        << "nothing is looked at before it is asked for";
    EXPECT_NE(out.str().find(R"({"t":0.6,"kind":"log","text":"tap 1 at 100 200"})"),
              std::string::npos)
        << out.str();
}

TEST(SimStreamTest, WhatFollowsALookRunsOnTheNextFrame) {
    // The look takes frame 15, at 0.5 s, and is printed when that frame is done, so the tap goes
    // to frame 16 and is logged at 0.533.
    const std::string out = RunDemo({"--input", "-", "--seconds", "1"}, "0.5 dump\n0.5 tap 7 8\n");
    EXPECT_NE(out.find(R"({"t":0.533,"kind":"log","text":"tap 1 at 7 8"})"), std::string::npos)
        << out;
    // The other way round both fit on frame 15: the tap acts during it and the look comes after.
    const std::string before =
        RunDemo({"--input", "-", "--seconds", "1"}, "0.5 tap 7 8\n0.5 dump\n");
    EXPECT_NE(before.find(R"({"t":0.5,"kind":"log","text":"tap 1 at 7 8"})"), std::string::npos)
        << before;
}

TEST(SimStreamTest, ABadLineFromAPipeStopsTheRunWhereItIs) {
    int code = 0;
    std::string errors;
    const std::string out = RunDemo({"--input", "-", "--seconds", "5"},
                                    "0.1 tap 1 1\n0.5 hop\n1 tap 2 2\n", &code, &errors);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(errors, "forgeslice sim: <stdin>:2: unknown verb 'hop'\n");
    EXPECT_NE(out.find("tap 1 at 1 1"), std::string::npos) << "what came before it ran";
    EXPECT_EQ(out.find("tap 2"), std::string::npos);
    // A run stopped by a bad line ends without the closing store line, so a reader can't take it
    // for a finished one.
    EXPECT_EQ(out.find("\"store\""), std::string::npos) << out;
}

TEST(SimStreamTest, ObjectsNameListsTheMatchesWithWhatIsUnderThem) {
    // A look takes a frame to itself. The times 0, 0.04 and 0.07 fall on frames 1, 2 and 3; 0.1 is
    // frame 3 as well, already taken, so it moves to frame 4, at 0.133; 0.15 is frame 5.
    const std::string out = RunDemo(
        {"--input", "-", "--seconds", "0.2"},
        "0 objects Spawn2\n0.04 objects Board\n0.07 objects Board/Spawn3\n0.1 objects Nothing\n"
        "0.15 objects Spawn1|Spawn3\n");
    const auto lines = Lines(out);
    // The scene, five looks and the closing store line.
    ASSERT_EQ(lines.size(), 7u) << out;
    EXPECT_EQ(lines[1], R"({"t":0.033,"kind":"objects","objects":[)"
                        R"({"path":"Board/Spawn2","position":[0.0,0.0,2.0]}]})");
    // One brace opens the line itself and four open the objects.
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '{'), 5) << "Board and its three spawns";
    EXPECT_EQ(lines[3], R"({"t":0.1,"kind":"objects","objects":[)"
                        R"({"path":"Board/Spawn3","position":[1.5,0.0,2.0]}]})");
    // A name that matches nothing gives an empty list, not an error.
    EXPECT_EQ(lines[4], R"({"t":0.133,"kind":"objects","objects":[]})")
        << "a look after a look on its frame waits for the next one";
    // The bar separates names, and an object matching any of them is listed.
    EXPECT_EQ(lines[5], R"({"t":0.167,"kind":"objects","objects":[)"
                        R"({"path":"Board/Spawn1","position":[-1.5,0.0,2.0]},)"
                        R"({"path":"Board/Spawn3","position":[1.5,0.0,2.0]}]})");
}

TEST(SimStreamTest, UntilEndsTheRunAfterTheFrameThatPrintedIt) {
    const std::string out =
        RunDemo({"--input", "-", "--seconds", "9", "--until", "log"}, "0.5 tap 1 1\n2 tap 2 2\n");
    const auto lines = Lines(out);
    // The tap's log at 0.5 s ends the run long before the 9 seconds or the second tap, and the
    // closing store line is still printed.
    EXPECT_EQ(lines.back().substr(0, 30), R"({"t":0.5,"kind":"store","value)") << out;

    int code = 0;
    std::string errors;
    // Names must match in full: level_complete is refused although level_completed exists, and the
    // message lists the names that do.
    RunDemo({"--until", "level_complete"}, "", &code, &errors);
    EXPECT_EQ(code, 2);
    EXPECT_NE(errors.find("--until: 'level_complete' is no kind of line nor event; one of scene,"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("level_completed"), std::string::npos);
}

TEST(SimStreamTest, AScriptsFirstLineGivesTheRunsOptionsButNeverAFile) {
    const fs::path folder = fs::temp_directory_path() / "fs-sim-stream-options";
    fs::create_directories(folder);
    const fs::path script = folder / "run.txt";
    // On the command line, a save in a folder that doesn't exist ends with code 2. Here the run
    // has to succeed, which shows that the script's --save is not acted on.
    std::ofstream(script) << "# sim: --seconds 0.5 --save /no/such/folder/x.db --seed 3\n"
                             "0.1 tap 1 1\n";
    int code = 0;
    std::string errors;
    const auto lines = Lines(RunDemo({"--input", script.string()}, "", &code, &errors));
    EXPECT_EQ(code, 0) << errors;
    // The 0.5 comes from the script's first line, as the command line gave no length.
    EXPECT_EQ(lines.back().substr(0, 30), R"({"t":0.5,"kind":"store","value)");
    // Both places now give a length, 0.5 and 1, and the run lasts the full second.
    const auto longer = Lines(RunDemo({"--input", script.string(), "--seconds", "1"}, ""));
    EXPECT_EQ(longer.back().substr(0, 30), R"({"t":1.0,"kind":"store","value)")
        << "the command line wins";
    fs::remove_all(folder);
}

}  // namespace
