#pragma once

#include <filesystem>

namespace app {

// Play's analytics: every event of the session, and every activation of the app, appended to
// "analytics.jsonl" in the save's folder. The folder is made first, so that the first session on
// a fresh data folder (whose save file is created only after this) is written too.
void WriteAnalyticsBesideTheSave(const std::filesystem::path& saveFolder);

}  // namespace app
