/*
 * Covers the service side of the shell: activation reports from the social start-up, the analytics
 * log file and the lookup of singletons. The fixture registers an empty scene and one that holds
 * an Analytics component, and counts activations through an observer. Loading scene 2 is what sets
 * off the start-up, so tests that expect an activation load it first.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Analytics.h"
#include "platform/services/SocialSdk.h"
#include "platform/setup/EngineSetup.h"
#include "shell/Analytics.h"
#include "shell/GameManager.h"
#include "shell/singleton.h"

using namespace platform;

// Kept out of the unnamed namespace, so that its type name is the plain "SingletonProbe" that the
// test expects as the object's name.
class SingletonProbe : public singleton<SingletonProbe> {};

namespace {

class ServicesTest : public ::testing::Test {
  protected:
    // The engine member is already built when this body runs, so its modules can be reached here.
    ServicesTest() {
        SocialModule::Get().OnAppActivated += [this] { ++activations; };
        engine.RegisterScene(1, "Empty", [](Scene&) {});
        engine.RegisterScene(2, "WithAnalytics", [](Scene&) {
            SceneObject::Create("Analytics")->AddComponent<Analytics>();
        });
    }
    int activations = 0;
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
};

TEST_F(ServicesTest, TheSocialStartUpReportsAnActivationAtOnceAndOnEveryResume) {
    engine.LoadSceneNow(2);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(activations, 1);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(activations, 1) << "going to the background reports nothing";
    engine.SetApplicationPaused(false);
    EXPECT_EQ(activations, 2);
}

TEST_F(ServicesTest, LaterScenesOfTheSameLaunchReportNoActivation) {
    // Scene 2 is loaded three times, once after another scene and once straight after itself, yet
    // just the first load counts.
    for (int scene : {2, 1, 2, 2})
        engine.LoadSceneNow(scene);
    EXPECT_EQ(activations, 1);
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.LoadSceneNow(2);
    EXPECT_EQ(activations, 2) << "only the return from the background counts again";
}

TEST_F(ServicesTest, AnalyticsEventsAreAppendedAsJsonLinesToTheirFile) {
    // The process id keeps test runs that go on at the same time out of each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("fs-analytics-" + std::to_string(::getpid()) + ".jsonl");
    // Events are appended, so lines left from an earlier run would come before the expected ones.
    std::filesystem::remove(path);
    AnalyticsModule::Get().SetLogFile(path.string());
    AnalyticsService::LevelStarted(3);
    AnalyticsService::LevelFailed(3);
    AnalyticsService::CustomEvent("say \"hi\"", 7);
    AnalyticsModule::Get().RecordAppActivation();
    // Read while the engine still runs, so an event has to be in the file by the time its call
    // returns, not at shutdown.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::filesystem::remove(path);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"name":"level_started","level":3})", R"({"name":"level_failed","level":3})",
            R"({"name":"custom","event":"say \"hi\"","param":7})", R"({"name":"app_activated"})"}));
}

TEST_F(ServicesTest, AnUnwritableAnalyticsFileIsReportedAndEventsStillReachObservers) {
    std::vector<std::string> warnings;
    // Takes lines of any level, so the expected size of 1 means that setting the file and sending
    // an event log one line between them.
    Log::AddObserver([&](LogLevel, const std::string& text) { warnings.push_back(text); });
    int seen = 0;
    AnalyticsModule::Get().OnEvent += [&](const AnalyticsEvent&) { ++seen; };
    AnalyticsModule::Get().SetLogFile("/nonexistent-folder/analytics.jsonl");
    AnalyticsService::LevelCompleted(1);
    EXPECT_EQ(seen, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("/nonexistent-folder/analytics.jsonl"), std::string::npos);
}

TEST_F(ServicesTest, ASingletonIsFoundInTheSceneOrCreatedUnderItsTypeName) {
    engine.LoadSceneNow(1);
    SingletonProbe* created = SingletonProbe::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Owner().Name(), "SingletonProbe");
    EXPECT_EQ(SingletonProbe::Instance(), created);

    // Loading the scene again destroys the created object. The check below reads the field,
    // because calling Instance() would create a new one.
    engine.LoadSceneNow(1);
    EXPECT_FALSE(SingletonProbe::instance) << "gone with its scene";
    SceneObject* placed = SceneObject::Create("Placed");
    SingletonProbe* found = placed->AddComponent<SingletonProbe>();
    // With a component already in the scene, Instance() must return that one and create no second
    // object.
    EXPECT_EQ(SingletonProbe::Instance(), found);
}

}  // namespace
