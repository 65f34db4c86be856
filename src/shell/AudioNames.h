/*
 * Sound names shared by callers, which must match entries in the audio manager's list;
 * AudioManager appends a number to backgroundMusic.
 */
#pragma once

#include <string_view>

// The names of the game's sounds.
struct AudioNames {
    static constexpr std::string_view backgroundMusic = "backgroundMusic";
    static constexpr std::string_view growUp = "growUp";
    static constexpr std::string_view levelComplete = "levelComplete";
    static constexpr std::string_view pickup = "pickup";
    static constexpr std::string_view wrongDoor = "wrongDoor";
};
