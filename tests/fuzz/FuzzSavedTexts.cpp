// Any stored text under a 64-bit key, and any stored date: the reads never fail loudly, a
// decimal integer in range reads exactly, anything else reads as the default with one log line.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "economy/SaveLoadManager.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace {

// Aborts instead of throwing, so the fuzzer records the input as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Counts lines at every log level from the whole engine, so it has to be reset right before the
// reads being measured.
int logLines = 0;

// The reading a decimal text must give, worked out digit by digit.
std::optional<int64_t> Reference(const std::string& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // Refuses both the empty text and a lone "-".
    if (i == text.size()) return std::nullopt;
    __int128 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The bound is 2^63, one above INT64_MAX, because the sign is applied later:
        // 9223372036854775808 passes here, is refused below when positive and becomes INT64_MIN
        // when negative. Stopping here also keeps long digit runs from overflowing the 128 bits.
        if (value > (static_cast<__int128>(1) << 63)) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT64_MAX || value < INT64_MIN) return std::nullopt;
    return static_cast<int64_t>(value);
}

void CheckDecimal(const std::string& text) {
    platform::Store::SetString("Currency_Coins", text);
    platform::Store::SetString("_chest_time", text);
    // Reset after the two writes, so that only lines logged by the reads count.
    logLines = 0;
    const auto expected = Reference(text);
    Require(SaveLoadManager::GetCurrency("Coins") == expected.value_or(0));
    Require(SaveLoadManager::GetTime("chest") == expected.value_or(-1));
    // Two keys are read, so a refused text logs once for each.
    Require(logLines == (expected ? 0 : 2));
    Require(platform::Store::GetString("Currency_Coins") == text);

    if (expected) {
        SaveLoadManager::SetCurrency("Coins", *expected);
        Require(SaveLoadManager::GetCurrency("Coins") == *expected);
    }
}

void CheckDate(const uint8_t* data, size_t size) {
    // Zero-filled, so an input shorter than twelve bytes leaves the remaining fields, or their
    // upper bytes, at 0.
    int32_t fields[3] = {};
    std::memcpy(fields, data, std::min(size, sizeof fields));
    platform::Store::SetInt("next_day", fields[0]);
    platform::Store::SetInt("next_month", fields[1]);
    platform::Store::SetInt("next_year", fields[2]);
    const auto date = SaveLoadManager::GetNextDay();
    if (!date) return;
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(*date)};
    Require(ymd.ok());
    // Compared with the whole stored integer, so a field such as 257 must not come back wrapped to
    // day 1.
    Require(static_cast<unsigned>(ymd.day()) == static_cast<unsigned>(fields[0]));
    Require(static_cast<unsigned>(ymd.month()) == static_cast<unsigned>(fields[1]));
    Require(static_cast<int>(ymd.year()) == fields[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::Engine engine{platform::EngineSetup({.echoLog = false})};
    // Static like the engine, so the observer is added once per process; adding it for each input
    // would count every line several times.
    static const int observer =
        platform::Log::AddObserver([](platform::LogLevel, const std::string&) { ++logLines; });
    (void)observer;

    CheckDecimal(std::string(reinterpret_cast<const char*>(data), size));
    CheckDate(data, size);
    // The engine outlives this input, so the store is emptied to keep one input from influencing
    // the next.
    platform::Store::DeleteAll();
    return 0;
}
