/*
 * Each late update turns the merge controller's sword index into a band and, when the band differs
 * from the one last shown, rewrites the caption and recolours the dot. At the last band both name
 * that same last look.
 */
#include "content/forge/EvolveCaption.h"

#include <algorithm>
#include <cctype>

#include "content/kit/SwordModels.h"
#include "forge/MergeController.h"
#include "forge/SwordPower.h"

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The band past the last has no look of its own: the bar then points at the last one.
int NextBand(int band) {
    return std::min(band + 1, content::kSwordModelCount - 1);
}

}  // namespace

std::string EvolveCaption::CaptionOf(int band) {
    if (band >= content::kSwordModelCount - 1)
        return "LAST LOOK: " + Upper(content::SwordRungOf(band).name);
    return "NEXT: " + Upper(content::SwordRungOf(NextBand(band)).name);
}

void EvolveCaption::LateUpdate() {
    if (!MergeController::instance) return;
    const int band = SwordPower::BandOf(MergeController::instance->swordIndex);
    // shownBand_ starts at -1, so band 0 still gets written on the first update that finds a
    // controller.
    if (band == shownBand_) return;
    shownBand_ = band;
    caption->text = CaptionOf(band);
    nextLook->color = platform::Color(content::SwordRungOf(NextBand(band)).blade, 1.0f);
}
