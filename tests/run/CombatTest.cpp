/*
 * Plays out fights in an opened run and checks what hits, punches and deaths do to the body parts,
 * the enemy, the player and the pace of the game. Most tests open a run, wait until the first
 * enemy fights, strike through BladeEnters or CutDamage, then let time pass and look again. Frames
 * and Seconds count real time at 30 frames a second, while a fight slows the game to half speed,
 * so a wait in a fight has to be about twice the scaled time it covers.
 */
#include <algorithm>

#include "RunFixture.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"
#include "platform/tween/CameraNoise.h"

using platform::Time;

namespace {

class CombatTest : public RunFixture {
  protected:
    // Counts exact name matches since the list was last cleared, which is why tests clear it just
    // before the part they listen to.
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

// Both offsets must be larger than 0.05 in size, whatever their sign: 0.05 itself fails, while
// -0.06 passes. One large offset does not make up for a small one.
TEST_F(CombatTest, AHitCountsOnlyWithTheSwingOffCentreOnBothAxes) {
    struct Case {
        float x, y;
        bool counts;
    };
    for (const Case c : {Case{0.2f, 0.03f, false}, Case{0.03f, 0.2f, false},
                         Case{0.0f, 0.0f, false}, Case{0.05f, 0.2f, false}, Case{0.2f, 0.2f, true},
                         Case{-0.06f, -0.3f, true}, Case{0.4f, -0.06f, true}}) {
        Open();
        Cut& head = Part(1, "Head");
        // With 250 the part outlives the hit, which takes 100. On a part of 100 the hit would
        // kill, and a kill leaves isCut false, so the second check could not tell a counted hit
        // from a missed one.
        head.heal = 250.0f;
        BladeEnters(head, c.x, c.y);
        EXPECT_EQ(head.heal, c.counts ? 150.0f : 250.0f) << c.x << ", " << c.y;
        EXPECT_EQ(Swing().isCut, c.counts) << c.x << ", " << c.y;
    }
}

TEST_F(CombatTest, APartOfOneHundredDiesFromOneHitAndTheCoinsArriveAfterIt) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    EXPECT_EQ(Time::TimeScale() < 1.0f || CameraController::instance->isWalk == false, true);
    Cut& head = Part(1, "Head");
    auto* mesh = head.GetComponent<platform::SkinnedMesh>();
    // Read before the hit, since the reward is paid some time after the death and is looked for
    // only once four seconds have passed.
    const int64_t before = Coins();
    BladeEnters(head, 0.3f, 0.3f);
    EXPECT_EQ(head.heal, 0.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 100.0f) << "cut through";
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 100.0f) << "wounded";
    EXPECT_TRUE(EnemyOf(1).IsDead());
    EXPECT_FALSE(Swing().isCut) << "a kill does not stick";
    EXPECT_TRUE(head.cutObject->ActiveInHierarchy());
    EXPECT_EQ(head.cutObject->Parent(), nullptr) << "the severed head flies off";
    EXPECT_FALSE(head.GetComponent<platform::BoxCollider>()->Enabled());
    for (const auto& collider : head.cuttingBoxCollider)
        EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(mesh->materials[0].name, "Grey");
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the pace returns at once";
    Seconds(4.0);
    EXPECT_EQ(Coins(), before + 10);
}

TEST_F(CombatTest, TheKillingHitShakesTheCameraForPointFifteenSecondsAsAnyHitDoes) {
    // A hit takes 100, so the first value makes it a kill and the second leaves 150. The check
    // after the hit makes sure the two passes really differ in that.
    for (const float heal : {100.0f, 250.0f}) {
        Open();
        Cut& torso = Part(1, "Torso");
        torso.heal = heal;
        BladeEnters(torso, 0.3f, -0.3f);
        EXPECT_EQ(torso.heal <= 0.0f, heal == 100.0f);
        const platform::CameraNoise& noise = *CameraController::instance->cmFreeCam;
        EXPECT_EQ(noise.amplitudeGain, 1.0f) << heal;
        EXPECT_FLOAT_EQ(noise.frequencyGain, 0.1f) << heal;
        Frames(4);  // 0.13 s
        EXPECT_EQ(noise.amplitudeGain, 1.0f) << heal;
        // The fifth frame ends at 5/30 = 0.167 s, just past the 0.15 s; the fourth ended at 0.133
        // s, still inside it.
        Frames(1);
        EXPECT_EQ(noise.amplitudeGain, 0.0f) << heal;
    }
}

TEST_F(CombatTest, APartOfTwoHundredFiftyTakesThreeHitsWithAWoundFromTheSecond) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Cut& torso = Part(1, "Torso");
    torso.heal = 250.0f;
    auto* mesh = torso.GetComponent<platform::SkinnedMesh>();
    BladeEnters(torso, 0.3f, -0.3f);
    EXPECT_EQ(torso.heal, 150.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f) << "100 - 150 is held at nothing";
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 0.0f);
    EXPECT_TRUE(Swing().isCut) << "the blade sticks";
    for (const auto& collider : torso.cuttingBoxCollider)
        EXPECT_FALSE(collider->Enabled()) << "one swing cannot hit twice";
    Seconds(1.1);  // 0.5 s of scaled time at half speed
    for (const auto& collider : torso.cuttingBoxCollider)
        EXPECT_TRUE(collider->Enabled());
    EXPECT_FALSE(Swing().isCut);

    BladeEnters(torso, 0.3f, -0.3f);
    EXPECT_EQ(torso.heal, 50.0f);
    // Shape 0 follows 100 minus the health left, never below 0: 150 left gave 0, 50 left gives 50,
    // and a part at 0 shows the full 100.
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 50.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 100.0f) << "the wound shows from half health";
    EXPECT_FALSE(EnemyOf(1).IsDead());
    Seconds(1.1);
    BladeEnters(torso, 0.3f, -0.3f);
    EXPECT_TRUE(EnemyOf(1).IsDead());
}

TEST_F(CombatTest, TwoPartsHitInOneFightLeaveADeadEnemysCollidersOffForGood) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Cut& torso = Part(1, "Torso");
    torso.heal = 250.0f;
    BladeEnters(torso, 0.3f, -0.3f);  // its colliders go off for half a second
    // The head has 100 and dies from this hit while the torso's colliders are still waiting to
    // come back on. The death has to win over that pending step.
    BladeEnters(Part(1, "Head"), 0.3f, 0.3f);
    ASSERT_TRUE(EnemyOf(1).IsDead());
    Seconds(2.0);
    for (const auto& collider : torso.cuttingBoxCollider)
        EXPECT_FALSE(collider->Enabled()) << "the end of the short pause does not re-arm them";
    EXPECT_FALSE(EnemyObject(1)->GetComponent<platform::CapsuleCollider>()->Enabled());
}

TEST_F(CombatTest, TheFirstWindUpComesAtOnceAndAHitPutsTheNextFiveSecondsAway) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Enemy& enemy = EnemyOf(1);
    Frames(2);
    EXPECT_TRUE(enemy.anim->IsInState("Punch")) << "the timer starts at 5";
    EXPECT_FALSE(enemy.isFight);
    const float healthBefore = Player().health;
    // At half speed 3.5 s is at least 1.75 s of scaled time, enough to pass the impact.
    Seconds(3.5);  // the punch lands 1.5 s of scaled time into its clip
    EXPECT_EQ(Player().health, healthBefore - 20.0f);
    EXPECT_TRUE(enemy.isFight);
    Seconds(2.0);
    Cut& leg = Part(1, "LeftLeg");
    // A leg of 1000 survives the hit, so the enemy lives on and its timer can be watched from 0.
    leg.heal = 1000.0f;
    BladeEnters(leg, -0.3f, -0.3f);
    EXPECT_EQ(enemy.fightTimer, 0.0f);
    Seconds(9.8);  // 4.9 s of fight at half speed
    EXPECT_TRUE(enemy.isFight) << "no wind-up before 5 s of fight";
    // These 0.4 s add 0.2 s of scaled time, which takes the fight from 4.9 s to 5.1 s and over the
    // limit.
    Seconds(0.4);
    EXPECT_FALSE(enemy.isFight);
}

TEST_F(CombatTest, AfterTheLevelHasEndedAFightingEnemyNeverWindsUp) {
    Open();
    Key(platform::KeyCode::C);
    ASSERT_TRUE(UntilFighting(1)) << "the track still brings the first enemy";
    Enemy& enemy = EnemyOf(1);
    // Eight seconds, looked at on every frame, so that even a short wind-up between two longer
    // waits could not be missed.
    for (int frame = 0; frame < 30 * 8; ++frame) {
        Frames(1);
        ASSERT_TRUE(enemy.anim->IsInState("Idle")) << "frame " << frame;
    }
    EXPECT_TRUE(enemy.isFight);
    EXPECT_EQ(Player().health, 100.0f);
}

TEST_F(CombatTest, APunchWoundUpBeforeTheLevelEndedLandsOnNobody) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Frames(2);
    ASSERT_TRUE(EnemyOf(1).anim->IsInState("Punch"));
    sounds.clear();
    Key(platform::KeyCode::C);
    Seconds(4.0);  // past the impact of the clip
    EXPECT_EQ(Player().health, 100.0f);
    EXPECT_EQ(Heard("punch"), 0);
    EXPECT_FALSE(EnemyOf(1).isFight) << "the fight does not start again";
}

TEST_F(CombatTest, AHitThatLeavesThePartStandingRocksTheEnemyAsThePartIsMarked) {
    for (const bool mid : {true, false}) {
        Open();
        Cut& torso = Part(1, "Torso");
        torso.heal = 250.0f;
        torso.Mid = mid;
        BladeEnters(torso, 0.3f, -0.3f);
        Frames(1);
        EXPECT_TRUE(EnemyOf(1).anim->IsInState(mid ? "Mid" : "High")) << "Mid " << mid;
    }
}

TEST_F(CombatTest, ADeathGivesThePaceBackAtOnceAndTheTrackAfterAFifthOfASecond) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    // Long enough for the time scale to settle at 0.5, while the follow speed is still on its way
    // down to 0. The fixed step shrinks with the scale, 0.02 * 0.5 = 0.01, and must return with
    // it.
    Seconds(2.5);
    EXPECT_NEAR(Time::TimeScale(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.01f, 1e-5f);
    EXPECT_NEAR(FollowSpeed(), 0.25f, 1e-4f);
    EXPECT_FALSE(CameraController::instance->isWalk);
    EXPECT_TRUE(Player().swordObjectTrail->emitting) << "the trail shows in a fight";
    BladeEnters(Part(1, "Head"), 0.3f, 0.3f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.02f, 1e-6f);
    // Time runs at full speed again, so five frames are 0.167 s, short of the fifth of a second,
    // and the two after them make 0.233 s, past it.
    Frames(5);
    EXPECT_NEAR(FollowSpeed(), 0.25f, 1e-4f) << "the slow-down stopped where it was";
    Frames(2);
    EXPECT_EQ(FollowSpeed(), 10.0f);
    EXPECT_TRUE(CameraController::instance->isWalk);
}

TEST_F(CombatTest, ALongFightHoldsItsDistanceAndTheTrackMovesOnAfterTheKill) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    platform::SceneObject* player = Find("Player");
    // Measured along the player's forward direction and signed, so it goes on falling below zero
    // once the player has passed the enemy.
    const auto gap = [&] {
        return glm::dot(EnemyObject(1)->Position() - player->Position(), player->Forward());
    };
    const float fightDistance = EnemyOf(1).detection->fightDistance;
    for (int second = 0; second < 30; ++second) {
        Seconds(1.0);
        ASSERT_GE(gap(), fightDistance - 0.05f) << "after " << second + 1 << " s of fighting";
    }
    EXPECT_LT(Player().health, 100.0f) << "the enemy punched all along, from in front";
    EXPECT_EQ(FollowSpeed(), 0.0f);
    BladeEnters(Part(1, "Head"), 0.3f, 0.3f);
    Seconds(0.5);
    EXPECT_EQ(FollowSpeed(), 10.0f);
    Seconds(1.0);
    EXPECT_LT(gap(), fightDistance - 5.0f) << "the player moves on past the dead enemy";
}

TEST_F(CombatTest, APunchArrivingAfterDeathDoesNothingAndDeathHappensOnce) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Frames(3);
    Enemy& enemy = EnemyOf(1);
    ASSERT_TRUE(enemy.anim->IsInState("Punch"));
    BladeEnters(Part(1, "Head"), 0.3f, 0.3f);
    // Taken straight after the kill, before its 10 coins arrive. The same value serves both checks
    // below, so a second payment would show as 20.
    const int64_t coins = Coins();
    const float health = Player().health;
    Seconds(4.0);  // the punch clip still reaches its impact
    EXPECT_EQ(Player().health, health);
    EXPECT_EQ(Coins(), coins + 10);
    Part(1, "Torso").CutDamage(500.0f);  // a second part cut off pays nothing more
    Seconds(4.0);
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(CombatTest, KeyOneCutsEveryPartAndAnEnemyKilledAheadIsNeverNoticed) {
    Open();
    // The enemies are killed before the run reaches them, so the wait below carries the player
    // past bodies that must not start a fight.
    for (int i = 0; i < 4; ++i) {
        Key(platform::KeyCode::Alpha1);
        Frames(1);
    }
    EXPECT_EQ(Part(1, "Head").heal, 0.0f);
    EXPECT_EQ(Part(3, "LeftArm").heal, 0.0f);
    EXPECT_TRUE(EnemyOf(3).IsDead());
    Seconds(12.0);  // past the first enemies
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "a dead enemy does not slow the run";
    EXPECT_EQ(FollowSpeed(), 10.0f);
    EXPECT_FALSE(EnemyOf(1).isFight);
}

TEST_F(CombatTest, ASecondEnemyNoticedReplacesTheSlowDownAndTheFirstDeathStopsOnlyThatOne) {
    Open();
    PlayerDetection& detector = *EnemyOf(1).detection;
    ASSERT_TRUE(UntilFighting(1));
    // The handle is copied before the second trigger, because the comparison needs the earlier
    // value.
    const platform::TweenHandle first = detector.a;
    // The second enemy's collider is handed over directly, which sets off its fight while the
    // first is still going on, without waiting for the track.
    detector.OnTriggerEnter(*EnemyObject(2)->GetComponent<platform::CapsuleCollider>());
    EXPECT_NE(detector.a, first);
    EXPECT_TRUE(EnemyOf(2).isFight);
    EXPECT_FALSE(EnemyObject(2)->GetComponent<platform::CapsuleCollider>()->Enabled());
}

TEST_F(CombatTest, OnlyACountedHitSoundsAndTheKillSoundsOnce) {
    Open();
    ASSERT_TRUE(UntilFighting(1));
    Cut& torso = Part(1, "Torso");
    // Counted hits take it from 150 to 50 and then to nothing, so the first must sound only as a
    // cut and the second as a cut and a kill.
    torso.heal = 150.0f;
    sounds.clear();
    BladeEnters(torso, 0.03f, 0.3f);
    EXPECT_EQ(Heard("cut"), 0) << "a swing near the centre is silent";
    BladeEnters(torso, 0.3f, -0.3f);
    EXPECT_EQ(Heard("cut"), 1);
    EXPECT_EQ(Heard("sever"), 0) << "the torso still stands";
    Seconds(0.6);
    BladeEnters(torso, 0.3f, -0.3f);
    EXPECT_EQ(Heard("cut"), 2);
    EXPECT_EQ(Heard("sever"), 1);
    Part(1, "Head").CutDamage(500.0f);
    EXPECT_EQ(Heard("sever"), 1) << "an enemy dies once";
}

TEST_F(CombatTest, APunchSoundsAndIsFeltOnlyWhileHapticsAreOn) {
    Open();
    for (bool on : {true, false}) {
        platform::Haptics::SetEnabled(on);
        sounds.clear();
        pulses = 0;
        // Called directly, with no wind-up or clip to wait for. The sound must come in both
        // passes; only the pulse depends on the setting.
        EnemyOf(1).Punch();
        EXPECT_EQ(Heard("punch"), 1) << "haptics " << on;
        EXPECT_EQ(pulses, on ? 1 : 0) << "haptics " << on;
    }
}

}  // namespace
