#include <algorithm>
#include <string>
#include <vector>

#include "FinishFixture.h"
#include "content/finish/FinishBlocks.h"
#include "platform/render/Camera.h"

namespace {

// The finish as a player swerves through it: a finger held down and moved side to side.
class FinishCutting : public FinishFixture {
  protected:
    // The switch at the track's end, with the finger down in the middle once it has run.
    void SwitchAndHold() {
        Start();
        finish->splineObject->SetDistance(295.0f);
        finish->ChangeFinish();
        Seconds(0.5);
        fingerX = 540.0f;
        input->PointerDown(fingerX, 900.0f);
        Frames(1);
    }
    // One pass of the finger by dx pixels in `frames` frames.
    void Pass(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            fingerX += dx / static_cast<float>(frames);
            input->PointerMove(fingerX, 900.0f);
            Frames(1);
        }
    }
    // Passes from one side of the block to the other, as a player steers by what they see: the
    // player to x -1.8, then to 1.8 and back (120 pixels of finger a unit across).
    void Swerve(int passes, int framesEach) {
        for (int i = 0; i <= passes; ++i) {
            const float to = i % 2 == 0 ? -1.8f : 1.8f;
            Pass((to - Movement().player->Position().x) * 120.0f, framesEach);
        }
    }
    void Release() {
        input->PointerUp(fingerX, 900.0f);
        Frames(1);
    }
    float Hilt() { return sword->Find("Hilt")->Position().z; }
    FinishMovement& Movement() { return *finish->finishMovementPlayer; }
    platform::SceneObject* Hint() { return engine.ActiveScene().FindObject("SwerveHint", true); }
    bool IsShown(const std::string& name) {
        platform::SceneObject* object = engine.ActiveScene().FindObject(name, true);
        return object && object->ActiveInHierarchy();
    }
    float fingerX = 0.0f;
};

TEST_F(FinishCutting, ASwerveAcrossTheBlockCutsItOnceAPass) {
    // Slow enough that the block stays within the blade's reach for every pass.
    layout.speed = 0.5f;
    layout.rows = {{.distance = 5.0f, .blocks = {{.variant = 4}}}};
    layout.wallDistance = 20.0f;
    Open();
    SwitchAndHold();
    for (int framesEach : {8, 14, 24}) {
        const int before = Block(0).CutsTaken();
        Swerve(6, framesEach);
        EXPECT_EQ(Block(0).CutsTaken() - before, 6) << framesEach << " frames a pass";
    }
    // A finger that only trembles over the middle takes the blade out of neither trigger.
    Pass(-Movement().player->Position().x * 120.0f, 8);
    const int before = Block(0).CutsTaken();
    for (int i = 0; i < 6; ++i)
        Pass(i % 2 == 0 ? 60.0f : -60.0f, 8);
    EXPECT_EQ(Block(0).CutsTaken(), before);
}

TEST_F(FinishCutting, NoSwerveSlipsTheHiltPastAnUnbrokenBlock) {
    for (float edge : {-500.0f, 500.0f}) {
        layout.speed = 6.0f;
        layout.rows = {{.distance = 12.0f, .blocks = {{.variant = 4}}}};
        layout.wallDistance = 30.0f;
        Open();
        SwitchAndHold();
        // To the edge of the swerve and held there.
        Pass(edge, 10);
        Seconds(4.0);
        EXPECT_FALSE(Movement().Enabled()) << edge << ": the hilt strikes the block";
        EXPECT_NEAR(Hilt(), 12.0f - 0.5f, 0.6f) << edge;
        Release();
    }
}

TEST_F(FinishCutting, BlocksFallInOrderAndAStrongerSwordGetsFurther) {
    // The rows of a layout: three easy ones, then stone whose hit points rise row by row.
    const auto rows = [] {
        std::vector<content::FinishLayout::Row> laid;
        float d = 8.0f;
        for (int v : {0, 1, 1}) {
            laid.push_back({.distance = d, .blocks = {{.variant = v}}});
            d += 5.0f;
        }
        for (int i = 0; i < 30; ++i) {
            laid.push_back({.distance = d, .blocks = {{.variant = 2}}});
            d += 2.5f;
        }
        return laid;
    };
    std::vector<int> broken;
    for (const std::vector<int>& grades : {std::vector<int>{}, std::vector<int>{3, 3, 3, 3, 3}}) {
        layout.speed = 7.0f;
        layout.rows = rows();
        layout.wallDistance = 100.0f;
        Open(grades);
        SwitchAndHold();
        for (int pass = 0; pass < 60 && Movement().Enabled(); ++pass)
            Swerve(1, 8);
        int count = 0;
        for (int row = 0; row < 33; ++row) {
            if (!Block(row).IsBroken()) break;
            ++count;
        }
        for (int row = count; row < 33; ++row)
            EXPECT_FALSE(Block(row).IsBroken()) << "row " << row << " broke out of order";
        broken.push_back(count);
        Release();
    }
    EXPECT_EQ(broken[0], 3) << "an unforged sword breaks the easy rows";
    EXPECT_GE(broken[1], 3 * broken[0]) << "power 35 cuts deeper";
}

// The first finishes teach the swerve: words and a hand swerving side to side while the finish
// runs, gone when it ends; later levels do without.
TEST_F(FinishCutting, TheFirstFinishesShowTheSwerveUntilTheyEnd) {
    for (int level : {1, 3, 4}) {
        platform::Store::SetInt("fakeLevel", level);
        layout.rows = {{.distance = 20.0f, .blocks = {{.variant = 4}}}};
        layout.wallDistance = 30.0f;
        Open();
        EXPECT_FALSE(IsShown("SwerveHint")) << level << ": not before the finish";
        SwitchAndHold();
        const bool teaches = level <= 3;
        EXPECT_EQ(IsShown("SwerveHint"), teaches) << level;
        if (teaches) {
            EXPECT_EQ(
                Hint()->Find("SwerveCaption/SwerveText")->GetComponent<platform::Text>()->text,
                "Swerve across the blocks!");
            std::vector<float> xs;
            for (int i = 0; i < 20; ++i) {
                xs.push_back(Hint()->Find("Hand")->Position().x);
                Frames(1);
            }
            const auto [least, most] = std::minmax_element(xs.begin(), xs.end());
            EXPECT_GT(*most - *least, 100.0f) << "the hand swerves";
        }
        Seconds(6.0);
        EXPECT_TRUE(InGameUI::instance->levelFinished);
        EXPECT_FALSE(IsShown("SwerveHint")) << level << ": gone with the finish";
        Release();
    }
}

// The finish camera looks down over the hilt onto the rows: each block ahead shows whole above
// the one in front of it (behind a low camera the front block hid the next), and all of them
// above the hilt.
TEST_F(FinishCutting, TheFinishCameraShowsTheBlocksAhead) {
    layout.speed = 0.5f;
    layout.rows = {{.distance = 6.0f, .blocks = {{.variant = 4}}},
                   {.distance = 12.0f, .blocks = {{.variant = 4}}},
                   {.distance = 20.0f, .blocks = {{.variant = 4}}}};
    layout.wallDistance = 30.0f;
    Open();
    SwitchAndHold();
    Seconds(1.0);  // the camera has blended over to the finish's
    platform::Camera* camera = platform::Camera::Main();
    const float hilt = camera->WorldToViewportPoint(sword->Find("Hilt")->Position()).y;
    float topOfTheOneInFront = hilt;
    for (int row = 0; row < 3; ++row) {
        const platform::Vector3 foot = Block(row).Owner().Position();
        const platform::Vector3 bottom = camera->WorldToViewportPoint(foot);
        const platform::Vector3 top = camera->WorldToViewportPoint(
            foot + platform::Vector3(0.0f, content::kFinishBlockSize.y, 0.0f));
        EXPECT_GT(top.z, 0.0f) << row << ": in front of the camera";
        EXPECT_GT(top.x, 0.2f) << row;
        EXPECT_LT(top.x, 0.8f) << row;
        EXPECT_LT(top.y, 0.95f) << row << ": below the screen's top";
        EXPECT_GE(bottom.y, topOfTheOneInFront) << row << ": whole above what is in front of it";
        topOfTheOneInFront = top.y;
    }
}

}  // namespace
