/*
 * Counts its own updates, adding one tick per Update call.
 */
#include "Trivial.h"

void Trivial::Update() {
    ++ticks;
}
