/*
 * Turns the JSON text of the stats table into a stats database, or into an error naming the first
 * fault met. LoadStatsDB fetches the text and ParseStatsDB walks its list, with ReadStat checking
 * and building one entry at a time. The database is handed over only after the last check, so a
 * caller gets either a whole table or a null database with an error, never a part of one.
 */
#include "content/kit/StatsData.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <set>

#include "content/kit/DataFiles.h"
#include "content/kit/StatIcons.h"
#include "platform/core/Json.h"

using platform::Json;
using Wexa::Stats::Stat;
using Wexa::Stats::StatTypes;

namespace content {

namespace {

constexpr std::array<const char*, 7> kFields{"statType", "baseValue",   "ceilValue", "maxLevel",
                                             "name",     "description", "icon"};

// Reads one stat; the first fault found is written to `error` as "FIELD: what is wrong".
std::optional<Stat> ReadStat(const Json& entry, const std::string& at, std::string& error) {
    // An empty field leaves out the dot: "stats[2]: must be an object" against "stats[2].icon: is
    // missing".
    const auto fail = [&](const std::string& field, const std::string& what) {
        error = at + (field.empty() ? "" : "." + field) + ": " + what;
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("", "must be an object");
    // Unknown keys are refused before missing ones are looked for, so a misspelt field is reported
    // as it was written.
    for (const auto& [key, value] : entry.items()) {
        if (std::find(kFields.begin(), kFields.end(), key) == kFields.end()) {
            return fail(key, "is not a field of a stat");
        }
    }
    // Must run before the lookups below: the entry is const, so operator[] cannot add a missing
    // key and needs it to be there.
    for (const char* field : kFields) {
        if (!entry.contains(field)) return fail(field, "is missing");
    }
    const Json& type = entry["statType"];
    const auto statType =
        type.is_string() ? Wexa::Stats::StatTypeOf(type.get<std::string>()) : std::nullopt;
    if (!statType) return fail("statType", "must be \"Attack\", \"Defence\" or \"Income\"");
    for (const char* field : {"baseValue", "ceilValue"}) {
        const Json& value = entry[field];
        // Checked as a double before the narrowing to float at the end: 1e39 fits a double but not
        // a float.
        if (!value.is_number() || !(std::fabs(value.get<double>()) <= FLT_MAX)) {
            return fail(field, "must be a number of a 32-bit float's range");
        }
    }
    if (!entry["maxLevel"].is_number_integer()) return fail("maxLevel", "must be a whole number");
    // Read as 64 bits so that the range check sees the true number: 4294967297 is refused here,
    // where a 32-bit int would wrap it to 1.
    const int64_t maxLevel = entry["maxLevel"].get<int64_t>();
    if (maxLevel < 1 || maxLevel > 1000000) return fail("maxLevel", "must be from 1 to 1000000");
    if (!entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        return fail("name", "must be a text that is not empty");
    }
    if (!entry["description"].is_string()) return fail("description", "must be a text");
    const Json& iconName = entry["icon"];
    platform::SpritePtr icon =
        iconName.is_string() ? StatIcon(iconName.get<std::string>()) : nullptr;
    if (!icon) return fail("icon", "must be \"sword\", \"shield\" or \"coin\"");
    return Stat(entry["name"].get<std::string>(), entry["description"].get<std::string>(),
                std::move(icon), static_cast<int>(maxLevel), entry["baseValue"].get<float>(),
                entry["ceilValue"].get<float>(), *statType);
}

}  // namespace

StatsData ParseStatsDB(std::string_view file, std::string_view text) {
    StatsData data;
    const std::string name(file);
    // With exceptions turned off, bad syntax comes back as a discarded value instead of a throw.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        data.error = name + ": not valid JSON";
        return data;
    }
    if (!root.is_object() || !root.contains("stats") || !root["stats"].is_array()) {
        data.error = name + ": stats: must be a list of stats";
        return data;
    }
    auto db = std::make_shared<Wexa::Stats::StatsDB>();
    std::set<StatTypes> seen;
    const Json& entries = root["stats"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = "stats[" + std::to_string(i) + "]";
        std::string error;
        std::optional<Stat> stat = ReadStat(entries[i], at, error);
        if (!stat) {
            data.error = name + ": " + error;
            return data;
        }
        // insert gives false for a type met before, so the later of two entries is the one blamed.
        if (!seen.insert(stat->StatType()).second) {
            data.error = name + ": " + at +
                         ".statType: " + std::string(Wexa::Stats::StatTypeName(stat->StatType())) +
                         " is already in the table";
            return data;
        }
        db->stats.push_back(std::make_shared<Stat>(std::move(*stat)));
    }
    // An empty list passes the loop above untouched and is caught here, as lacking Attack.
    for (StatTypes type : {StatTypes::Attack, StatTypes::Defence, StatTypes::Income}) {
        if (!seen.contains(type)) {
            data.error =
                name + ": stats: no stat of type " + std::string(Wexa::Stats::StatTypeName(type));
            return data;
        }
    }
    data.db = std::move(db);
    return data;
}

StatsData LoadStatsDB() {
    const auto text = DataFile("stats.json");
    if (!text) return StatsData{nullptr, "stats.json: the table is missing"};
    return ParseStatsDB("stats.json", *text);
}

}  // namespace content
