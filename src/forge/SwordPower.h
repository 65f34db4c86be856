#pragma once

#include <array>
#include <span>

// The sword's power figure and its nine evolution bands, the same in the forge and in the run.
class SwordPower {
  public:
    struct Band {
        int lower;      // the smallest figure of the band
        int sliderMax;  // the evolve slider's maximum while the figure is in the band
    };
    static constexpr int kBandCount = 9;
    static constexpr std::array<Band, kBandCount> kBands{{{0, 15},
                                                          {15, 20},
                                                          {35, 40},
                                                          {75, 80},
                                                          {155, 160},
                                                          {315, 320},
                                                          {635, 640},
                                                          {1275, 1280},
                                                          {2550, 2555}}};

    // What one slot adds: 2^grade − 1 for a grade from 1 to 10, else 0.
    static int GradeValue(int grade);
    // The sum over the slots' grades (0 for an empty slot).
    static int Figure(std::span<const int> grades);
    // The band the figure falls in, 0 to 8.
    static int BandOf(int swordIndex);
    // The evolve slider's value in the figure's band.
    static float SliderValue(int swordIndex);

    // The slot whose grade gives the run its health, and the health it gives.
    static constexpr int kHealthSlot = 5;
    static constexpr int kBaseHealth = 100;
    // What the health slot's grade adds to the run's health: 10 a grade.
    static int HealthOf(int grade) { return grade * 10; }
};
