/*
 * Passes analytics events on to the page as browser events on window; the handler drops those of
 * kind Custom, and the name's temporary string lives until the JavaScript call has copied it.
 */
#include "platform/backends/web/PageLevels.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/services/Analytics.h"

EM_JS(void, fs_page_level, (const char* name, int level), {
    window.dispatchEvent(
        new CustomEvent('forgeslice-level', {detail : {name : UTF8ToString(name), level : level}}));
});

namespace platform::web {

void TellPageOfLevels(AnalyticsModule& analytics) {
    analytics.OnEvent += [](const AnalyticsEvent& event) {
        if (event.kind == AnalyticsEvent::Kind::Custom) return;
        fs_page_level(std::string(event.KindName()).c_str(), event.level);
    };
}

}  // namespace platform::web
