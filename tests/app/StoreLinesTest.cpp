/*
 * Checks the text form of saved values: StoreLine writes a key and a typed value as one line,
 * IsStoreLine recognises such a line, and ReadStoreLine parses it back into a key and a value.
 * ReadStoreLine returns an empty string on success and a message otherwise. The tests cover the
 * round trip, the looser spacing and comments that are accepted on reading, and the wording for
 * malformed lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "app/StoreLines.h"

using namespace app;
using platform::StoreValue;

namespace {

// Compares the held type first, then the value. Floats are compared by their bytes because ==
// calls -0.0 and 0.0 equal, which would hide a lost sign; the other types can use == as it is.
bool SameBits(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

// Every value a save can hold comes back from its line exactly, and the line is one line of
// printable ASCII whatever the text holds.
TEST(StoreLinesTest, EveryValueComesBackExactly) {
    struct Case {
        std::string key;
        StoreValue value;
    };
    // The texts with explicit lengths keep their zero bytes: 3 covers both letters and the zero
    // between them, and 10 covers the nine written bytes plus the terminator of the literal. Built
    // without a length, they would stop at the first zero.
    const Case cases[] = {
        {"Currency_Coins", std::string("90")},
        {"lastPlayedLevel", int32_t{3}},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"volume", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negative zero", -0.0f},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"", std::string()},
        {"a \"quoted\" key\twith\\tabs", std::string("two words")},
        {"board", std::string("[{\"g\":2,\"at\":[1,0]}, # not a comment]")},
        {"lines", std::string("first\nsecond\r\nthird\n")},
        {"bytes", std::string("caf\xc3\xa9 \x01\x7f\xff", 10)},
        {"nul", std::string("a\0b", 3)},
        {"escapes as text", std::string("\\n \\x41 \\\"")},
    };
    for (const Case& c : cases) {
        const std::string line = StoreLine(c.key, c.value);
        // A byte above 0x7e fails here whether char is signed or not: it is either negative, and
        // so below 0x20, or too large.
        for (const char ch : line)
            ASSERT_TRUE(ch >= 0x20 && ch <= 0x7e) << "byte " << int(ch) << " in " << line;
        EXPECT_TRUE(IsStoreLine(line)) << line;
        // Starting from a filled key shows that reading replaces it, which matters most for the
        // case whose key is empty.
        std::string key = "left over";
        StoreValue value;
        ASSERT_EQ(ReadStoreLine(line, key, value), "") << line;
        EXPECT_EQ(key, c.key) << line;
        EXPECT_TRUE(SameBits(value, c.value)) << line;
    }
    EXPECT_EQ(StoreLine("Currency_Coins", std::string("9 \"0\"\n")),
              "store text \"Currency_Coins\" \"9 \\\"0\\\"\\n\"");
    EXPECT_EQ(StoreLine("volume", 0.1f), "store float \"volume\" 0.1");
}

TEST(StoreLinesTest, ACommentAndBlanksMayFollowTheValue) {
    std::string key;
    StoreValue value;
    // Leading blanks, a tab between words, repeated spaces and the carriage return of a Windows
    // line ending are all accepted.
    EXPECT_EQ(ReadStoreLine("  store\tint \"level\"   4  # the fourth\r", key, value), "");
    EXPECT_EQ(key, "level");
    EXPECT_TRUE(SameBits(value, int32_t{4}));
    // A # inside the quotes belongs to the text, while one directly after the closing quote starts
    // a comment, even with no blank between them.
    EXPECT_EQ(ReadStoreLine("store text \"note\" \"a # b\"#c", key, value), "");
    EXPECT_TRUE(SameBits(value, std::string("a # b")));
    // The word store must come first and stand alone, so a commented line, a line with a leading
    // number and a longer word are refused.
    EXPECT_FALSE(IsStoreLine("# store int \"level\" 4"));
    EXPECT_FALSE(IsStoreLine("1 store"));
    EXPECT_FALSE(IsStoreLine("stored"));
}

TEST(StoreLinesTest, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;  // a part of the message
    };
    // The whole number case is one above the int32 maximum of 2147483647, so it checks the range
    // and not just the digits. The escape cases cover the key as well as the text, and the message
    // names which of the two is wrong.
    const Case cases[] = {
        {"store", "expected 'store int|float|text \"KEY\" VALUE'"},
        {"store bool \"k\" 1", "unknown type 'bool'; one of int, float, text"},
        {"store int k 1", "the key must be in double quotes"},
        {"store int \"k 1", "the key has no closing quote"},
        {"store int \"k\"", "the value is missing"},
        {"store int \"k\" 2147483648", "'2147483648' is not a whole number from -2147483648"},
        {"store int \"k\" 1.5", "'1.5' is not a whole number"},
        {"store int \"k\" 1 2", "'2' after the value"},
        {"store float \"k\" 0,5", "'0,5' is not a number"},
        {"store float \"k\" 1e99", "'1e99' is not a number"},
        {"store text \"k\" 90", "the text must be in double quotes"},
        {"store text \"k\" \"90", "the text has no closing quote"},
        {"store text \"k\" \"a\\q\"", "unknown escape \\q in the text"},
        {"store text \"k\\x4\" \"\"", "\\x in the key needs two hex digits"},
        {"store text \"k\" \"a\" \"b\"", "'\"b\"' after the value"},
    };
    for (const Case& c : cases) {
        std::string key;
        StoreValue value;
        const std::string message = ReadStoreLine(c.line, key, value);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.line << " gave: " << message;
    }
}

}  // namespace
