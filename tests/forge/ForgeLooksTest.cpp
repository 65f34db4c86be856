/*
 * Checks what the forge writes on the screen: the evolve bar's caption, the text beside each
 * slot's socket and the level-up text, both in wording and in place. Grades go into the store
 * first and the scene is launched afterwards, since the slots take their pieces from the saved
 * values at the start. The layout tests set a screen size before each launch, then compare UI
 * rectangles with scene points projected through the main camera, so both sides are in screen
 * coordinates.
 */
#include <array>
#include <string>

#include "forge/ForgeFixture.h"
#include "forge/SlotCaption.h"
#include "platform/render/Camera.h"

using platform::Rect;
using platform::Store;

namespace {

class ForgeLooksTest : public ForgeFixture {
  protected:
    // What the slot's caption beside its socket says.
    std::string Caption(int slot) {
        return Find("SlotCaption" + std::to_string(slot))
            ->Find("Text")
            ->GetComponent<platform::Text>()
            ->text;
    }
    // The slots restored with these grades; the forge opened past its start panel.
    void OpenWith(const std::array<int, 5>& grades) {
        // Writes all five keys, zeros included, so that a grade left by an earlier case of the
        // same test cannot add to the figure.
        for (int k = 1; k <= 5; ++k)
            Store::SetInt("UpgradeGem" + std::to_string(k),
                          grades[static_cast<std::size_t>(k - 1)]);
        Open(2);
        Frames(2);
    }
    Rect RectOf(const std::string& name) {
        return Find(name)->GetComponent<platform::RectTransform>()->ScreenRect();
    }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 with
    // width 10 against x 10 gives 10 < 10, which is false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_F(ForgeLooksTest, TheEvolveBarNamesThePowerAndTheLookItFillsTowardsAndTheLastOneAsLast) {
    // Each figure is the sum of 2^grade - 1 over the filled slots: 3, 2, 2, 1, 0 give 7 + 3 + 3 +
    // 1 = 14, one short of STONE. The rows from 15 to 1275 land exactly on a threshold, where the
    // caption must already name the look after it.
    const struct {
        std::array<int, 5> grades;
        int figure;
        const char* caption;
    } kCases[] = {
        {{0, 0, 0, 0, 0}, 0, "POWER 0 \u00b7 STONE AT 15"},
        {{3, 2, 2, 1, 0}, 14, "POWER 14 \u00b7 STONE AT 15"},
        {{2, 2, 2, 2, 2}, 15, "POWER 15 \u00b7 BRONZE AT 35"},
        {{5, 2, 1, 0, 0}, 35, "POWER 35 \u00b7 IRON AT 75"},
        {{6, 3, 2, 1, 1}, 75, "POWER 75 \u00b7 STEEL AT 155"},
        {{7, 4, 3, 2, 2}, 155, "POWER 155 \u00b7 SILVER AT 315"},
        {{8, 5, 4, 3, 3}, 315, "POWER 315 \u00b7 GOLD AT 635"},
        {{9, 6, 5, 4, 4}, 635, "POWER 635 \u00b7 CRYSTAL AT 1275"},
        {{10, 7, 6, 5, 5}, 1275, "POWER 1275 \u00b7 FLAME AT 2550"},
        {{10, 10, 8, 7, 7}, 2555, "POWER 2555 \u00b7 LAST LOOK: FLAME"},
    };
    for (const auto& c : kCases) {
        OpenWith(c.grades);
        // Stops the test on a wrong power, since the caption would then be compared with the wrong
        // case.
        ASSERT_EQ(Board().swordIndex, c.figure);
        EXPECT_EQ(Label("EvolveLabel"), c.caption) << c.figure;
    }
}

TEST_F(ForgeLooksTest, TheCaptionFollowsTheSwordUpAndDownWithinTheScene) {
    OpenWith({0, 0, 0, 0, 0});
    platform::SceneObject* piece = Piece(4, {2.0f, 0.0f, 6.0f});
    Drag(piece, OverSlot(1));
    Seconds(2.0);
    ASSERT_EQ(Board().swordIndex, 15);
    EXPECT_EQ(Label("EvolveLabel"), "POWER 15 \u00b7 BRONZE AT 35");
    EXPECT_EQ(Caption(1), "+15\npower");
    // Pressing already takes the piece out of the slot and brings the power from 15 to 0; the drop
    // back on the board must leave it there.
    PressOn(Slot(1).Gem);
    DropAt({2.0f, 0.0f, 6.0f});
    Frames(2);
    ASSERT_EQ(Board().swordIndex, 0);
    EXPECT_EQ(Label("EvolveLabel"), "POWER 0 \u00b7 STONE AT 15");
    EXPECT_EQ(Caption(1), "power") << "an empty slot says what it gives";
}

// Each slot says what its piece gives, beside its socket: the power it adds, and slot 5 the
// run's health too.
TEST_F(ForgeLooksTest, EachSlotSaysWhatItsPieceGivesBesideItsSocket) {
    OpenWith({2, 0, 1, 0, 3});
    // Grades 2, 1 and 3 add 3, 1 and 7; slots 2 and 4 are empty and show the word without a
    // figure.
    const struct {
        int slot;
        const char* caption;
    } kCases[] = {{1, "+3\npower"},
                  {2, "power"},
                  {3, "+1\npower"},
                  {4, "power"},
                  {5, "+7 power\n+30 health"}};
    const platform::Camera* camera = platform::Camera::Main();
    for (const auto& c : kCases) {
        const std::string caption = "SlotCaption" + std::to_string(c.slot);
        EXPECT_EQ(Caption(c.slot), c.caption) << c.slot;
        // Beside its socket: nearer to it on the screen than to any other slot's.
        const platform::Vector2 at =
            Find(caption)->GetComponent<platform::RectTransform>()->ScreenCenter();
        // Starts far above any distance on a screen, so the first socket replaces it; 0 is no
        // slot's number and would fail the check.
        float nearest = 1e9f;
        int nearestSlot = 0;
        for (int s = 1; s <= 5; ++s) {
            const platform::Vector3 socket =
                camera->WorldToScreenPoint(Slot(s).Owner().Find("Anchor")->Position());
            const float d = glm::length(platform::Vector2(socket.x, socket.y) - at);
            if (d < nearest) {
                nearest = d;
                nearestSlot = s;
            }
        }
        EXPECT_EQ(nearestSlot, c.slot) << caption;
    }
    // Slot 5 is filled in this scene, so its empty text is asked for directly, with grade 0.
    const std::string empty = SlotCaption::CaptionOf(5, 0);
    EXPECT_EQ(empty, "health\n& power");
}

// Between the screen's edge and its socket's rim, on every screen: a caption pushed in from the
// edge would cover the socket it names, or its neighbour's caption.
TEST_F(ForgeLooksTest, EachSlotCaptionLiesLeftOfItsSocketWhollyOnScreenOnEveryScreen) {
    const struct {
        int width;
        int height;
    } kScreens[] = {{1080, 1920}, {1080, 2400}, {1080, 1620}, {1440, 1920}};
    // The socket's ring: its radius, and how far it lies under the slot's anchor.
    constexpr float kRimRadius = 0.62f;
    constexpr float kRingBelowAnchor = 0.47f;
    for (const auto& screen : kScreens) {
        // The size is set before the launch, so that the scene has it from its first frame.
        input->SetScreenSize(screen.width, screen.height);
        // Grade 10 adds 1023, the largest figure a slot can give, so the captions are tried at
        // their longest numbers.
        OpenWith({10, 10, 10, 10, 10});
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const platform::Camera* camera = platform::Camera::Main();
        for (int s = 1; s <= 5; ++s) {
            const std::string name = "SlotCaption" + std::to_string(s);
            const Rect caption = RectOf(name);
            const platform::Vector3 anchor = Slot(s).Owner().Find("Anchor")->Position();
            // The leftmost point of the ring: 0.62 to the left of the anchor and 0.47 below it,
            // projected to the screen.
            const platform::Vector3 rim = camera->WorldToScreenPoint(
                anchor + platform::Vector3(-kRimRadius, -kRingBelowAnchor, 0.0f));
            // Half a pixel outside the left edge still passes. The rim's height must fall within
            // the caption's, so that the text stands level with its socket.
            EXPECT_GE(caption.x, -0.5f) << name << " " << size;
            EXPECT_LE(caption.x + caption.width, rim.x) << name << " " << size;
            EXPECT_GE(rim.y, caption.y) << name << " " << size;
            EXPECT_LE(rim.y, caption.y + caption.height) << name << " " << size;
            // Slot 1 has no neighbour before it; the other four are each compared with the slot
            // before.
            if (s > 1) {
                EXPECT_FALSE(Overlap(caption, RectOf("SlotCaption" + std::to_string(s - 1))))
                    << name << " " << size;
            }
        }
    }
}

TEST_F(ForgeLooksTest, LevelUpShowsNearTheSwordClearOfTheLevelNumberOnEveryScreen) {
    const struct {
        int width;
        int height;
    } kScreens[] = {{1080, 1920}, {1080, 2400}, {1080, 1620}, {1440, 1920}};
    for (const auto& screen : kScreens) {
        input->SetScreenSize(screen.width, screen.height);
        Open(2);
        Key(platform::KeyCode::Alpha5);
        // At 0.6 s the text is showing and the holder has finished its 0.5 s rise, so the height
        // read below is the raised one. The text goes at 1.5 s.
        Seconds(0.6);
        ASSERT_TRUE(IsShown("LevelUpText"));
        EXPECT_EQ(Label("LevelUpText"), "SWORD LEVEL UP!") << "the level number does not change";
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const Rect text = RectOf("LevelUpText");
        EXPECT_FALSE(Overlap(text, RectOf("LevelIndicator"))) << size;
        EXPECT_GE(text.x, 0.0f) << size;
        EXPECT_LE(text.x + text.width, static_cast<float>(screen.width)) << size;
        // The parent of the first model is what the level-up raises. The text's centre must lie
        // within a fifth of the screen's height of it: 384 pixels at 1920.
        const platform::Vector3 guard =
            platform::Camera::Main()->WorldToScreenPoint(Sword(0)->Parent()->Position());
        EXPECT_LT(std::abs(text.Center().y - guard.y), 0.2f * static_cast<float>(screen.height))
            << size;
    }
}

}  // namespace
