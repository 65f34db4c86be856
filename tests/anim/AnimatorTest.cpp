/*
 * Drives an Animator through headless engine frames and checks the state it is in, the pose it
 * writes and the frame on which its clip events fire. A controller is built in code with its
 * clips, parameters and transitions, put on a small object tree, then steered through triggers and
 * bools. The expected numbers rest on a frame of 1/30 s, so a clip time of 0.5 s is reached on
 * frame 15 at normal speed. Events report into a vector owned by the test, which gives both how
 * often they fired and the game clock when they did.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

// Notes the game clock of every impact it is told of.
class Recorder : public Component {
  public:
    // Borrowed, and must be set before an impact can arrive, since Impact() writes through it
    // unchecked.
    std::vector<double>* impacts = nullptr;
    void Impact() { impacts->push_back(Time::GameClock()); }
};

// An enemy-like controller: Idle loops; the trigger "Right" winds up a punch whose impact at
// 0.5 s calls the recorder; the punch returns to Idle at its end. "isHolding" moves to Hold.
std::shared_ptr<AnimatorController> PunchController(Recorder* recorder) {
    // The recorder has to exist already, because the punch clip's event is bound to that very
    // object here.
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Right", AnimatorParameterType::Trigger},
                     {"isHolding", AnimatorParameterType::Bool}};
    AnimationClip idle{"Idle", 1.0f, true, {}, {}};
    AnimationClip punch{"Punch", 1.0f, false, {}, {}};
    // The arm's z rises from 0 to 2 at 0.5 s and falls back to 0 at 1 s, so its peak coincides
    // with the impact event and the pose alone tells how far the clip has played.
    punch.tracks.push_back(
        AnimationTrack{"Arm",
                       AnimatedProperty::LocalPosition,
                       {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 2}}, {1.0f, {0, 0, 0}}}});
    punch.events.push_back(AnimationEvent::Call(0.5f, recorder, &Recorder::Impact));
    AnimationClip hold{"Hold", 0.5f, true, {}, {}};
    // An empty path aims the track at the animator's own object, while "Arm" above names a child.
    hold.tracks.push_back(
        AnimationTrack{"", AnimatedProperty::LocalScale, {{0.0f, {1, 1, 1}}, {0.5f, {2, 2, 2}}}});
    c->states = {{"Idle", idle}, {"Punch", punch}, {"Hold", hold}};
    // An empty source state stands for any state. The way from Punch to Idle has no condition and
    // is taken at 1.0, the clip's end, whereas Hold is left only once the bool is false.
    c->transitions = {{"Idle", "Punch", {{"Right", true}}},
                      {"Punch", "Idle", {}, 1.0f},
                      {"", "Hold", {{"isHolding", true}}},
                      {"Hold", "Idle", {{"isHolding", false}}}};
    return c;
}

// Member order matters here: initializers run from top to bottom, so the engine exists before any
// object is created, and the recorder before the controller that refers to it.
class AnimatorTest : public ::testing::Test {
  protected:
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    std::vector<double> impacts;
    SceneObject* enemy = SceneObject::Create("Enemy");
    SceneObject* arm = SceneObject::Create("Arm", enemy);
    Recorder* recorder = Record(enemy, &impacts);
    Animator* animator = enemy->AddComponent<Animator>(PunchController(recorder));

    // Static, so that it can serve a member initializer as well as tests that bring their own
    // object and vector.
    static Recorder* Record(SceneObject* object, std::vector<double>* into) {
        auto* recorder = object->AddComponent<Recorder>();
        recorder->impacts = into;
        return recorder;
    }
};

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
    engine.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Right");
    // A trigger that is set but not yet used reads as true through GetBool, which lets the test
    // watch it being consumed.
    EXPECT_TRUE(animator->GetBool("Right"));
    engine.HeadlessFrame();
    EXPECT_TRUE(animator->IsInState("Punch"));
    EXPECT_FALSE(animator->GetBool("Right"));
    // The punch needs 30 frames, so 40 leave time in Idle, where a trigger still set would start a
    // second punch and a second impact.
    engine.RunFrames(40);  // the punch ends and goes back to Idle without a second punch
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(impacts.size(), 1u);
}

TEST_F(AnimatorTest, TheEventFiresOnTheFrameItsClipTimeIsReached) {
    animator->SetTrigger("Right");
    engine.HeadlessFrame();  // enters Punch and plays its first 1/30 s
    // That makes 14 frames, or 0.467 s of clip, the last frame before the impact.
    engine.RunFrames(13);
    EXPECT_TRUE(impacts.empty());
    engine.HeadlessFrame();  // 15 frames: the clip is at 0.5 s
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(impacts[0], 0.5, 1e-6);
    EXPECT_NEAR(arm->LocalPosition().z, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndEventTiming) {
    animator->speed = 2.0f;
    animator->SetTrigger("Right");
    // At double speed a frame plays 1/15 s of clip, so 7 frames reach 0.467 s and the eighth
    // reaches 0.533 s, past the event.
    engine.RunFrames(7);  // 7 / 15 s of clip
    EXPECT_TRUE(impacts.empty());
    engine.HeadlessFrame();
    ASSERT_EQ(impacts.size(), 1u);
    // The recorded time is the clock of the frame that crossed the event, 0.267 s, not the 0.25 s
    // at which the clip passed it exactly.
    EXPECT_NEAR(impacts[0], 8.0 / 30.0, 1e-6);

    // Speed 0 holds the pose and the state in the middle of the clip; it does not end the punch.
    animator->speed = 0.0f;
    const Vector3 frozen = arm->LocalPosition();
    engine.RunFrames(10);
    EXPECT_EQ(arm->LocalPosition(), frozen);
    EXPECT_TRUE(animator->IsInState("Punch"));
}

// The clip runs at the scaled frame time: at 0.5 its impact at 0.5 s of clip needs 30 frames,
// at 3 only 5. It fires on exactly that frame and once.
TEST_F(AnimatorTest, TheEventFiresOnTheFrameItsTimeIsCrossedAtEveryTimeScaleAndOnlyOnce) {
    struct Case {
        float timeScale;
        int impactFrame;
    };
    for (const Case c : {Case{1.0f, 15}, Case{0.5f, 30}, Case{3.0f, 5}}) {
        // Shadows the fixture's engine, so each case starts with a new object tree and a clip that
        // has not begun.
        Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
        std::vector<double> hits;
        SceneObject* fighter = SceneObject::Create("Enemy");
        SceneObject::Create("Arm", fighter);
        auto* anim = fighter->AddComponent<Animator>(PunchController(Record(fighter, &hits)));
        Time::SetTimeScale(c.timeScale);
        anim->SetTrigger("Right");
        // One frame short of the impact: at scale 3 that is 4 frames of 0.1 s, or 0.4 s of clip,
        // and the next frame lands on 0.5 s.
        engine.RunFrames(c.impactFrame - 1);
        EXPECT_TRUE(hits.empty()) << "time scale " << c.timeScale;
        engine.HeadlessFrame();
        EXPECT_EQ(hits.size(), 1u) << "time scale " << c.timeScale;
        // Even at scale 0.5 these frames cover 2 s of clip time, enough to finish the punch and to
        // expose a repeated event.
        engine.RunFrames(120);
        EXPECT_EQ(hits.size(), 1u) << "time scale " << c.timeScale;
        EXPECT_TRUE(anim->IsInState("Idle")) << "time scale " << c.timeScale;
    }
}

TEST_F(AnimatorTest, AnEventWhoseTargetWasDestroyedCallsNothing) {
    // The controller keeps its event after the target is gone, so the punch must still play
    // through to Idle without making the call.
    DestroyImmediate(recorder);
    animator->SetTrigger("Right");
    engine.RunFrames(40);
    EXPECT_TRUE(impacts.empty());
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnimationRunsAfterTheTweensAndBeforeTheLateUpdates) {
    // Reads the arm in LateUpdate, so it sees whatever was written last before that phase.
    struct Watcher : Component {
        SceneObject* arm = nullptr;
        std::vector<float> seen;
        void LateUpdate() override { seen.push_back(arm->LocalPosition().z); }
    };
    auto* watcher = enemy->AddComponent<Watcher>();
    watcher->arm = arm;
    Tween::LocalMoveZ(arm, 9.0f, 10.0f);  // the clip's pose overrides the tween in the same frame
    animator->SetTrigger("Right");
    engine.RunFrames(3);
    ASSERT_EQ(watcher->seen.size(), 3u);
    // Three frames are 0.1 s of a rise to 2 over 0.5 s, which gives 0.4. Were the tween applied
    // after the animation, its own value would be seen instead.
    EXPECT_NEAR(watcher->seen.back(), 2.0f * (3.0f / 30.0f) / 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, BoolTransitionsComeFromAnyStateAndBack) {
    animator->SetBool("isHolding", true);
    engine.HeadlessFrame();
    EXPECT_TRUE(animator->IsInState("Hold"));
    engine.RunFrames(7);  // 8 frames into a 0.5 s loop
    // The scale is about 1.533 after 0.267 s. If the bool, still true, entered Hold anew on each
    // frame, the clip would stay at 1/30 s and the scale near 1.067.
    EXPECT_NEAR(enemy->LocalScale().x, 1.0f + (8.0f / 30.0f) / 0.5f, 1e-4f);
    engine.RunFrames(10);
    EXPECT_TRUE(animator->IsInState("Hold"));  // no transition from Hold to itself
    animator->SetBool("isHolding", false);
    engine.HeadlessFrame();
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    animator->SetTrigger("Right");
    // The trigger was set just before this and has to survive the 20 idle frames, as the punch is
    // expected only after enabling.
    animator->SetEnabled(false);
    engine.RunFrames(20);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetEnabled(true);
    // The clip starts from zero on enabling, so its impact falls on the fifteenth of these frames;
    // the disabled time does not count.
    engine.RunFrames(15);
    EXPECT_TRUE(animator->IsInState("Punch"));
    EXPECT_EQ(impacts.size(), 1u);
}

TEST_F(AnimatorTest, AnUnknownParameterIsReportedOnceAndReadsFalse) {
    std::vector<std::string> warnings;
    engine.AddLogObserver([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings.push_back(text);
    });
    // Three calls in a row use the undeclared name, yet a single warning is expected for them
    // together.
    animator->SetBool("on", true);
    animator->SetTrigger("on");
    EXPECT_FALSE(animator->GetBool("on"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'on'"), std::string::npos);
}

}  // namespace

namespace {

// A coin counter's pop: from any state on the trigger, back to Idle at the end.
std::shared_ptr<AnimatorController> PopController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"pop", AnimatorParameterType::Trigger}};
    AnimationClip pop{"Pop", 0.3f, false, {}, {}};
    // The scale grows linearly from 1 to 2 over 0.3 s, so a reading of it reveals the clip time.
    pop.tracks.push_back(
        AnimationTrack{"", AnimatedProperty::LocalScale, {{0.0f, {1, 1, 1}}, {0.3f, {2, 2, 2}}}});
    c->states = {{"Idle", {"Idle", 1.0f, true, {}, {}}}, {"Pop", pop}};
    c->transitions = {{"", "Pop", {{"pop", true}}}, {"Pop", "Idle", {}, 1.0f}};
    return c;
}

// Here the target of the any-state transition is already playing: a new trigger must restart it,
// not be ignored.
TEST(AnimatorAnyStateTest, ATriggerFromAnyStateRestartsItsTarget) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    SceneObject* counter = SceneObject::Create("Counter");
    auto* animator = counter->AddComponent<Animator>(PopController());
    animator->SetTrigger("pop");
    engine.RunFrames(6);  // 0.2 s into the pop
    EXPECT_NEAR(counter->LocalScale().x, 1.0f + 0.2f / 0.3f, 1e-4f);
    animator->SetTrigger("pop");
    engine.HeadlessFrame();
    EXPECT_TRUE(animator->IsInState("Pop"));
    // One frame from the start gives 1.111; a pop that had simply played on would be at 0.233 s
    // and show 1.778.
    EXPECT_NEAR(counter->LocalScale().x, 1.0f + (1.0f / 30.0f) / 0.3f, 1e-4f);  // from the start
}

}  // namespace
