// Any stored text: the list loader never fails loudly, reads back what it accepts, and leaves
// what it refuses stored as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "helpers/SerializedList.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace {

struct SaveUnit {
    int id = 0;
    int count = 0;
    int level = 0;
    bool operator==(const SaveUnit&) const = default;
};
WEXA_HELPERS_RECORD(SaveUnit, id, count, level)

void Require(bool condition) {
    if (!condition) std::abort();
}

int logLines = 0;

template <class T>
void Check(const std::string& text) {
    using Wexa::Helpers::SerializedList;
    platform::Store::SetString("fuzz", text);
    logLines = 0;
    SerializedList<T> loaded;
    loaded.Add(T{});
    loaded.Load("fuzz");

    const auto parsed = SerializedList<T>::FromJson(text);
    Require(logLines == (parsed ? 0 : 1));
    Require(platform::Store::GetString("fuzz") == text);
    if (!parsed) {
        Require(loaded.Count() == 0);
        return;
    }
    Require(*loaded.list == *parsed->list);
    // What was accepted saves to a text that loads back the same list.
    loaded.Save("fuzz");
    SerializedList<T> again;
    again.Load("fuzz");
    Require(*again.list == *loaded.list);
    Require(logLines == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::Engine engine{platform::EngineSetup({.echoLog = false})};
    static const int observer =
        platform::Log::AddObserver([](platform::LogLevel, const std::string&) { ++logLines; });
    (void)observer;

    const std::string text(reinterpret_cast<const char*>(data), size);
    Check<int>(text);
    Check<SaveUnit>(text);
    Check<std::string>(text);
    platform::Store::DeleteAll();
    return 0;
}
