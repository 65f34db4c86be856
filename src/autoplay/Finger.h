#pragma once

#include <cstdint>

#include "autoplay/Script.h"

namespace autoplay {

// The player's finger on the screen: pressed, moved by steps, lifted. A finger that would leave
// the middle of the screen is lifted and put down again at the centre in the same frame, as a
// thumb does, so a long drag never runs off the glass.
class Finger {
  public:
    Finger(int width, int height) : width_(width), height_(height) {}

    void Down(Script& script, int64_t frame, float x, float y);
    void MoveBy(Script& script, int64_t frame, float dx, float dy);
    void Up(Script& script, int64_t frame);

  private:
    int width_;
    int height_;
    bool held_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace autoplay
