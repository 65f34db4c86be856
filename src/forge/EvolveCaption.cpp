/*
 * Keeps a caption and a colour in step with the sword's power, rebuilding them only when the power
 * differs from the one last shown. Power selects a band, and the band number indexes both looks
 * and SwordPower::kBands, so the two must be in the same order.
 */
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

std::string EvolveCaption::CaptionOf(int power) const {
    const int band = SwordPower::BandOf(power);
    const int last = static_cast<int>(looks.size()) - 1;
    const std::string figure = "POWER " + std::to_string(power) + " \u00b7 ";
    // At the last look there is no next threshold to quote, so the current look is named instead.
    if (band >= last) return figure + "LAST LOOK: " + Upper(LookOf(band).name);
    const int next = NextBand(band);
    return figure + Upper(LookOf(next).name) + " AT " +
           std::to_string(SwordPower::kBands[static_cast<std::size_t>(next)].lower);
}

const EvolveCaption::Look& EvolveCaption::LookOf(int band) const {
    // Needs at least one look, since std::clamp requires its upper end not to fall below 0;
    // LateUpdate returns early on an empty list.
    return looks[static_cast<std::size_t>(std::clamp(band, 0, static_cast<int>(looks.size()) - 1))];
}

int EvolveCaption::NextBand(int band) const {
    return std::min(band + 1, static_cast<int>(looks.size()) - 1);
}

void EvolveCaption::LateUpdate() {
    if (!MergeController::instance || looks.empty()) return;
    const int power = MergeController::instance->swordIndex;
    if (power == shownPower_) return;
    shownPower_ = power;
    caption->text = CaptionOf(power);
    nextLook->color = LookOf(NextBand(SwordPower::BandOf(power))).color;
}
