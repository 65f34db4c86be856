#include <array>
#include <string>

#include "forge/ForgeFixture.h"
#include "platform/render/Camera.h"

using platform::Rect;
using platform::Store;

namespace {

class ForgeLooksTest : public ForgeFixture {
  protected:
    // The slots restored with these grades; the forge opened past its start panel.
    void OpenWith(const std::array<int, 5>& grades) {
        for (int k = 1; k <= 5; ++k)
            Store::SetInt("UpgradeGem" + std::to_string(k),
                          grades[static_cast<std::size_t>(k - 1)]);
        Open(2);
        Frames(2);
    }
    Rect RectOf(const std::string& name) {
        return Find(name)->GetComponent<platform::RectTransform>()->ScreenRect();
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_F(ForgeLooksTest, TheEvolveBarNamesTheLookItFillsTowardsAndTheLastOneAsLast) {
    const struct {
        std::array<int, 5> grades;
        int figure;
        const char* caption;
    } kCases[] = {
        {{0, 0, 0, 0, 0}, 0, "NEXT: STONE"},     {{3, 2, 2, 1, 0}, 14, "NEXT: STONE"},
        {{2, 2, 2, 2, 2}, 15, "NEXT: BRONZE"},   {{5, 2, 1, 0, 0}, 35, "NEXT: IRON"},
        {{6, 3, 2, 1, 1}, 75, "NEXT: STEEL"},    {{7, 4, 3, 2, 2}, 155, "NEXT: SILVER"},
        {{8, 5, 4, 3, 3}, 315, "NEXT: GOLD"},    {{9, 6, 5, 4, 4}, 635, "NEXT: CRYSTAL"},
        {{10, 7, 6, 5, 5}, 1275, "NEXT: FLAME"}, {{10, 10, 8, 7, 7}, 2555, "LAST LOOK: FLAME"},
    };
    for (const auto& c : kCases) {
        OpenWith(c.grades);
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
    EXPECT_EQ(Label("EvolveLabel"), "NEXT: BRONZE");
    PressOn(Slot(1).Gem);
    DropAt({2.0f, 0.0f, 6.0f});
    Frames(2);
    ASSERT_EQ(Board().swordIndex, 0);
    EXPECT_EQ(Label("EvolveLabel"), "NEXT: STONE");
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
        Seconds(0.6);
        ASSERT_TRUE(IsShown("LevelUpText"));
        EXPECT_EQ(Label("LevelUpText"), "SWORD LEVEL UP!") << "the level number does not change";
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const Rect text = RectOf("LevelUpText");
        EXPECT_FALSE(Overlap(text, RectOf("LevelIndicator"))) << size;
        EXPECT_GE(text.x, 0.0f) << size;
        EXPECT_LE(text.x + text.width, static_cast<float>(screen.width)) << size;
        const platform::Vector3 guard =
            platform::Camera::Main()->WorldToScreenPoint(Sword(0)->Parent()->Position());
        EXPECT_LT(std::abs(text.Center().y - guard.y), 0.2f * static_cast<float>(screen.height))
            << size;
    }
}

}  // namespace
