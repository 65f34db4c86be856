/*
 * Checks how the saved forge slots become the run's sword and health, and how punches use that
 * health up until the run is lost. SetSlots comes before Open, since the sword and health are set
 * up from the saved grades when the run opens; a change of slots therefore needs a new Open, and
 * pointers into the old scene must be fetched again. Most tests then call TakePunch directly,
 * while two leave the punching to the enemies, and all of them look at the player, the labels, the
 * events or the drawn frame.
 */
#include <algorithm>
#include <cmath>

#include "RunFixture.h"
#include "finish/FinishMovement.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SkinnedMesh.h"

namespace {

class HealthTest : public RunFixture {
  protected:
    // Gives the band only when exactly one of the nine models is active: -1 means none and -2
    // means more than one, so neither can pass for a real band.
    int ShownSword() {
        int shown = -1;
        for (int band = 0; band < 9; ++band) {
            if (Player().swords[static_cast<std::size_t>(band)]->ActiveSelf())
                shown = shown == -1 ? band : -2;
        }
        return shown;
    }
    struct Blade {
        float length;  // highest point above the guard
        float width;   // widest point above the guard
    };
    // The chosen sword as the frame draws it, forged with slots 2 and 3 at these grades.
    Blade DrawnBlade(int slot2, int slot3) {
        SetSlots(0, slot2, slot3, 0, 0);
        Open();
        const platform::Mesh* shown =
            Player().swordObject->GetComponent<platform::SkinnedMesh>()->DrawnMesh();
        // If the sword is not in the frame, or has nothing above the guard, both sizes stay 0. The
        // test asserts a plain length above 0 before it divides by it.
        Blade blade{0.0f, 0.0f};
        for (const platform::MeshDraw& draw : platform::RenderModule::Get().BuildFrame().meshes) {
            if (draw.mesh != shown) continue;
            for (const platform::Vector3& v : draw.mesh->vertices) {
                // Points at or below y = 0 belong to the guard and handle and would hide a change
                // in the blade. Width is taken as distance from the centre line, half the full
                // width, which is enough for comparing ratios.
                if (v.y < 1e-4f) continue;
                blade.length = std::max(blade.length, v.y);
                blade.width = std::max(blade.width, std::fabs(v.x));
            }
        }
        return blade;
    }
    // A sword drops only when both hold: a solid collider, so it can land on something, and a body
    // that physics is allowed to move.
    static bool Falls(platform::SceneObject& sword) {
        return !sword.GetComponent<platform::BoxCollider>()->IsTrigger() &&
               !sword.GetComponent<platform::Rigidbody>()->IsKinematic();
    }
};

TEST_F(HealthTest, TheSavedSlotsPickTheRunSwordByTheForgesBands) {
    struct Case {
        int g1, g2, g3, g4, g5;
        int swordIndex;
        int band;
    };
    // Each slot of grade g adds 2^g - 1 to the index, so 2, 2, 2, 2, 1 gives 3 * 4 + 1 = 13 and
    // five nines give 511 * 5 = 2555. The last case shows grades outside the range, 11 and -3,
    // adding nothing: only the 1 in slot five counts. Pairs such as 13 and 15, or 2299 and 2555,
    // lie on either side of a band's edge.
    for (const Case c :
         {Case{0, 0, 0, 0, 0, 0, 0}, Case{2, 2, 2, 2, 1, 13, 0}, Case{2, 2, 2, 2, 2, 15, 1},
          Case{3, 3, 3, 3, 3, 35, 2}, Case{7, 0, 0, 0, 0, 127, 3}, Case{5, 5, 5, 5, 5, 155, 4},
          Case{6, 6, 6, 6, 6, 315, 5}, Case{7, 7, 7, 7, 7, 635, 6}, Case{8, 8, 8, 8, 8, 1275, 7},
          Case{9, 9, 9, 9, 8, 2299, 7}, Case{9, 9, 9, 9, 9, 2555, 8},
          Case{10, 10, 10, 10, 9, 4603, 8}, Case{11, -3, 0, 0, 1, 1, 0}}) {
        SetSlots(c.g1, c.g2, c.g3, c.g4, c.g5);
        Open();
        EXPECT_EQ(Player().swordIndex, c.swordIndex);
        EXPECT_EQ(Player().swordIndexHealth, c.swordIndex * 5 + 20);
        EXPECT_EQ(ShownSword(), c.band) << c.swordIndex;
        EXPECT_EQ(Swing().swordReal.Get(), Player().swordObject.Get());
        EXPECT_EQ(Player().swordObjectTrail.Get(),
                  Player().swordObject->GetChild(0)->GetComponent<platform::TrailRenderer>());
    }
}

TEST_F(HealthTest, SlotsTwoAndThreeShapeTheBlade) {
    SetSlots(0, 4, 0, 0, 0);
    Open();
    auto* mesh = Player().swordObject->GetComponent<platform::SkinnedMesh>();
    // Each grade is worth ten points of weight: grade 4 in slot two gives 40 on shape 0, and grade
    // 6 in slot three gives 60 on shape 1. The zeros show that neither slot leaks into the other's
    // shape.
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 0.0f);
    SetSlots(0, 0, 6, 0, 0);
    Open();
    mesh = Player().swordObject->GetComponent<platform::SkinnedMesh>();
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 60.0f);
}

TEST_F(HealthTest, TheDrawnBladeIsLongerForSlotTwoAndWiderForSlotThree) {
    // Grade 3 in either slot keeps the first model (power 7): shapes at 30 of their 0.45 and
    // 0.75 stretch.
    const Blade plain = DrawnBlade(0, 0);
    ASSERT_GT(plain.length, 0.0f);
    const Blade longer = DrawnBlade(3, 0);
    const Blade wider = DrawnBlade(0, 3);
    // A weight of 30 applies 0.30 of the full stretch: 1 + 0.30 * 0.45 = 1.135 in length, and
    // below 1 + 0.30 * 0.75 = 1.225 in width. The other size has to stay as it was.
    EXPECT_NEAR(longer.length / plain.length, 1.135f, 0.005f);
    EXPECT_NEAR(longer.width / plain.width, 1.0f, 1e-3f);
    EXPECT_NEAR(wider.width / plain.width, 1.225f, 0.005f);
    EXPECT_NEAR(wider.length / plain.length, 1.0f, 1e-3f);
}

TEST_F(HealthTest, ADefeatTakesTheCameraToTheDefeatPoseAndLeavesTheVignetteOn) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    const platform::SceneObject& pose = *Player().Cam2;
    // Each punch takes 20, so five of them use up the 100 of a sword without a slot five grade.
    for (int punch = 1; punch <= 5; ++punch)
        Player().TakePunch(true);
    ASSERT_EQ(GameManager::instance->gamestate, GameManager::GameState::GameOver);
    Seconds(3.0);  // the move, its shake and the fade of the last flash, at half speed
    const platform::RenderFrame& frame = platform::RenderModule::Get().BuildFrame();
    EXPECT_LT(glm::distance(frame.cameraPosition, pose.Position()), 0.05f)
        << "drawn from y " << frame.cameraPosition.y << ", the pose is at " << pose.Position().y;
    const platform::Vector3 forward = platform::Camera::Main()->Owner().Forward();
    // The arcsine of the downward part of a unit forward vector is the angle of looking down; the
    // factor turns radians into degrees to match the pose.
    EXPECT_NEAR(std::asin(-forward.y) * 57.29578f, pose.LocalEulerAngles().x, 0.5f)
        << "looking down as the pose does";
    EXPECT_NEAR(frame.vignette.intensity, 0.7f * 0.5f, 1e-3f) << "the defeat's vignette stays";
    // A vignette that was merely fading slowly would have changed by now; this one must hold its
    // 0.35.
    Seconds(10.0);
    EXPECT_NEAR(platform::RenderModule::Get().BuildFrame().vignette.intensity, 0.35f, 1e-3f);
}

TEST_F(HealthTest, SlotFiveGivesHealthAndTheSixthPunchFailsAtMinusTen) {
    // One grade in slot five adds 10 health. Five punches take 110 down to 10, and the sixth goes
    // past zero to -10, which the label shows as it is.
    SetSlots(0, 0, 0, 0, 1);
    Open();
    EXPECT_EQ(Player().health, 110.0f);
    EXPECT_EQ(Label("HealthText"), "110");
    EXPECT_EQ(Player().slideHealth->MaxValue(), 110.0f);
    for (int punch = 1; punch <= 5; ++punch)
        Player().TakePunch(true);
    Frames(10);
    EXPECT_EQ(Label("HealthText"), "10");
    EXPECT_FALSE(Falls(*Player().swordObject));
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
    Player().TakePunch(true);
    EXPECT_EQ(Player().health, -10.0f);
    EXPECT_EQ(Label("HealthText"), "-10");
    EXPECT_TRUE(Falls(*Player().swordObject));
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::GameOver);
    Seconds(2.5);
    EXPECT_EQ(events.back(), "level_failed 1");
    EXPECT_TRUE(IsShown("LevelFailPanel"));
}

TEST_F(HealthTest, AnUnforgedSwordFailsAtTheFifthPunchOfTheEnemies) {
    Open();
    EXPECT_EQ(Player().health, 100.0f);
    // The enemies do the punching here, so the wait has to cover the way to the first fight and
    // the gaps between five punches, each at least 5 s of fight, or 10 s of real time at half
    // speed.
    Seconds(80.0);
    EXPECT_EQ(Player().health, 0.0f) << "the fifth punch leaves nothing and is the last";
    EXPECT_EQ(events.back(), "level_failed 1");
}

TEST_F(HealthTest, HealthRunningOutExactlyIsADefeatAndItHappensOnce) {
    Open();
    for (int punch = 1; punch <= 4; ++punch)
        Player().TakePunch(true);
    EXPECT_EQ(Player().health, 20.0f);
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
    // This takes the last 20 and lands on exactly 0, which must already count as a defeat.
    Player().TakePunch(true);
    EXPECT_EQ(Player().health, 0.0f);
    EXPECT_TRUE(Falls(*Player().swordObject));
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::GameOver);
    EXPECT_FALSE(GameManager::instance->swordSpline->Enabled()) << "the track stops";
    Player().TakePunch(true);
    EXPECT_EQ(Player().health, 0.0f) << "a later punch does nothing";
    EXPECT_EQ(Label("HealthText"), "0");
    Seconds(5.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_failed 1"), 1);
}

TEST_F(HealthTest, AfterTheFinishKeyMidRunADefeatedPlayerIsCarriedNoFurtherAndFailsOnce) {
    Open();
    // Low on health, so that the first run's three enemies defeat the player before it reaches
    // the finish's rows.
    for (int i = 0; i < 3; ++i)
        Player().DamagePlayer();
    Seconds(1.0);
    Key(platform::KeyCode::Alpha8);  // the finish run carries the player on into the enemies
    Frames(1);
    ASSERT_TRUE(FinishMovement::instance->Enabled());
    // The limit of 2400 frames, or 80 s, keeps the loop from running forever if no defeat comes;
    // the assertion after it then fails.
    for (int frame = 0; frame < 30 * 80 && Player().health > 0.0f; ++frame)
        Frames(1);
    ASSERT_EQ(Player().health, 0.0f) << "the enemies' punches defeat the player";
    EXPECT_FALSE(FinishMovement::instance->Enabled());
    // Noted only after the defeat. The later comparison is exact, so any movement at all during
    // the next ten seconds fails.
    const platform::Vector3 where = FinishMovement::instance->Owner().Position();
    Seconds(10.0);
    EXPECT_EQ(FinishMovement::instance->Owner().Position(), where);
    EXPECT_EQ(Player().health, 0.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_failed 1"), 1);
}

TEST_F(HealthTest, APunchTiltsTheCameraAndFlashesAVignetteThatGoesAgain) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Player().TakePunch(true);
    EXPECT_EQ(CameraController::instance->cmFreeCam->amplitudeGain, 1.0f);
    EXPECT_EQ(CameraController::instance->cmFreeCam->frequencyGain, 2.0f);
    EXPECT_TRUE(Player().punchParticle->IsPlaying());
    // An early look, while flash and tilt are still under way; the later one has to find both the
    // intensity at 0 and the temporary object removed.
    Seconds(0.25);  // 0.125 s scaled
    EXPECT_GT(platform::RenderModule::Get().CurrentVignette().intensity, 0.0f);
    EXPECT_GT(Player().Cam1->LocalEulerAngles().y, 0.5f);
    Seconds(2.0);
    EXPECT_EQ(platform::RenderModule::Get().CurrentVignette().intensity, 0.0f)
        << "the flash's volume is gone";
    EXPECT_EQ(Find("Temporary Volume"), nullptr);
}

TEST_F(HealthTest, KeyJDropsTheSwordShownWithoutCostingHealth) {
    // These grades give indexes 0, 35 and 2555, and so the bands 0, 2 and 8. All nine models are
    // checked each time, since the hidden ones must not be set falling.
    for (int grade : {0, 3, 9}) {
        SetSlots(grade, grade, grade, grade, grade);
        Open();
        const int shown = ShownSword();
        const float health = Player().health;
        Key(platform::KeyCode::J);
        for (int band = 0; band < 9; ++band) {
            EXPECT_EQ(Falls(*Player().swords[static_cast<std::size_t>(band)]), band == shown)
                << "grade " << grade << ", model " << band;
        }
        EXPECT_EQ(Player().health, health);
        EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
    }
}

// Under the health bar the run says where its health came from, and what a punch takes once
// Defence lowers it.
TEST_F(HealthTest, TheHealthBarSaysWhereItsHealthCameFrom) {
    // Looks the text up again at each call, because the second Open replaces the scene the first
    // one came from.
    const auto shown = [this] {
        return Find("HealthSource")->Find("SourceText")->GetComponent<platform::Text>()->text;
    };
    Open();
    EXPECT_EQ(Label("HealthText"), "100");
    EXPECT_EQ(shown(), "100 \u00b7 forge slot 5 adds health");

    // Grade 3 in slot five adds 30, while the 2 in slot one adds no health. Defence 4 lowers a
    // punch from 20 to 18, so 130 becomes 112.
    SetSlots(2, 0, 0, 0, 3);
    platform::Store::SetInt("Stat_Defence", 4);
    Open();
    EXPECT_EQ(Label("HealthText"), "130");
    EXPECT_EQ(shown(), "100 + 30 from forge slot 5 \u00b7 a punch takes 18.0");
    Player().TakePunch(true);
    EXPECT_EQ(Label("HealthText"), "112");
}

}  // namespace
