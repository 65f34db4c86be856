#pragma once

#include <string_view>

// A saved integer brought into the range the game can use: a value outside [low, high] (a
// damaged save, a hand edit) is held to the nearer end, with one log line naming its key.
int InSavedRange(std::string_view key, int value, int low, int high);
