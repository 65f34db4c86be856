/*
 * Copies the store's saving problem into the renderer's notice, or clears it.
 */
#include "app/SavingNotice.h"

#include <string>
#include <string_view>

#include "platform/render/RenderModule.h"
#include "platform/store/Store.h"

namespace app {

void ShowSavingNotice() {
    const std::string_view problem = platform::StoreModule::Get().SavingProblem();
    std::string& notice = platform::RenderModule::Get().notice;
    if (problem.empty()) {
        notice.clear();
    } else if (!notice.ends_with(problem)) {
        // Reached when the reason is new, so the text isn't rebuilt each frame.
        notice = "Progress can't be saved: " + std::string(problem);
    }
}

}  // namespace app
