#include "forge/SlotCaption.h"

#include "forge/SwordPower.h"
#include "forge/Upgrade.h"

std::string SlotCaption::CaptionOf(int slotNumber, int grade) {
    const bool health = slotNumber == SwordPower::kHealthSlot;
    if (grade <= 0) return health ? "health\n& power" : "power";
    std::string caption = "+" + std::to_string(SwordPower::GradeValue(grade)) + " power";
    if (health) caption += "\n+" + std::to_string(SwordPower::HealthOf(grade)) + " health";
    return caption;
}

void SlotCaption::LateUpdate() {
    const int grade = slot->Grade();
    if (grade == shownGrade) return;
    shownGrade = grade;
    text->text = CaptionOf(slot->upgradeIndex, grade);
}
