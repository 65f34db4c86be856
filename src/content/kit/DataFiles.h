#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace content {

// The data tables (level layouts, card and stat databases) shipped inside the binary, so play, sim,
// tests and benchmarks read the same bytes wherever they run. Names are paths under
// src/content/data/, e.g. "levels/run1.json". A loader reports a bad table as
// "FILE: FIELD: what is wrong" (e.g. "levels/run1.json: enemies[2].parts[0].hitPoints: must be >
// 0").
std::optional<std::string_view> DataFile(std::string_view name);
std::vector<std::string_view> DataFileNames();

}  // namespace content
