/*
 * Writes one caption at the start, from the sword controller's health and the punch damage after
 * run bonuses, and doesn't refresh it later.
 */
#include "run/HealthSource.h"

#include <cmath>

#include "forge/SwordPower.h"
#include "helpers/NumberExtensions.h"
#include "run/SwordController.h"
#include "stats/RunBonus.h"

namespace {

// Has to equal the 20 that SwordController::DamagePlayer passes to PunchDamage, or the caption
// would name a punch the player never takes.
constexpr float kPunch = 20.0f;

}  // namespace

std::string HealthSource::CaptionOf(int fromSlot, float punch) {
    const std::string slot = "forge slot " + std::to_string(SwordPower::kHealthSlot);
    std::string caption = std::to_string(SwordPower::kBaseHealth);
    caption += fromSlot > 0 ? " + " + std::to_string(fromSlot) + " from " + slot
                            : " \u00b7 " + slot + " adds health";
    if (punch < kPunch)
        caption +=
            " \u00b7 a punch takes " + Wexa::Helpers::NumberExtensions::ToOneDecimalString(punch);
    return caption;
}

void HealthSource::Start() {
    // Before any punch: the health the run began with.
    const auto health = static_cast<int>(std::lround(SwordController::instance->health));
    // With a base of 100, a health of 130 gives the slot 30.
    text->text =
        CaptionOf(health - SwordPower::kBaseHealth, Wexa::Stats::RunBonus::PunchDamage(kPunch));
}
