#include "forge/EvolveCaption.h"

#include <algorithm>
#include <cctype>

#include "forge/MergeController.h"
#include "forge/SwordPower.h"

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string EvolveCaption::CaptionOf(int band) const {
    const int last = static_cast<int>(looks.size()) - 1;
    if (band >= last) return "LAST LOOK: " + Upper(LookOf(band).name);
    return "NEXT: " + Upper(LookOf(NextBand(band)).name);
}

const EvolveCaption::Look& EvolveCaption::LookOf(int band) const {
    return looks[static_cast<std::size_t>(std::clamp(band, 0, static_cast<int>(looks.size()) - 1))];
}

int EvolveCaption::NextBand(int band) const {
    return std::min(band + 1, static_cast<int>(looks.size()) - 1);
}

void EvolveCaption::LateUpdate() {
    if (!MergeController::instance || looks.empty()) return;
    const int band = SwordPower::BandOf(MergeController::instance->swordIndex);
    if (band == shownBand_) return;
    shownBand_ = band;
    caption->text = CaptionOf(band);
    nextLook->color = LookOf(NextBand(band)).color;
}
