/*
 * Keeps buttons and pages in two lists where the same index means the same tab. AddTab extends
 * both, spreads the buttons out again and applies the current choice; a tap on a button leads back
 * to Show with that tab's index.
 */
#include "content/armory/ArmoryTabs.h"

#include "content/kit/UiKit.h"
#include "shell/Feedback.h"

using namespace platform;
using namespace content::ui;
namespace pal = content::ui::palette;

namespace content {

namespace {

constexpr Vector2 kTabSize{900.0f, 260.0f};
constexpr float kTabGap = 60.0f;

}  // namespace

SceneObject* ArmoryTabs::AddTab(const std::string& name, const std::string& caption) {
    Button* tab =
        TextButton(name + "Tab", bar.Get(), {0.0f, 0.0f}, kTabSize, caption, pal::kPanelLight);
    // Taken before the page is added, so it is the position the new page gets.
    const int index = static_cast<int>(pages.size());
    tab->onClick += [self = Ref<ArmoryTabs>(this), index] {
        Feedback::ButtonPressed();
        if (self) self->Show(index);
    };
    tabImages.emplace_back(tab->GetComponent<Image>());
    SceneObject* page = &FullScreen(name + "Page", pageArea.Get())->Owner();
    pages.emplace_back(page);
    Arrange();
    // Applies the unchanged choice again, which turns the new page off unless it is tab 0, the
    // initial choice.
    Show(shown);
    return page;
}

void ArmoryTabs::Show(int index) {
    shown = index;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        if (pages[i]) pages[i]->SetActive(on);
        if (tabImages[i]) tabImages[i]->color = on ? pal::kOrange : pal::kPanelLight;
    }
}

void ArmoryTabs::Arrange() {
    const float count = static_cast<float>(tabImages.size());
    for (std::size_t i = 0; i < tabImages.size(); ++i) {
        // Centres the row around 0: two tabs land at -480 and 480, three at -960, 0 and 960.
        const float x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * (kTabSize.x + kTabGap);
        if (tabImages[i])
            tabImages[i]->Owner().GetComponent<RectTransform>()->SetAnchoredPosition({x, 0.0f});
    }
}

}  // namespace content
