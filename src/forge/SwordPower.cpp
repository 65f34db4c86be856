/*
 * Turns slot grades into a power figure, the figure into an evolution band and the figure's offset
 * within that band into a slider value.
 */
#include "forge/SwordPower.h"

int SwordPower::GradeValue(int grade) {
    return grade >= 1 && grade <= 10 ? (1 << grade) - 1 : 0;
}

int SwordPower::Figure(std::span<const int> grades) {
    int sum = 0;
    for (int grade : grades)
        sum += GradeValue(grade);
    return sum;
}

int SwordPower::BandOf(int swordIndex) {
    int band = 0;
    // The lower bounds rise, so the last match is the highest band reached: 34 stays in band 1, 35
    // enters band 2.
    for (int i = 1; i < kBandCount; ++i) {
        if (swordIndex >= kBands[i].lower) band = i;
    }
    return band;
}

float SwordPower::SliderValue(int swordIndex) {
    return static_cast<float>(swordIndex - kBands[BandOf(swordIndex)].lower);
}
