/*
 * Writes a held finger's presses, moves and lifts as script lines, remembering where it is so that
 * MoveBy can work in steps.
 */
#include "autoplay/Finger.h"

#include <cstdio>

namespace autoplay {

namespace {

std::string Point(const char* verb, float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.1f %.1f", verb, static_cast<double>(x),
                  static_cast<double>(y));
    return text;
}

}  // namespace

void Finger::Down(Script& script, int64_t frame, float x, float y) {
    // A finger still held is lifted first, so each press has its own lift.
    if (held_) Up(script, frame);
    x_ = x;
    y_ = y;
    held_ = true;
    script.At(frame, Point("down", x_, y_));
}

void Finger::MoveBy(Script& script, int64_t frame, float dx, float dy) {
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    if (!held_) Down(script, frame, w * 0.5f, h * 0.5f);
    // On a 1080 wide screen x stays within 108 to 972: a step of 50 from 950 restarts at 540 and
    // ends at 590.
    if (x_ + dx < w * 0.1f || x_ + dx > w * 0.9f || y_ + dy < h * 0.15f || y_ + dy > h * 0.85f) {
        Up(script, frame);
        Down(script, frame, w * 0.5f, h * 0.5f);
    }
    x_ += dx;
    y_ += dy;
    script.At(frame, Point("move", x_, y_));
}

void Finger::Up(Script& script, int64_t frame) {
    if (!held_) return;
    held_ = false;
    script.At(frame, Point("up", x_, y_));
}

}  // namespace autoplay
