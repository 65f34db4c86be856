#pragma once

#include <string_view>

// Where a change of a balance comes from: what a run pays, what the forge and the armory charge.
enum class CreditSource { Other, Enemy, FinishBlock, Prize, Ore, Pack, Stat };

// "other", "enemy", "block", "prize", "ore", "pack", "stat".
std::string_view CreditSourceName(CreditSource source);
