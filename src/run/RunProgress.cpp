/*
 * Shows distance over finishAt, clamped to 0..1; without a positive finishAt the bar stays
 * untouched.
 */
#include "run/RunProgress.h"

#include <algorithm>

void RunProgress::LateUpdate() {
    if (finishAt <= 0.0f) return;
    bar->SetValueWithoutNotify(std::clamp(track->Distance() / finishAt, 0.0f, 1.0f));
}
