#include "RunFixture.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RectTransform.h"
#include "run/SwipeHint.h"

using platform::Vector2;

namespace {

class SwipeTest : public RunFixture {
  protected:
    // Frames until the object shows (at most 3 s); false if it never does.
    bool UntilShown(const std::string& name) {
        for (int frame = 0; frame < 90; ++frame) {
            if (IsShown(name)) return true;
            Frames(1);
        }
        return false;
    }
    Vector2 OnScreen(platform::Vector3 world) {
        const platform::Vector3 p = platform::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    platform::Vector3 EnemyMiddle(int number) {
        platform::SceneObject* enemy = EnemyObject(number);
        return enemy->TransformPoint(enemy->GetComponent<platform::CapsuleCollider>()->Center());
    }
    Vector2 ScreenCentre(const std::string& name) {
        return platform::RectTransform::Of(*Find(name))->ScreenCenter();
    }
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
        // Both swipes go down at the centre. From the lower left the first ends at (-300, -200)
        // from it and the second at (600, 400), twice as far, to carry the sword past the enemy.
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

TEST_F(SwipeTest, TheFirstRunsDrawTheSwipeThatCutsOverEachFightUntilItsFirstCountedHit) {
    Launch(1);
    FirstTap();
    Frames(1);
    EXPECT_FALSE(IsShown("Guide")) << "nothing to cut yet";
    EXPECT_FALSE(IsShown("SwipeCaption"));
    ASSERT_TRUE(UntilFighting(1));
    EXPECT_FALSE(IsShown("Guide")) << "the blade does not reach the enemy yet";
    for (int number : {1, 2}) {
        if (number > 1) {
            ASSERT_TRUE(UntilFighting(number));
        }
        ASSERT_TRUE(UntilShown("Guide")) << "fight " << number;
        EXPECT_TRUE(IsShown("SwipeCaption"));
        EXPECT_EQ(Label("Text"), SwipeHint::kTeach);

        // Over the middle of the figure, from the blade's side of it to the other, slanting down.
        const Vector2 enemy = OnScreen(EnemyMiddle(number));
        const Vector2 tip = OnScreen(Player().swordObjectTrail->Owner().Position());
        const Vector2 path = ScreenCentre("Path");
        const Vector2 end = ScreenCentre("Arrow");
        EXPECT_NEAR(path.x, enemy.x, 2.0f) << number;
        EXPECT_NEAR(path.y, enemy.y, 2.0f) << number;
        EXPECT_LT((end.x - enemy.x) * (tip.x - enemy.x), 0.0f) << "towards the far side";
        EXPECT_LT(end.y, enemy.y) << "down onto the figure";
        const Vector2 hand = ScreenCentre("Hand");
        Frames(4);
        EXPECT_NE(ScreenCentre("Hand"), hand) << "the hand draws the stroke";

        // The swipe drawn cuts, and the drawing goes with the fight's first counted hit.
        const Vector2 way = glm::normalize(end - path);
        Swipe(Centre() - way * 350.0f, Centre() + way * 350.0f, 12);
        EXPECT_GT(EnemyOf(number).countedHits, 0) << number;
        EXPECT_FALSE(IsShown("Guide")) << number;
        EXPECT_FALSE(IsShown("SwipeCaption")) << number;
    }
}

TEST_F(SwipeTest, TheThirdRunStillTeachesAndTheFourthNoLonger) {
    struct Case {
        int level;
        int build;
        bool teaches;
    };
    for (const Case c : {Case{3, 5, true}, Case{4, 1, false}}) {
        platform::Store::SetInt("fakeLevel", c.level);
        Open(c.build);
        ASSERT_TRUE(UntilFighting(1)) << c.level;
        EXPECT_EQ(UntilShown("Guide"), c.teaches) << c.level;
        EXPECT_EQ(IsShown("SwipeCaption"), c.teaches) << c.level;
    }
}

TEST_F(SwipeTest, ASwipeEndingWithoutACountedHitSaysSwingAcrossForAMoment) {
    platform::Store::SetInt("fakeLevel", 7);  // past the teaching runs: the words stand alone
    Open();
    const Vector2 centre = Centre();
    Swipe(centre, centre + Vector2(300.0f, 0.0f), 8);
    EXPECT_FALSE(IsShown("SwipeCaption")) << "no fight, no miss";

    ASSERT_TRUE(UntilFighting(1));
    Seconds(1.5);  // within reach
    input->PointerDown(centre.x, centre.y);
    Frames(2);
    input->PointerUp(centre.x, centre.y);
    Frames(1);
    EXPECT_FALSE(IsShown("SwipeCaption")) << "a tap is no swing";

    // Straight up: the blade rises over the head and never swings off the centre sideways.
    Swipe(centre, centre + Vector2(0.0f, 400.0f), 8);
    EXPECT_EQ(EnemyOf(1).countedHits, 0);
    ASSERT_TRUE(IsShown("SwipeCaption"));
    EXPECT_EQ(Label("Text"), SwipeHint::kMissed);
    Seconds(SwipeHint::kMissedSeconds + 0.1);
    EXPECT_FALSE(IsShown("SwipeCaption")) << "only for a moment";

    // A swipe that cuts says nothing, nor does one begun while the hit parts recover.
    Cut& torso = Part(1, "Torso");
    torso.heal = 500.0f;
    input->PointerDown(centre.x, centre.y);
    for (int i = 1; i <= 8; ++i) {
        input->PointerMove(centre.x + 40.0f * static_cast<float>(i), centre.y);
        Frames(1);
        if (i == 4) BladeEnters(torso, 0.3f, -0.2f);
    }
    input->PointerUp(centre.x + 320.0f, centre.y);
    Frames(1);
    EXPECT_EQ(EnemyOf(1).countedHits, 1);
    EXPECT_FALSE(IsShown("SwipeCaption"));
    Swipe(centre, centre + Vector2(0.0f, -400.0f), 8);
    EXPECT_FALSE(IsShown("SwipeCaption")) << "the parts could not be cut yet";
}

}  // namespace
