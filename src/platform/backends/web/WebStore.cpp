/*
 * Loads and commits the store's values through the browser's saved state, with JSON text as the
 * carrier both ways. Each call into JavaScript leaves its answer in Module.fsSaveText, and
 * TakeText must fetch it before the next call overwrites it. Load turns [key, type, value] records
 * into values and Commit turns changes into such records, an empty answer meaning success. The
 * type letter is kept beside the value because JavaScript has one number type for ints and floats.
 */
#include "platform/backends/web/WebStore.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

// A text made in JavaScript, handed over in two steps: its size, then its bytes.
EM_JS(int, fs_save_text_size, (), { return lengthBytesUTF8(Module.fsSaveText); });
// size counts the closing zero that stringToUTF8 writes; the text is let go afterwards, so it can
// be taken only once.
EM_JS(void, fs_save_text_copy, (char* out, int size), {
    stringToUTF8(Module.fsSaveText, out, size);
    Module.fsSaveText = null;
});

EM_JS(void, fs_save_load, (), {
    const save = Module.fsSave;
    Module.fsSaveText = JSON.stringify({
        unavailable : save.unavailable,
        values : Array.from(
            save.values.values(),
            function(r) {
                return [ r.k, r.t, r.v ];
            })
    });
});

EM_JS(void, fs_save_commit, (const char* batch),
      { Module.fsSaveText = Module.fsSaveCommit(JSON.parse(UTF8ToString(batch))); });

namespace platform::web {

namespace {

// Adds one byte for the closing zero and drops it again: a text of 5 bytes is copied into 6 and
// returned as 5.
std::string TakeText() {
    std::string text(static_cast<std::size_t>(fs_save_text_size()) + 1, '\0');
    fs_save_text_copy(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

// A record read back as its stored type; a record of another shape is left alone in storage.
std::optional<StoreValue> ReadValue(const Json& type, const Json& value) {
    // The range check keeps get from cutting a larger number down: 3000000000 stored as "i" gives
    // nullopt.
    if (type == "i" && value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX)
        return StoreValue(value.get<int32_t>());
    // Whole numbers pass too, since JavaScript writes 2.0 as 2.
    if (type == "f" && value.is_number()) return StoreValue(value.get<float>());
    if (type == "s" && value.is_string()) return StoreValue(value.get<std::string>());
    return std::nullopt;
}

Json Record(const std::string& key, const StoreValue& value) {
    return std::visit(
        [&key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            const char* type = std::is_same_v<T, int32_t> ? "i"
                               : std::is_same_v<T, float> ? "f"
                                                          : "s";
            return Json::array({key, type, v});
        },
        value);
}

class BrowserSave final : public StoreBackend {
  public:
    StoreValues Load() override {
        fs_save_load();
        // Made by fs_save_load: {unavailable: null or why, values: [[key, type, value]]}.
        const Json saved = Json::parse(TakeText(), nullptr, false);
        StoreValues values;
        if (saved.is_discarded()) {
            Log::Warning(
                "Store: the browser's saved values cannot be read as text; they are "
                "left as they are and the game starts fresh");
            return values;
        }
        if (const Json& unavailable = saved.at("unavailable"); unavailable.is_string()) {
            Log::Warning("Store: the browser's storage is unavailable (" +
                         unavailable.get<std::string>() +
                         "): progress is kept only while the page is open");
            notice_ = "The browser's storage is unavailable: not saved";
        }
        for (const Json& record : saved.at("values")) {
            // A key that is not text is written out as JSON only to name it in the warning.
            const std::string key =
                record.at(0).is_string() ? record.at(0).get<std::string>() : record.at(0).dump();
            if (auto value = record.at(0).is_string() ? ReadValue(record.at(1), record.at(2))
                                                      : std::nullopt) {
                values.emplace(key, std::move(*value));
            } else {
                Log::Warning("Store: the saved record \"" + key +
                             "\" is not an int, float or text; it is ignored and left as it is");
            }
        }
        return values;
    }

    bool Commit(const StoreBatch& batch, StoreError& error) override {
        Json set = Json::array();
        Json del = Json::array();
        for (const auto& [key, value] : batch.changes) {
            // A change without a value is a deletion.
            if (value) {
                set.push_back(Record(key, *value));
            } else {
                del.push_back(key);
            }
        }
        const Json message = {{"all", batch.deleteAll}, {"set", set}, {"del", del}};
        // With replace, a byte sequence that is not UTF-8 becomes a replacement character; by
        // default dump would throw.
        fs_save_commit(message.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
        const std::string refused = TakeText();
        if (refused.empty()) return true;
        const bool full = refused.starts_with("full:");
        error.kind = full ? StoreError::Kind::DiskFull : StoreError::Kind::Other;
        // The part before the first colon is the kind: "full:no room" gives DiskFull and "no
        // room". Without a colon, npos + 1 is 0 and the whole text is kept.
        error.text = refused.substr(refused.find(':') + 1);
        error.what = "browser's storage";
        return false;
    }

    std::string OpeningNotice() const override { return notice_; }

  private:
    std::string notice_;
};

}  // namespace

std::unique_ptr<StoreBackend> OpenBrowserSave() {
    return std::make_unique<BrowserSave>();
}

}  // namespace platform::web

// The page is going away (WebStore.js): this frame's writes are committed now.
extern "C" EMSCRIPTEN_KEEPALIVE void fs_save_flush() {
    // The page may go before an engine exists or after it is gone.
    if (platform::Engine::HasCurrent()) platform::StoreModule::Get().Commit();
}
