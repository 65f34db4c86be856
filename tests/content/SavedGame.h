#pragma once

// Every key of the saved state the game reads, and a launch of every scene on what is planted
// under them: shared by the saved-values test and its fuzz target (tests/fuzz).
#include <string>
#include <vector>

#include "content/SceneNumbers.h"
#include "content/Scenes.h"
#include "platform/core/Core.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace saved_game {

enum class Type { Int, Float, Text };

struct Key {
    std::string name;
    Type type;
};

inline const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> k{
            {"lastPlayedLevel", Type::Int},
            {"fakeLevel", Type::Int},
            {"soundVolume", Type::Float},
            {"hapticState", Type::Int},
            {"Tutorial", Type::Int},
            {"ShardCount", Type::Int},
            {"ArmoryCardLevels", Type::Text},
            {"ArmoryEquippedCards", Type::Text},
            {"ArmoryBoughtCardscount", Type::Int},
            {"ArmoryBoughtCardslevel", Type::Int},
            {"_watchedRewardedFor_ArmoryWatchedRewardedForCards", Type::Int},
        };
        for (const char* currency : {"Coins", "Gem", "Diamond", "Cubes"})
            k.push_back({std::string("Currency_") + currency, Type::Text});
        for (const char* stat : {"Attack", "Defence", "Income"})
            k.push_back({std::string("Stat_") + stat, Type::Int});
        for (int n = 1; n <= 10; ++n)
            k.push_back({"Gem" + std::to_string(n), Type::Int});
        for (int i = 1; i <= 5; ++i)
            k.push_back({"UpgradeGem" + std::to_string(i), Type::Int});
        return k;
    }();
    return keys;
}

// Every scene in turn, as a launch into it: built, started and run for `frames` frames, with a
// tap in the middle of the screen on the way (the start panel's, and a card or a stat's row).
inline void PlayEveryScene(platform::Engine& engine, int frames) {
    std::vector<int> builds;
    for (int build = 1; build <= content::kLevelCountOfGame; ++build)
        builds.push_back(build);
    builds.push_back(content::kArmoryBuildNumber);
    builds.push_back(content::kArenaBuild);
    platform::InputModule& input = engine.Module<platform::InputModule>();
    const float x = static_cast<float>(platform::Screen::Width()) / 2.0f;
    const float y = static_cast<float>(platform::Screen::Height()) / 2.0f;
    for (const int build : builds) {
        engine.LoadSceneNow(build);
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == 1) input.PointerDown(x, y);
            if (frame == 2) input.PointerUp(x, y);
            engine.HeadlessFrame();
        }
    }
}

}  // namespace saved_game
