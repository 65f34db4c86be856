/*
 * Plays short input scripts against a real headless engine and checks which frame each command
 * lands on. Play parses the text, hands the commands to a ScriptFeed and lets a ScriptPlayer act
 * around each frame, while an InputJournal in the scene writes down the input its Update saw. The
 * tests then compare that journal, the pointer positions and the printed lines with what the
 * script asked for. Frames count from 1 and last a thirtieth of a second, so index 0 of a journal
 * is the frame at 0.033 s.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptPlayer.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/setup/EngineSetup.h"

using namespace app;
using namespace platform;

namespace {

// The pointer and key state each frame's Update saw, as a short text.
class InputJournal : public Component {
  public:
    explicit InputJournal(std::vector<std::string>* frames) : frames_(frames) {}
    // A press frame reads as both down and held, while a release frame reads as up alone. Key
    // releases are not written down, so such a frame leaves an empty text.
    void Update() override {
        std::string seen;
        if (Input::GetMouseButtonDown(0)) seen += "down ";
        if (Input::GetMouseButton(0)) seen += "held ";
        if (Input::GetMouseButtonUp(0)) seen += "up ";
        if (Input::GetKeyDown(KeyCode::C)) seen += "C-down ";
        if (Input::GetKey(KeyCode::C)) seen += "C ";
        frames_->push_back(seen);
        positions.push_back(Input::MousePosition());
    }

    // One entry per Update, at the same index as the text for that frame.
    std::vector<Vector2> positions;

  private:
    std::vector<std::string>* frames_;
};

class ScriptPlayerTest : public ::testing::Test {
  protected:
    // Plays the script for `frames` frames; returns what each frame saw (index 0 = frame 1).
    std::vector<std::string> Play(const std::string& text, int frames) {
        // The size is the screen the script's pixels are measured on; its centre, (540, 960), is
        // where the drag test expects the world origin.
        std::istringstream in(text);
        ParsedScript script = ParseInputScript(in, 1080, 1920);
        EXPECT_TRUE(script.errors.empty());
        // The journal joins the scene before the first frame, so its entries line up with the
        // frame numbers.
        journal = SceneObject::Create("Journal")->AddComponent<InputJournal>(&seen);
        ScriptFeed feed(std::move(script.commands));
        ScriptPlayer player(feed, output);
        for (int frame = 1; frame <= frames; ++frame) {
            // The time is set before the commands run, so an error printed by one carries its own
            // frame's time, such as 0.033 for frame 1.
            output.SetTime(frame / 30.0);
            // Input has to be fed before the frame for that frame's Update to see it.
            player.BeforeFrame(frame);
            engine.HeadlessFrame();
            // A quit ends the loop here, after its frame has run, so the result can hold fewer
            // entries than asked for.
            if (player.AfterFrame()) break;
        }
        return seen;
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    std::ostringstream printed;
    // It writes into `printed`, which therefore has to be declared before it.
    SimOutput output{printed};
    std::vector<std::string> seen;
    Ref<InputJournal> journal;
};

TEST_F(ScriptPlayerTest, ACommandRunsOnTheFirstFrameAtOrAfterItsTime) {
    EXPECT_EQ(ScriptFeed::FrameOf(0.0), 1);
    EXPECT_EQ(ScriptFeed::FrameOf(0.01), 1);
    EXPECT_EQ(ScriptFeed::FrameOf(1.0 / 30.0), 1);
    EXPECT_EQ(ScriptFeed::FrameOf(0.05), 2);
    EXPECT_EQ(ScriptFeed::FrameOf(0.1), 3);  // 0.1 × 30 is a hair above 3 in binary
    EXPECT_EQ(ScriptFeed::FrameOf(1.0), 30);
    EXPECT_EQ(ScriptFeed::FrameOf(1.001), 31);
}

TEST_F(ScriptPlayerTest, ATapIsADownOnItsFrameAndAnUpOnTheNext) {
    // 0.1 s is frame 3, hence index 2 for the down and index 3 for the up.
    const auto frames = Play("0.1 tap 500 600\n", 5);
    EXPECT_EQ(frames, (std::vector<std::string>{"", "", "down held ", "up ", ""}));
    EXPECT_EQ(Input::MousePosition(), Vector2(500, 600));
}

TEST_F(ScriptPlayerTest, DownMoveAndUpActOnTheirOwnFrames) {
    // The move and the up both fall on frame 3, and one frame carries out both: it reads as up,
    // with no extra held frame between.
    const auto frames = Play("0 down 1 1\n0.1 move 5 5\n0.1 up 5 5\n", 4);
    EXPECT_EQ(frames, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
}

TEST_F(ScriptPlayerTest, AKeyIsPressedForOneFrame) {
    const auto frames = Play("0.05 key C\n", 4);
    EXPECT_EQ(frames, (std::vector<std::string>{"", "C-down C ", "", ""}));
}

TEST_F(ScriptPlayerTest, AVerbThatCannotBeCarriedOutPrintsAnErrorAndTheRunGoesOn) {
    // This scene has no camera and no interface.
    const auto frames =
        Play("0 press Nothing\n0 drag-world 0 0 0 1 1 1 0.1\n0.05 tap 1 1\n0.1 dump\n", 4);
    // 0.05 s is frame 2, so the tap's down is at index 1, its up at index 2, and index 3 must be
    // empty.
    EXPECT_EQ(frames[1], "down held ") << "the tap after the failures still happens";
    EXPECT_EQ(frames[3], "") << "no finger is left held";
    std::istringstream lines(printed.str());
    std::string line;
    std::vector<std::string> kinds;
    // Cutting at the text field leaves time and kind. A line without that field stays whole, since
    // find then gives npos and substr takes everything.
    while (std::getline(lines, line))
        kinds.push_back(line.substr(0, line.find(",\"text\"")));
    ASSERT_EQ(kinds.size(), 3u) << printed.str();
    EXPECT_EQ(kinds[0], "{\"t\":0.033,\"kind\":\"error\"");
    EXPECT_NE(printed.str().find("line 1 'press Nothing': "), std::string::npos);
    EXPECT_NE(printed.str().find("line 2 'drag-world 0 0 0 1 1 1 0.1': "), std::string::npos);
    EXPECT_NE(kinds[2].find("\"kind\":\"store\""), std::string::npos);
}

TEST_F(ScriptPlayerTest, ADragWorldMovesOncePerFrameAlongTheLineAndLiftsAfterwards) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // Ten units back on the z axis, the camera has the world origin at the middle of the screen.
    eye->SetPosition({0.0f, 0.0f, -10.0f});
    Camera* camera = eye->AddComponent<Camera>();
    // Worked out before the play with the same camera, so the drag's last point can be compared in
    // pixels.
    const Vector3 end = camera->WorldToScreenPoint({2.0f, 1.0f, 0.0f});

    // 0.1 s is three moves: down on frame 1, moves on frames 2 to 4, up on frame 5.
    const auto frames = Play("0 drag-world 0 0 0 2 1 0 0.1\n", 6);
    EXPECT_EQ(frames,
              (std::vector<std::string>{"down held ", "held ", "held ", "held ", "up ", ""}));
    const auto& at = journal->positions;
    EXPECT_FLOAT_EQ(at[0].x, 540.0f);
    EXPECT_FLOAT_EQ(at[0].y, 960.0f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GT(at[i].x, at[i - 1].x) << "frame " << i + 1;
        EXPECT_GT(at[i].y, at[i - 1].y) << "frame " << i + 1;
    }
    EXPECT_FLOAT_EQ(at[3].x, end.x);
    EXPECT_FLOAT_EQ(at[3].y, end.y);
    EXPECT_EQ(at[4], at[3]) << "lifted at the second point";
    EXPECT_TRUE(printed.str().empty()) << printed.str();
}

TEST_F(ScriptPlayerTest, ASwipeMovesOncePerFrameInPixelsAndLiftsAtItsEnd) {
    // Three equal steps of (100, 200) lead from (100, 200) through (200, 400) and (300, 600) to
    // (400, 800); the up on frame 5 adds no movement.
    const auto frames = Play("0 swipe 100 200 400 800 0.1\n", 6);
    EXPECT_EQ(frames,
              (std::vector<std::string>{"down held ", "held ", "held ", "held ", "up ", ""}));
    const auto& at = journal->positions;
    EXPECT_EQ(at[0], Vector2(100, 200));
    EXPECT_EQ(at[1], Vector2(200, 400));
    EXPECT_EQ(at[3], Vector2(400, 800));
    EXPECT_EQ(at[4], Vector2(400, 800));
}

TEST_F(ScriptPlayerTest, AKeyDownHoldsTheKeyUntilItsKeyUp) {
    // The key-up falls on frame 3, so frame 2 is the last one that sees the key held.
    const auto frames = Play("0 key-down C\n0.1 key-up C\n", 4);
    EXPECT_EQ(frames, (std::vector<std::string>{"C-down C ", "C ", "", ""}));
}

TEST_F(ScriptPlayerTest, AScreenLineResizesTheScreenWithItsCoveredEdges) {
    // The numbers are width, height, then the covered top and bottom. 0.05 s is frame 2, so two
    // frames are enough.
    Play("0.05 screen 540 1200 60 36\n", 2);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 1200);
    EXPECT_EQ(Screen::SafeAreaInsets().top, 60);
    EXPECT_EQ(Screen::SafeAreaInsets().bottom, 36);
}

TEST_F(ScriptPlayerTest, QuitEndsThePlayAfterItsFrame) {
    // Quit falls on frame 3, which still runs; the tap at 0.2 s would be frame 6 and is not
    // reached.
    const auto frames = Play("0.1 quit\n0.2 tap 1 1\n", 10);
    EXPECT_EQ(frames.size(), 3u);
}

}  // namespace
