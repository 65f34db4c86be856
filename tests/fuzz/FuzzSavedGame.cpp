// Any value under every key the game reads: every scene starts on it and plays a few frames, and
// none crashes, hangs or trips a sanitizer. The input is read key by key: a kind byte, then the
// value (an int, a float, a decimal, a card list or raw text) from the bytes that follow.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "content/SavedGame.h"
#include "platform/setup/EngineSetup.h"

namespace {

class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <class T>
    T Take() {
        T value{};
        const size_t n = std::min(sizeof(T), size_ - at_);
        std::memcpy(&value, data_ + at_, n);
        at_ += n;
        return value;
    }
    std::string Text(size_t most) {
        const size_t n = std::min<size_t>(Take<uint8_t>() % (most + 1), size_ - at_);
        std::string text(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Card records and slot lists as the game writes them, with fuzzed numbers in them.
std::string CardList(Bytes& in, bool records) {
    std::string json = "{\"list\":[";
    const int count = in.Take<uint8_t>() % 12;
    for (int i = 0; i < count; ++i) {
        if (i > 0) json += ",";
        if (records) {
            json += "{\"id\":" + std::to_string(in.Take<int32_t>()) +
                    ",\"count\":" + std::to_string(in.Take<int32_t>()) +
                    ",\"level\":" + std::to_string(in.Take<int32_t>()) + "}";
        } else {
            json += std::to_string(in.Take<int32_t>());
        }
    }
    return json + "]}";
}

void Plant(const saved_game::Key& key, Bytes& in) {
    const uint8_t kind = in.Take<uint8_t>();
    if (kind % 8 == 0) return;  // missing
    if (kind % 8 == 1) {        // another type than the game reads it as
        platform::Store::SetString(key.name, in.Text(16));
        return;
    }
    switch (key.type) {
        case saved_game::Type::Int:
            platform::Store::SetInt(key.name, in.Take<int32_t>());
            break;
        case saved_game::Type::Float: {
            const float value = in.Take<float>();
            if (std::isfinite(value)) platform::Store::SetFloat(key.name, value);
            break;
        }
        case saved_game::Type::Text:
            if (key.name.starts_with("Currency_") && kind % 2 == 0) {
                platform::Store::SetString(key.name, std::to_string(in.Take<int64_t>()));
            } else if (key.name.ends_with("CardLevels") && kind % 2 == 0) {
                platform::Store::SetString(key.name, CardList(in, true));
            } else if (key.name.ends_with("EquippedCards") && kind % 2 == 0) {
                platform::Store::SetString(key.name, CardList(in, false));
            } else {
                platform::Store::SetInt(key.name, in.Take<int32_t>());
                platform::Store::SetString(key.name, in.Text(64));
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    content::RegisterScenes(engine);
    Bytes in(data, size);
    for (const saved_game::Key& key : saved_game::Keys())
        Plant(key, in);
    saved_game::PlayEveryScene(engine, 3);
    return 0;
}
