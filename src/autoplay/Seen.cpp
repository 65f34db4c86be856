/*
 * Turns one parsed screen line into a list of objects and answers questions about them.
 * ReadObjects builds the list, Find picks an entry by the last part of its path, and Number and
 * Amount read the text such an entry shows. Text that doesn't fit gives no value rather than zero.
 */
#include "autoplay/Seen.h"

#include <charconv>

namespace autoplay {

std::string_view SeenObject::Name() const {
    const std::size_t slash = path.rfind('/');
    // The view points into path, so it lasts only as long as this object's path is unchanged.
    return slash == std::string::npos ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
}

bool SeenObject::Under(std::string_view parent) const {
    // The slash check keeps siblings apart: "a/bc" is under "a" but not under "a/b".
    return path.size() > parent.size() && path.compare(0, parent.size(), parent) == 0 &&
           path[parent.size()] == '/';
}

Seen ReadObjects(const platform::Json& line) {
    Seen seen;
    for (const platform::Json& entry : line.at("objects")) {
        SeenObject object;
        object.path = entry.at("path").get<std::string>();
        const platform::Json& p = entry.at("position");
        object.position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        // The optional fields stay unset when their key is absent, which keeps "not shown"
        // distinct from false, empty or 0.
        if (auto it = entry.find("interactable"); it != entry.end())
            object.interactable = it->get<bool>();
        if (auto it = entry.find("text"); it != entry.end()) object.text = it->get<std::string>();
        if (auto it = entry.find("grade"); it != entry.end()) object.grade = it->get<int>();
        if (auto it = entry.find("hp"); it != entry.end()) object.hp = it->get<float>();
        seen.push_back(std::move(object));
    }
    return seen;
}

const SeenObject* Find(const Seen& seen, std::string_view name) {
    for (const SeenObject& object : seen) {
        // The pointer goes into the caller's list and ends with it.
        if (object.Name() == name) return &object;
    }
    return nullptr;
}

std::optional<long long> Number(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    long long value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // Digits must fill the whole text: "12a" stops early and an overflow sets ec, so both give
    // none.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<long long> Amount(const std::optional<std::string>& text) {
    if (const std::optional<long long> plain = Number(text)) return plain;
    if (!text || text->size() < 2) return std::nullopt;
    const char unit = text->back();
    const long long scale = unit == 'K'   ? 1000
                            : unit == 'M' ? 1000000
                            : unit == 'B' ? 1000000000
                                          : 0;
    if (scale == 0) return std::nullopt;
    // A whole part and at most one decimal: "1.9", "12", "2".
    const std::string digits = text->substr(0, text->size() - 1);
    const std::size_t dot = digits.find('.');
    const std::optional<long long> whole = Number(digits.substr(0, dot));
    if (!whole) return std::nullopt;
    long long tenths = 0;
    if (dot != std::string::npos) {
        const std::string fraction = digits.substr(dot + 1);
        if (fraction.size() != 1 || fraction[0] < '0' || fraction[0] > '9') return std::nullopt;
        tenths = fraction[0] - '0';
    }
    // Integer arithmetic keeps this exact: "1.9K" is 1 * 1000 + 9 * 100 = 1900.
    return *whole * scale + tenths * (scale / 10);
}

}  // namespace autoplay
