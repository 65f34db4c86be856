#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/core/Component.h"

// Names every saved key, gives each its default and encodes what the store cannot hold directly:
// 64-bit values as decimal text, booleans as 1/0, dates as three integers, pairs and triples as
// one key per member.
class SaveLoadManager : public platform::Component {
  public:
    // A local date and time; the date accessors keep only the day.
    using DateTime = std::chrono::local_seconds;

    // Appended to a card database's name to form its keys.
    static inline const std::string cardLevels = "CardLevels";
    static inline const std::string equippedCards = "EquippedCards";
    static inline const std::string boughtCards = "BoughtCards";
    static inline const std::string watchedRewardedForCards = "WatchedRewardedForCards";
    // The forge tutorial's key: 0 until the player has finished it, then 1.
    static inline const std::string forgeTutorial = "Tutorial";

    static void SetLastPlayedLevel(int i);
    static int GetLastPlayedLevel();
    static void IncreaseFakeLevel();
    static int GetFakeLevel();
    static void SetSoundVolume(float i);
    static float GetSoundVolume();
    static void SetHapticState(int i);
    static bool GetHapticState();
    static void SetCurrency(std::string_view name, int64_t amount);
    static int64_t GetCurrency(std::string_view name);
    static void SetStat(std::string_view name, int level);
    static int GetStat(std::string_view name);
    static void SetCardCounter(std::string_view key, int count, int level);
    // (count, level)
    static std::pair<int, int> GetCardCounter(std::string_view key);
    static void SetCardWatchedRewardedCount(std::string_view key, int count);
    static int GetCardWatchedRewardedCount(std::string_view key);

    static void SetQuestItem(std::string_view name, float amount, int level, bool isDaily);
    // (amount, level); the level always comes from the non-daily key.
    static std::pair<float, int> GetQuestItem(std::string_view name, bool isDaily);
    static void SetQuestIsCompleted(int index, bool isCompleted, bool isBonus);
    static bool IsQuestCompleted(int index, bool isBonus);
    static void SetTime(int64_t time, std::string_view key);
    static int64_t GetTime(std::string_view key);
    static void SetDay(int day, std::string_view key);
    static int GetDay(std::string_view key);
    static void SetRaid(std::string_view key, int count, int rewCount, int level);
    // (count, rewCount, level)
    static std::tuple<int, int, int> GetRaid(std::string_view key);
    static void SetTutorial(int tut);
    static int GetTutorial();
    static void SetTutorial(std::string_view name, bool value);
    static bool GetTutorial(std::string_view name);
    static void SetHP(float hp);
    static float GetHP();
    static void SetPurchaseUnit(std::string_view key, int value);
    static int GetPurchaseUnit(std::string_view key);
    static void SetUnlocked(std::string_view key);
    static bool IsUnlocked(std::string_view key);
    static void SetAutoMerge(bool value);
    static bool GetAutoMerge();
    static void SetPlayerStats(int level, float xp);
    static void GetStats(int& level, float& xp);
    static void SetWave(int wave);
    static int GetWave();
    static void SetPurchasable(int id, int level, int64_t price);
    // (level, price)
    static std::pair<int, int64_t> GetPurchasable(int id);
    static void SetLevel(int wave);
    static int GetLevel();
    static void SetBuff(std::string_view name, int level);
    static int GetBuff(std::string_view name);
    static void SetLastInterstitialTime(float lastInterTime);
    static float GetLastInterstitialTime();
    static void SetRateUsShowed();
    static bool IsRateUsShowed();
    static void IncreaseIncrementalLevel(int id);
    static int GetIncrementalLevel(int id);
    static void IncreaseRewardIndex(std::string_view currencyType);
    static int GetRewardIndex(std::string_view currencyType);
    static void SetNextDay(DateTime dateTime);
    // Midnight of the saved day; none when no day is saved or the saved one is no valid date.
    static std::optional<DateTime> GetNextDay();
    static void SetPvpRewardCount(int count);
    static int GetPvpRewardCount();
};
