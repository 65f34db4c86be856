/*
 * Holds the fixed table of play styles and looks them up by name. The table is built anew on each
 * call, so callers get their own copies.
 */
#include "autoplay/Profile.h"

namespace autoplay {

namespace {

std::vector<Profile> Profiles() {
    Profile skilled{.name = "skilled"};
    Profile casual{.name = "casual",
                   .aimed = false,
                   .reaction = 0.8f,
                   .slashEvery = 1.4f,
                   .forgeStep = 15,
                   .swerveFrames = 14};
    // Copied from skilled, so a change there carries over to noforge and nometa but not to casual.
    Profile noforge = skilled;
    noforge.name = "noforge";
    noforge.forges = false;
    noforge.upgradesWhenStuck = false;
    Profile nometa = skilled;
    nometa.name = "nometa";
    nometa.meta = false;
    nometa.upgradesWhenStuck = false;
    return {skilled, casual, noforge, nometa};
}

}  // namespace

// The match is exact, case included; an unknown name gives nullopt.
std::optional<Profile> ProfileNamed(std::string_view name) {
    for (const Profile& profile : Profiles()) {
        if (profile.name == name) return profile;
    }
    return std::nullopt;
}

std::vector<std::string> ProfileNames() {
    std::vector<std::string> names;
    for (const Profile& profile : Profiles())
        names.push_back(profile.name);
    return names;
}

}  // namespace autoplay
