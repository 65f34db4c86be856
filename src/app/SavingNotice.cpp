/*
 * Chooses one line about the state of the save from the store module and copies it into the render
 * module's notice. The tests run in order and the first that applies wins, so a save held
 * elsewhere hides the other messages.
 */
#include "app/SavingNotice.h"

#include <string>
#include <string_view>

#include "platform/core/Time.h"
#include "platform/render/RenderModule.h"
#include "platform/store/Store.h"

namespace app {

namespace {

// What was found of the save at launch stays on screen this long.
constexpr double kOpeningNoticeSeconds = 20.0;

}  // namespace

std::string SavingNoticeText() {
    const platform::StoreModule& store = platform::StoreModule::Get();
    if (store.WaitingForSave()) return "Your save is in use by another program";
    if (store.SaveUnreadable()) return "Your save is in use elsewhere: game not saved";
    if (const std::string_view problem = store.SavingProblem(); !problem.empty())
        return "Progress can't be saved: " + std::string(problem);
    // Counted on the real clock; past the limit the text is empty, which clears the notice.
    if (platform::Time::RealClock() < kOpeningNoticeSeconds) return store.OpeningNotice();
    return {};
}

void ShowSavingNotice() {
    std::string text = SavingNoticeText();
    std::string& notice = platform::RenderModule::Get().notice;
    if (notice != text) notice = std::move(text);
}

}  // namespace app
