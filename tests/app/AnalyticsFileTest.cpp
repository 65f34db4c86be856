/*
 * Attaches the analytics writer to a new engine through its connect hook, reports two events, and
 * reads the JSON lines back once the engine is gone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AnalyticsFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/SocialSdk.h"
#include "platform/setup/EngineSetup.h"

namespace {

TEST(AnalyticsFileTest, TheFirstSessionOnAFreshDataFolderIsWrittenBesideTheSave) {
    const auto home =
        std::filesystem::temp_directory_path() / ("fs-analytics-home-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left by a killed run could still be here and the data
    // folder would not be new.
    std::filesystem::remove_all(home);
    const auto folder = home / "forgeslice";  // not made yet: nothing was ever saved
    {
        platform::Engine engine(platform::EngineSetup(
            {.seed = 1, .echoLog = false, .connect = [&folder](platform::Engine&) {
                 app::WriteAnalyticsBesideTheSave(folder);
             }}));
        platform::SocialModule::Get().ActivateApp();
        platform::AnalyticsService::LevelStarted(1);
    }
    std::ifstream in(folder / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The lines are already in memory, so the folder goes before the check and stays behind in
    // neither outcome.
    std::filesystem::remove_all(home);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"name":"app_activated"})",
                                               R"({"name":"level_started","level":1})"}));
}

}  // namespace
