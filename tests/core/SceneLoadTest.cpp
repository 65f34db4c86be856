/*
 * Checks when a change of scene takes effect and what is left of the old one. The fixture
 * registers builders for build numbers 1 and 2, each making one root with a Probe that reports to
 * a shared journal. Tests enter a first scene with LoadSceneNow, which acts at once, then ask for
 * others through SceneManager::LoadScene and run a frame to let the change happen.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Engine.h"

using namespace platform;
using Journal = std::vector<std::string>;

namespace {

class SceneLoadTest : public ::testing::Test {
  protected:
    SceneLoadTest() {
        for (int build = 1; build <= 2; ++build) {
            // The builder runs at each load, long after this loop has ended, so the number is
            // captured by value.
            engine.RegisterScene(build, "Level" + std::to_string(build), [this, build](Scene&) {
                auto* root = SceneObject::Create("Root" + std::to_string(build));
                root->AddComponent<Probe>(&journal, "s" + std::to_string(build));
            });
        }
    }
    Journal journal;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine{EngineOptions{.seed = 1, .echoLog = false}};
};

TEST_F(SceneLoadTest, LoadTakesEffectAtTheEndOfTheFrameAndDiscardsTheOldSceneWhole) {
    engine.LoadSceneNow(1);
    Ref<SceneObject> oldRoot(engine.ActiveScene().FindObject("Root1"));
    // Lets the first scene get its Start over with, so that the cleared journal goes on to hold
    // only an ordinary frame and the change of scene.
    engine.HeadlessFrame();
    journal.clear();

    SceneManager::LoadScene(2);
    // The request is only noted here; the old scene stays active until the frame ends.
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1);
    engine.HeadlessFrame();
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 2);
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(engine.ActiveScene().RootObjects().size(), 1u);
    // The old scene's frame ran to its end; the new scene is built, its Start waits for a frame.
    EXPECT_EQ(journal, (Journal{"s1.Update", "s1.LateUpdate", "s1.OnDisable", "s1.OnDestroy",
                                "s2.Awake", "s2.OnEnable"}));
    engine.HeadlessFrame();
    EXPECT_EQ(journal.back(), "s2.LateUpdate");
}

TEST_F(SceneLoadTest, EachSceneKnowsTheBuildNumberOfTheOneItReplaced) {
    EXPECT_EQ(SceneManager::PreviousSceneBuildIndex(), -1);
    engine.LoadSceneNow(1);
    EXPECT_EQ(SceneManager::PreviousSceneBuildIndex(), -1) << "the first scene replaced none";
    // Reloading counts as replacing: starting from 1, the previous numbers come out as 1, 2 and 2.
    for (int build : {2, 2, 1}) {
        const int before = SceneManager::ActiveSceneBuildIndex();
        SceneManager::LoadScene(build);
        engine.HeadlessFrame();
        EXPECT_EQ(SceneManager::PreviousSceneBuildIndex(), before);
    }
    SceneManager::LoadScene(9);  // no such scene: nothing is replaced
    engine.HeadlessFrame();
    EXPECT_EQ(SceneManager::PreviousSceneBuildIndex(), 2);
}

TEST_F(SceneLoadTest, AnUnregisteredBuildNumberLogsOneErrorAndKeepsTheScene) {
    engine.LoadSceneNow(1);
    Journal errors;
    Log::AddObserver([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    SceneManager::LoadScene(9);
    // The second frame shows that a failed request is dropped, not tried and logged again each
    // frame.
    engine.RunFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("9"), std::string::npos);
}

TEST_F(SceneLoadTest, ReloadingTheActiveSceneBuildsAFreshCopy) {
    engine.LoadSceneNow(1);
    Ref<SceneObject> first(engine.ActiveScene().FindObject("Root1"));
    SceneManager::LoadScene(SceneManager::ActiveSceneBuildIndex());
    engine.HeadlessFrame();
    // The new root has the same name, but a weak reference follows the object and not its name.
    EXPECT_FALSE(first);
    EXPECT_NE(engine.ActiveScene().FindObject("Root1"), nullptr);
}

// Holds a static instance the way the game's singletons do.
class Registry : public Component {
  public:
    // A static outlives every scene, so it has to be a weak reference: it empties itself when the
    // component is destroyed, where a plain pointer would dangle.
    static inline Ref<Registry> instance;
    void Awake() override { instance = this; }
};

TEST_F(SceneLoadTest, StaticInstancesReadEmptyInTheNextScene) {
    engine.RegisterScene(3, "WithRegistry",
                         [](Scene&) { SceneObject::Create("Registry")->AddComponent<Registry>(); });
    engine.LoadSceneNow(3);
    EXPECT_TRUE(Registry::instance);
    SceneManager::LoadScene(1);
    engine.HeadlessFrame();
    // Nothing in Registry clears the instance; discarding its scene did.
    EXPECT_FALSE(Registry::instance);
    EXPECT_EQ(FindObjectOfType<Registry>(), nullptr);
}

}  // namespace
