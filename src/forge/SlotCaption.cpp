#include "forge/SlotCaption.h"

#include "forge/SwordPower.h"
#include "forge/Upgrade.h"

std::string SlotCaption::CaptionOf(int slotNumber, int grade) {
    const bool health = slotNumber == SwordPower::kHealthSlot;
    if (grade <= 0) return health ? "health\n& power" : "power";
    const std::string power = "+" + std::to_string(SwordPower::GradeValue(grade));
    // Two short lines fit the narrow room between the screen's edge and a near socket.
    if (!health) return power + "\npower";
    return power + " power\n+" + std::to_string(SwordPower::HealthOf(grade)) + " health";
}

void SlotCaption::LateUpdate() {
    const int grade = slot->Grade();
    if (grade == shownGrade) return;
    shownGrade = grade;
    text->text = CaptionOf(slot->upgradeIndex, grade);
}
