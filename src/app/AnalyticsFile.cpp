#include "app/AnalyticsFile.h"

#include <system_error>

#include "platform/services/Analytics.h"
#include "platform/services/SocialSdk.h"

namespace app {

void WriteAnalyticsBesideTheSave(const std::filesystem::path& saveFolder) {
    // A folder that cannot be made is reported by the analytics when the file does not open.
    std::error_code ignored;
    std::filesystem::create_directories(saveFolder, ignored);
    platform::AnalyticsModule::Get().SetLogFile((saveFolder / "analytics.jsonl").string());
    platform::SocialModule::Get().OnAppActivated +=
        [] { platform::AnalyticsModule::Get().RecordAppActivation(); };
}

}  // namespace app
