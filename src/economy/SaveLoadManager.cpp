/*
 * Static accessors that pass game progress straight to platform::Store and cache no values. A
 * setter and its getter meet only in the key text, glued together from a prefix, a name and a
 * suffix, so changing one spelling cuts players off from what they have saved. Integers and floats
 * go in directly, while 64-bit amounts travel as text and are parsed again on reading. The level
 * and volume getters may also write, because they repair a bad value where they find it. Counters
 * that grow by one read through their own getter first, so they start from its default.
 */
#include "economy/SaveLoadManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "economy/DecimalText.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

using platform::Store;

namespace {

// A counter saved at the int range's end stays there instead of overflowing into the negatives.
int Incremented(int value) {
    // The test comes before the addition because signed overflow is undefined: 2147483646 becomes
    // 2147483647, which then stays.
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

// Joins the parts without a separator, so "_quest_", "Run" and "_level" give "_quest_Run_level".
// Any underscore has to be in the parts themselves.
std::string Key(std::string_view prefix, std::string_view name, std::string_view suffix = {}) {
    std::string key(prefix);
    key.append(name).append(suffix);
    return key;
}

// "{0}"-style keys with a number in place of the argument.
std::string Key(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

void SetBool(const std::string& key, bool value) {
    Store::SetInt(key, value ? 1 : 0);
}
bool GetBool(const std::string& key) {
    // Only a stored 1 is true; a missing key reads 0 and so counts as false.
    return Store::GetInt(key, 0) == 1;
}

void SetInt64(const std::string& key, int64_t value) {
    // The text must stay in the form ParseDecimal64 accepts, an optional minus sign and digits, or
    // GetInt64 will answer with its fallback.
    Store::SetString(key, std::to_string(value));
}
// The stored text stays as it is when it is no number: the read falls back to its default.
int64_t GetInt64(const std::string& key, int64_t fallback) {
    // The fallback is handed over as text as well, so a missing key parses back to it without a
    // warning; only text that fails to parse is logged.
    const std::string text = Store::GetString(key, std::to_string(fallback));
    if (const auto value = ParseDecimal64(text)) return *value;
    // A damaged save can hold anything: quote only its start.
    const std::string quoted = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    platform::Log::Warning("SaveLoadManager: \"" + key + "\" holds \"" + quoted +
                           "\", which is no 64-bit integer; reading " + std::to_string(fallback));
    return fallback;
}

// Reads whose default applies only when the key is missing.
float GetFloatOr(const std::string& key, float missing) {
    return Store::HasKey(key) ? Store::GetFloat(key, 0.0f) : missing;
}

// A level below the first only comes from a damaged save: it is repaired to 1, saved back and
// reported once. A key of another type still reads 0, as every read of another type does.
int ReadLevel(const std::string& key) {
    if (!Store::HasKey(key)) return 1;
    const int saved = Store::GetInt(key, 0);
    // The second read, with another default, tells a stored number from a returned default. A
    // stored 0 reads 0 both times and is repaired, while a key of another type reads 0 and then 1,
    // so 0 is returned and the key is left alone.
    if (saved >= 1 || Store::GetInt(key, 1) != saved) return saved;
    platform::Log::Warning(key + " holds " + std::to_string(saved) +
                           ", below the first level: it is saved as 1");
    Store::SetInt(key, 1);
    return 1;
}

// Indexed by an id from 0, while the names count from 1: id 0 is "incremental1".
const char* const kIncrementalKeys[] = {"incremental1", "incremental2", "incremental3"};

}  // namespace

void SaveLoadManager::SetLastPlayedLevel(int i) {
    Store::SetInt("lastPlayedLevel", i);
}
int SaveLoadManager::GetLastPlayedLevel() {
    return ReadLevel("lastPlayedLevel");
}

void SaveLoadManager::IncreaseFakeLevel() {
    // A missing level reads as 1, so the first increase on a new save stores 2.
    Store::SetInt("fakeLevel", Incremented(GetFakeLevel()));
}
int SaveLoadManager::GetFakeLevel() {
    return ReadLevel("fakeLevel");
}

void SaveLoadManager::SetSoundVolume(float i) {
    Store::SetFloat("soundVolume", i);
}
float SaveLoadManager::GetSoundVolume() {
    // No saved volume means full volume, and nothing is written for it.
    if (!Store::HasKey("soundVolume")) return 1.0f;
    // Not a float at all reads as NaN here, and is repaired like a volume out of range.
    const float saved = Store::GetFloat("soundVolume", std::numeric_limits<float>::quiet_NaN());
    // NaN fails both comparisons, so it goes on to the repair together with the values out of
    // range.
    if (saved >= 0.0f && saved <= 1.0f) return saved;
    // A saved 1.5 becomes 1 and -0.2 becomes 0. NaN is split off first, as it has no order for
    // std::clamp to work with, and becomes full volume.
    const float kept = std::isnan(saved) ? 1.0f : std::clamp(saved, 0.0f, 1.0f);
    const std::string held = std::isnan(saved) ? "no number" : std::to_string(saved);
    platform::Log::Warning("soundVolume holds " + held +
                           ", not a volume from 0 to 1: it is saved as " + std::to_string(kept));
    SetSoundVolume(kept);
    return kept;
}

void SaveLoadManager::SetHapticState(int i) {
    Store::SetInt("hapticState", i);
}
bool SaveLoadManager::GetHapticState() {
    // Haptics are on until a state is saved; from then on only a stored 1 means on.
    return !Store::HasKey("hapticState") || Store::GetInt("hapticState", 0) == 1;
}

void SaveLoadManager::SetCurrency(std::string_view name, int64_t amount) {
    // Kept between calls: every coin or diamond that lands saves, and "Currency_Diamond" is too
    // long to be built without the heap.
    static std::string key;
    // Starting with assign drops the previous name but keeps the buffer's capacity. The one buffer
    // is shared by all calls, so they must not overlap on different threads.
    key.assign("Currency_").append(name);
    SetInt64(key, amount);
}
int64_t SaveLoadManager::GetCurrency(std::string_view name) {
    return GetInt64(Key("Currency_", name), 0);
}

void SaveLoadManager::SetStat(std::string_view name, int level) {
    Store::SetInt(Key("Stat_", name), level);
}
int SaveLoadManager::GetStat(std::string_view name) {
    return Store::GetInt(Key("Stat_", name), 0);
}

void SaveLoadManager::SetCardCounter(std::string_view key, int count, int level) {
    // The caller's key leads here, so "Axe" gives "Axecount" and "Axelevel".
    Store::SetInt(Key(key, "count"), count);
    Store::SetInt(Key(key, "level"), level);
}
std::pair<int, int> SaveLoadManager::GetCardCounter(std::string_view key) {
    return {Store::GetInt(Key(key, "count"), 0), Store::GetInt(Key(key, "level"), 0)};
}

void SaveLoadManager::SetCardWatchedRewardedCount(std::string_view key, int count) {
    Store::SetInt(Key("_watchedRewardedFor_", key), count);
}
int SaveLoadManager::GetCardWatchedRewardedCount(std::string_view key) {
    return Store::GetInt(Key("_watchedRewardedFor_", key), 0);
}

void SaveLoadManager::SetQuestItem(std::string_view name, float amount, int level, bool isDaily) {
    // A daily quest has an amount key of its own and its level argument is dropped: "Run" writes
    // "daily_quest_Run_amount" and touches neither of the "_quest_Run" entries.
    if (isDaily) {
        Store::SetFloat(Key("daily_quest_", name, "_amount"), amount);
        return;
    }
    Store::SetFloat(Key("_quest_", name, "_amount"), amount);
    Store::SetInt(Key("_quest_", name, "_level"), level);
}
std::pair<float, int> SaveLoadManager::GetQuestItem(std::string_view name, bool isDaily) {
    const std::string amountKey = Key(isDaily ? "daily_quest_" : "_quest_", name, "_amount");
    return {Store::GetFloat(amountKey, 0.0f), Store::GetInt(Key("_quest_", name, "_level"), 0)};
}

void SaveLoadManager::SetQuestIsCompleted(int index, bool isCompleted, bool isBonus) {
    // The prefix keeps bonus and ordinary quests of one index apart: index 2 is "bonus_quest_2" or
    // "quest_2".
    SetBool(Key(isBonus ? "bonus_quest_" : "quest_", index), isCompleted);
}
bool SaveLoadManager::IsQuestCompleted(int index, bool isBonus) {
    return GetBool(Key(isBonus ? "bonus_quest_" : "quest_", index));
}

void SaveLoadManager::SetTime(int64_t time, std::string_view key) {
    SetInt64(Key("_", key, "_time"), time);
}
int64_t SaveLoadManager::GetTime(std::string_view key) {
    // -1 stands for no saved time, which keeps it distinct from a saved 0; text that is no number
    // reads as -1 too.
    return GetInt64(Key("_", key, "_time"), -1);
}

void SaveLoadManager::SetDay(int day, std::string_view key) {
    Store::SetInt(Key("_dayCount", key), day);
}
int SaveLoadManager::GetDay(std::string_view key) {
    return Store::GetInt(Key("_dayCount", key), -1);
}

void SaveLoadManager::SetRaid(std::string_view key, int count, int rewCount, int level) {
    Store::SetInt(Key(key, "countRaid"), count);
    Store::SetInt(Key(key, "rewcountRaid"), rewCount);
    Store::SetInt(Key(key, "levelRaid"), level);
}
std::tuple<int, int, int> SaveLoadManager::GetRaid(std::string_view key) {
    // Missing counts read -1 but a missing level reads 0, so the counts are what tell a raid never
    // saved from one saved with zeros.
    return {Store::GetInt(Key(key, "countRaid"), -1), Store::GetInt(Key(key, "rewcountRaid"), -1),
            Store::GetInt(Key(key, "levelRaid"), 0)};
}

void SaveLoadManager::SetTutorial(int tut) {
    Store::SetInt("_tutorial", tut);
}
int SaveLoadManager::GetTutorial() {
    return Store::GetInt("_tutorial", 0);
}
void SaveLoadManager::SetTutorial(std::string_view name, bool value) {
    // Named flags share their prefix with the plain tutorial number, so a name must not be empty,
    // or the flag would overwrite that number.
    SetBool(Key("_tutorial", name), value);
}
bool SaveLoadManager::GetTutorial(std::string_view name) {
    return GetBool(Key("_tutorial", name));
}

void SaveLoadManager::SetHP(float hp) {
    Store::SetFloat("_hp", hp);
}
float SaveLoadManager::GetHP() {
    // -1 marks a value never saved; a saved 0 still reads as 0.
    return Store::GetFloat("_hp", -1.0f);
}

void SaveLoadManager::SetPurchaseUnit(std::string_view key, int value) {
    Store::SetInt(Key("_purchaseUnit_", key), value);
}
int SaveLoadManager::GetPurchaseUnit(std::string_view key) {
    return Store::GetInt(Key("_purchaseUnit_", key), 0);
}

void SaveLoadManager::SetUnlocked(std::string_view key) {
    Store::SetInt(Key("is_object_unlocked_", key), 1);
}
bool SaveLoadManager::IsUnlocked(std::string_view key) {
    // The key's presence alone decides, not the 1 stored by SetUnlocked, so writing 0 there would
    // not lock the object again.
    return Store::HasKey(Key("is_object_unlocked_", key));
}

void SaveLoadManager::SetAutoMerge(bool value) {
    SetBool("autoMerge", value);
}
bool SaveLoadManager::GetAutoMerge() {
    return GetBool("autoMerge");
}

void SaveLoadManager::SetPlayerStats(int level, float xp) {
    Store::SetInt("playerLevel", level);
    Store::SetFloat("playerXP", xp);
}
void SaveLoadManager::GetStats(int& level, float& xp) {
    // Both references are overwritten on every call, with level 1 and 0 xp when nothing is saved,
    // so whatever the caller put in them is lost.
    level = Store::GetInt("playerLevel", 1);
    xp = Store::GetFloat("playerXP", 0.0f);
}

void SaveLoadManager::SetWave(int wave) {
    Store::SetInt("_wave", wave);
}
int SaveLoadManager::GetWave() {
    return Store::GetInt("_wave", 0);
}

void SaveLoadManager::SetPurchasable(int id, int level, int64_t price) {
    Store::SetInt(Key("_purchasable_", id), level);
    SetInt64(Key("_purchasablePrice_", id), price);
}
std::pair<int, int64_t> SaveLoadManager::GetPurchasable(int id) {
    // Level 0 with price -1 is the answer for an id never saved. The two live under separate keys,
    // so a price that cannot be parsed reads -1 while the level is kept.
    return {Store::GetInt(Key("_purchasable_", id), 0),
            GetInt64(Key("_purchasablePrice_", id), -1)};
}

void SaveLoadManager::SetLevel(int wave) {
    // Despite the parameter's name this is not the wave: "_level" is separate from "_wave", and
    // also from "playerLevel", "lastPlayedLevel" and "fakeLevel".
    Store::SetInt("_level", wave);
}
int SaveLoadManager::GetLevel() {
    return Store::GetInt("_level", 0);
}

void SaveLoadManager::SetBuff(std::string_view name, int level) {
    Store::SetInt(Key("Buff_", name), level);
}
int SaveLoadManager::GetBuff(std::string_view name) {
    return Store::GetInt(Key("Buff_", name), 0);
}

void SaveLoadManager::SetLastInterstitialTime(float lastInterTime) {
    Store::SetFloat("lastInterstitialTime", lastInterTime);
}
float SaveLoadManager::GetLastInterstitialTime() {
    return GetFloatOr("lastInterstitialTime", 0.0f);
}

void SaveLoadManager::SetRateUsShowed() {
    Store::SetInt("rateUs", 1);
}
bool SaveLoadManager::IsRateUsShowed() {
    return Store::HasKey("rateUs") && Store::GetInt("rateUs", 0) == 1;
}

void SaveLoadManager::IncreaseIncrementalLevel(int id) {
    // The id indexes a table of three, so both accessors check it first: an id outside 0 to 2
    // stores nothing here and reads 0 in the getter.
    if (id < 0 || id > 2) return;
    Store::SetInt(kIncrementalKeys[id], Incremented(GetIncrementalLevel(id)));
}
int SaveLoadManager::GetIncrementalLevel(int id) {
    if (id < 0 || id > 2) return 0;
    return Store::GetInt(kIncrementalKeys[id], 0);
}

void SaveLoadManager::IncreaseRewardIndex(std::string_view currencyType) {
    // The currency leads the key, as in "CoinsRewardIndex". A missing index reads 0, so the first
    // increase stores 1.
    Store::SetInt(Key(currencyType, "RewardIndex"), Incremented(GetRewardIndex(currencyType)));
}
int SaveLoadManager::GetRewardIndex(std::string_view currencyType) {
    return Store::GetInt(Key(currencyType, "RewardIndex"), 0);
}

void SaveLoadManager::SetNextDay(DateTime dateTime) {
    // Flooring drops the time of day towards the earlier midnight, even for dates before 1970,
    // where a plain duration cast would round towards zero and land on the next day.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(dateTime)};
    Store::SetInt("next_day", static_cast<int>(static_cast<unsigned>(date.day())));
    Store::SetInt("next_month", static_cast<int>(static_cast<unsigned>(date.month())));
    Store::SetInt("next_year", static_cast<int>(date.year()));
}
std::optional<SaveLoadManager::DateTime> SaveLoadManager::GetNextDay() {
    const int day = Store::GetInt("next_day", -1);
    // The day alone tells whether a date was saved. If only the month is missing it reads 0, which
    // fails the range check below.
    if (day == -1) return std::nullopt;
    const int month = Store::GetInt("next_month", 0);
    const int year = Store::GetInt("next_year", 0);
    // The calendar types keep only a byte of the day and month: range-check before building.
    const bool inRange = day >= 1 && day <= 31 && month >= 1 && month <= 12 &&
                         year >= static_cast<int>(std::chrono::year::min()) &&
                         year <= static_cast<int>(std::chrono::year::max());
    const std::chrono::year_month_day date =
        inRange ? std::chrono::year_month_day{std::chrono::year{year},
                                              std::chrono::month{static_cast<unsigned>(month)},
                                              std::chrono::day{static_cast<unsigned>(day)}}
                : std::chrono::year_month_day{};
    // ok() catches parts that are each in range but form no real date, such as 31/4, or 29/2
    // outside a leap year. With inRange false the placeholder date is not examined at all.
    if (!inRange || !date.ok()) {
        platform::Log::Warning("SaveLoadManager: the saved next day " + std::to_string(day) + "/" +
                               std::to_string(month) + "/" + std::to_string(year) +
                               " (\"next_day\", \"next_month\", \"next_year\") is no valid date; "
                               "reading none");
        return std::nullopt;
    }
    // A day converts to its first second, so a date saved at 18:30 comes back as 00:00 of the same
    // day.
    return std::chrono::local_days{date};
}

void SaveLoadManager::SetPvpRewardCount(int count) {
    Store::SetInt("pvpRewardCount", count);
}
int SaveLoadManager::GetPvpRewardCount() {
    // -1 means no count was ever saved, as opposed to a saved 0.
    return Store::GetInt("pvpRewardCount", -1);
}
