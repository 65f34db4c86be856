/*
 * Writes a store entry as a line of script text and parses such a line back into a key and a typed
 * value. StoreLine picks the type word from the value and quotes through AppendQuoted;
 * ReadStoreLine walks the line with a Cursor, whose Quoted undoes the same escapes. The two sides
 * must change together, or a written line no longer reads back as the same entry. Parsing reports
 * problems as a returned text, empty on success.
 */
#include "app/StoreLines.h"

#include <charconv>
#include <cstdint>

#include "app/Numbers.h"

namespace app {

namespace {

constexpr std::string_view kUsage = "expected 'store int|float|text \"KEY\" VALUE'";
constexpr char kHex[] = "0123456789abcdef";

// The carriage return counts as blank, so a line ending in CR LF that was split at the LF still
// parses.
bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

void AppendQuoted(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        // Unsigned, because a char above 0x7f may be negative, which would spoil the range test
        // and the index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte > 0x7e) {
                    // Each byte is escaped by itself: a UTF-8 é, bytes c3 a9, becomes \xc3\xa9.
                    out += "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string InQuotes(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

// Walks a line from its start: words, quoted texts, and what may follow the value.
class Cursor {
  public:
    // The cursor and the views it returns point into the caller's text, which has to outlive them.
    explicit Cursor(std::string_view line) : line_(line) {}

    void SkipBlanks() {
        while (at_ < line_.size() && Blank(line_[at_]))
            ++at_;
    }

    // Only a blank ends a word, and an empty result means the line is used up. A '#' does not end
    // it, so "3#note" is one word and is refused as a number; a comment there needs a blank before
    // it.
    std::string_view Word() {
        SkipBlanks();
        const std::size_t start = at_;
        while (at_ < line_.size() && !Blank(line_[at_]))
            ++at_;
        return line_.substr(start, at_ - start);
    }

    // Nothing but blanks and a comment left.
    bool AtEnd() {
        SkipBlanks();
        return at_ == line_.size() || line_[at_] == '#';
    }

    std::string_view Rest() const { return line_.substr(at_); }

    // A text in double quotes, its escapes undone; empty on success, else what is wrong.
    std::string Quoted(std::string_view what, std::string& out) {
        SkipBlanks();
        if (at_ == line_.size() || line_[at_] != '"')
            return "the " + std::string(what) + " must be in double quotes; " + std::string(kUsage);
        ++at_;
        while (at_ < line_.size() && line_[at_] != '"') {
            const char c = line_[at_++];
            if (c != '\\') {
                // Characters are appended to out, never replacing it, so the caller has to pass in
                // an empty string.
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported below as a missing
            // closing quote.
            if (at_ == line_.size()) break;
            const char e = line_[at_++];
            switch (e) {
                case '"':
                case '\\':
                    out += e;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'x': {
                    // Both digits are checked against the line's end before they are read. Exactly
                    // two are taken: \x41 gives 4 * 16 + 1 = 65, an 'A', and a further digit is
                    // plain text.
                    const int high = at_ < line_.size() ? HexDigit(line_[at_]) : -1;
                    const int low = at_ + 1 < line_.size() ? HexDigit(line_[at_ + 1]) : -1;
                    if (high < 0 || low < 0)
                        return "\\x in the " + std::string(what) + " needs two hex digits";
                    out += static_cast<char>(high * 16 + low);
                    at_ += 2;
                    break;
                }
                default:
                    return "unknown escape \\" + std::string(1, e) + " in the " +
                           std::string(what) + " (\\\" \\\\ \\n \\r \\t \\xNN)";
            }
        }
        if (at_ == line_.size()) return "the " + std::string(what) + " has no closing quote";
        // Steps over the closing quote, so that the next read starts behind it.
        ++at_;
        return "";
    }

  private:
    std::string_view line_;
    std::size_t at_ = 0;
};

}  // namespace

std::string StoreLine(std::string_view key, const platform::StoreValue& value) {
    std::string line = "store ";
    if (const auto* i = std::get_if<int32_t>(&value)) {
        line += "int ";
        AppendQuoted(key, line);
        line += ' ' + std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        line += "float ";
        AppendQuoted(key, line);
        char text[32];
        // Without a format or precision, to_chars writes the shortest digits that read back as the
        // same float. 3.0f comes out as "3", and only the word float tells it from an int.
        auto [end, ec] = std::to_chars(text, text + sizeof text, *f);
        line += ' ';
        line.append(text, end);
    } else {
        line += "text ";
        AppendQuoted(key, line);
        line += ' ';
        AppendQuoted(std::get<std::string>(value), line);
    }
    return line;
}

bool IsStoreLine(std::string_view line) {
    // Compares the whole first word, so "stored" does not count, while blanks before "store" are
    // allowed.
    return Cursor(line).Word() == "store";
}

std::string ReadStoreLine(std::string_view line, std::string& key, platform::StoreValue& value) {
    Cursor cursor(line);
    // Skips the first word without checking it; IsStoreLine is the test for that. On an error key
    // and value may already have been changed, so they count only when the returned text is empty.
    cursor.Word();
    const std::string_view type = cursor.Word();
    if (type.empty()) return std::string(kUsage);
    if (type != "int" && type != "float" && type != "text")
        return "unknown type " + InQuotes(type) + "; one of int, float, text";
    key.clear();
    if (std::string bad = cursor.Quoted("key", key); !bad.empty()) return bad;
    if (type == "text") {
        std::string text;
        if (std::string bad = cursor.Quoted("text", text); !bad.empty()) return bad;
        value = std::move(text);
    } else {
        const std::string_view number = cursor.Word();
        if (number.empty()) return "the value is missing; " + std::string(kUsage);
        if (type == "int") {
            const auto i = ParseNumber<int32_t>(number);
            if (!i)
                return InQuotes(number) + " is not a whole number from -2147483648 to 2147483647";
            value = *i;
        } else {
            // Not ParseNumber: a value the save held is taken back as it was, infinite or not.
            float f = 0.0f;
            const char* end = number.data() + number.size();
            auto [ptr, ec] = std::from_chars(number.data(), end, f);
            // The error code catches a word that is no number or lies outside float's range, such
            // as 1e50; the pointer catches leftovers, as in "1.5x".
            if (ec != std::errc() || ptr != end) return InQuotes(number) + " is not a number";
            value = f;
        }
    }
    // AtEnd also skips the blanks, so for "3 4" the message quotes just the 4.
    if (!cursor.AtEnd()) return InQuotes(cursor.Rest()) + " after the value";
    return "";
}

}  // namespace app
