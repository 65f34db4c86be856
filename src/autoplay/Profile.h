#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

// How a player plays: each named profile answers a design question.
struct Profile {
    std::string name;
    // Swings steer the blade's tip onto a body part; otherwise they are diagonal slashes across
    // the screen wherever the blade happens to be.
    bool aimed = true;
    // Seconds from noticing an enemy to the first swing, and between two unaimed slashes.
    float reaction = 0.0f;
    float slashEvery = 0.0f;
    // Frames between two actions in the forge and the armory.
    int forgeStep = 6;
    // Frames a finish swerve takes from one side of a block to the other.
    int swerveFrames = 6;
    bool forges = true;
    // Opens the armory: packs, equipped cards, stats and the arena's diamonds.
    bool meta = true;
    // After two fails of a level in a row, takes the fail panel's UPGRADE to the armory (Defence
    // first) before trying again; otherwise every fail is tried again at once.
    bool upgradesWhenStuck = true;
};

// skilled, casual, noforge, nometa.
std::optional<Profile> ProfileNamed(std::string_view name);
std::vector<std::string> ProfileNames();

}  // namespace autoplay
