#include "RunFixture.h"

using platform::Vector2;

namespace {

class SwipeTest : public RunFixture {
  protected:
    int PartsHit(int number) {
        int hit = 0;
        for (const char* part : {"Head", "Torso", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) {
            platform::SceneObject* object = EnemyObject(number)->Find(part);
            if (Cut* cut = object->GetComponent<Cut>(); cut && cut->heal < 100.0f) ++hit;
        }
        return hit;
    }
};

// The finger first takes the sword to one corner, then sweeps it across the enemy to the
// opposite one, as a player's slash does.
TEST_F(SwipeTest, ASlashAcrossTheEnemyFromAnySideCutsIt) {
    struct Case {
        const char* name;
        Vector2 from;  // the corner the slash starts at, in screen halves
    };
    for (const Case c :
         {Case{"from the lower left", {-1, -1}}, Case{"from the upper left", {-1, 1}},
          Case{"from the lower right", {1, -1}}, Case{"from the upper right", {1, 1}}}) {
        Open();
        ASSERT_TRUE(UntilFighting(1));
        Seconds(1.5);  // the player closes in as the track slows
        const Vector2 centre = Centre();
        const Vector2 reach(300.0f, 200.0f);
        Swipe(centre, centre + c.from * reach, 12);
        Swipe(centre, centre - c.from * reach * 2.0f, 16);
        Frames(5);
        EXPECT_GE(PartsHit(1), 1) << c.name;
        EXPECT_TRUE(EnemyOf(1).IsDead()) << c.name;
    }
}

TEST_F(SwipeTest, AFingerRestingAtTheCentreCutsNothing) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    const Vector2 centre = Centre();
    input->PointerDown(centre.x, centre.y);
    Seconds(4.0);
    input->PointerUp(centre.x, centre.y);
    Frames(1);
    EXPECT_EQ(PartsHit(1), 0);
    EXPECT_FALSE(EnemyOf(1).IsDead());
}

TEST_F(SwipeTest, TheHintShowsOnTheFirstRunUntilTheFirstSwipe) {
    Launch(1);
    EXPECT_FALSE(IsShown("SwipeHint")) << "not over the start panel";
    FirstTap();
    Frames(1);
    EXPECT_TRUE(IsShown("SwipeHint"));
    EXPECT_EQ(Label("Text"), "Swipe to slice!");
    const Vector2 centre = Centre();
    Swipe(centre, centre + Vector2(200.0f, 0.0f), 5);
    EXPECT_FALSE(IsShown("SwipeHint"));
    Seconds(1.0);
    EXPECT_FALSE(IsShown("SwipeHint"));

    platform::Store::SetInt("fakeLevel", 3);
    Open(3);
    Frames(1);
    EXPECT_FALSE(IsShown("SwipeHint")) << "a later run has no hint";
}

}  // namespace
