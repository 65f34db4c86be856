/*
 * Turns the text of an input script into timed commands, one line at a time. ParseInputScript
 * drains a ScriptReader, whose Next sends a line to StoreLine or to a LineParser and returns a
 * command, an error, or neither at the end. The parser works on the reader's own width and height,
 * so a screen line changes the bounds for the points after it. previous_ has two uses: it keeps
 * times in order and it closes the part where store lines are accepted. Checks report by text,
 * where an empty string means good.
 */
#include "app/InputScript.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "app/Numbers.h"
#include "app/StoreLines.h"

namespace app {

namespace {

// The messages in Parse and Check spell these limits out as 86400 and 3600, so a change here needs
// one there too.
constexpr double kMaxAt = 24.0 * 3600.0;
constexpr float kMaxDuration = 3600.0f;

enum class Naming { None, Required, Optional };

// One row of the grammar. The usage text is both the lookup key and the wording of the error a
// wrong argument count gets.
struct VerbShape {
    std::string_view usage;  // starts with the verb's name
    Verb verb;
    int numbers;    // plain numbers after the name (or alone)
    Naming naming;  // an object or key name first

    // A usage without a space, such as "dump", makes find return npos, and substr then yields the
    // whole text.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// Check indexes its values by these counts, and ScriptCommand::point holds six floats: a row may
// have at most six numbers, or seven when the last one goes to amount, as for drag-world.
constexpr VerbShape kVerbs[] = {
    {"key NAME", Verb::Key, 0, Naming::Required},
    {"key-down NAME", Verb::KeyDown, 0, Naming::Required},
    {"key-up NAME", Verb::KeyUp, 0, Naming::Required},
    {"down X Y", Verb::Down, 2, Naming::None},
    {"move X Y", Verb::Move, 2, Naming::None},
    {"up X Y", Verb::Up, 2, Naming::None},
    {"tap X Y", Verb::Tap, 2, Naming::None},
    {"down-world X Y Z", Verb::DownWorld, 3, Naming::None},
    {"move-world X Y Z", Verb::MoveWorld, 3, Naming::None},
    {"up-world X Y Z", Verb::UpWorld, 3, Naming::None},
    {"drag-world X1 Y1 Z1 X2 Y2 Z2 SECONDS", Verb::DragWorld, 7, Naming::None},
    {"swipe X1 Y1 X2 Y2 SECONDS", Verb::Swipe, 5, Naming::None},
    {"press NAME", Verb::Press, 0, Naming::Required},
    {"hold NAME SECONDS", Verb::Hold, 1, Naming::Required},
    {"slide NAME VALUE", Verb::Slide, 1, Naming::Required},
    {"dump", Verb::Dump, 0, Naming::None},
    {"objects [NAME]", Verb::Objects, 0, Naming::Optional},
    {"screen W H TOP BOTTOM", Verb::Screen, 4, Naming::None},
    {"app-pause", Verb::AppPause, 0, Naming::None},
    {"app-resume", Verb::AppResume, 0, Naming::None},
    {"quit", Verb::Quit, 0, Naming::None},
};

constexpr int kMaxScreenSide = 16384;

// The tokens are views into the given text, which must outlive them; Parse also measures distances
// between them. Counting '\r' as a blank drops the end of a CRLF line.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
            ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

class LineParser {
  public:
    LineParser(int& screenWidth, int& screenHeight) : width_(screenWidth), height_(screenHeight) {}

    // Empty on success, else what is wrong.
    std::string Parse(std::string_view text, ScriptCommand& command) {
        // The text must hold at least one token, since tokens[0] is read unchecked; Next skips
        // blank lines before calling.
        std::vector<std::string_view> tokens = Split(text);
        const auto at = ParseNumber<double>(tokens[0]);
        if (!at || *at < 0.0 || *at > kMaxAt) {
            return "the time " + Quoted(tokens[0]) + " is not a number of seconds from 0 to 86400";
        }
        command.at = *at;
        if (tokens.size() < 2) return "a verb is missing after the time";
        const VerbShape* shape = nullptr;
        for (const VerbShape& candidate : kVerbs) {
            if (candidate.Name() == tokens[1]) shape = &candidate;
        }
        if (!shape) return "unknown verb " + Quoted(tokens[1]);
        command.verb = shape->verb;
        const auto last = tokens.back();
        // Taken from the source buffer rather than joined from tokens, so inner spacing stays as
        // written while the time and trailing blanks go.
        command.text = std::string(tokens[1].data(), last.data() + last.size() - tokens[1].data());
        const std::string usage = "expected '" + std::string(shape->usage) + "'";
        const std::size_t args = tokens.size() - 2;
        const std::size_t numbers = static_cast<std::size_t>(shape->numbers);
        // "objects" alone has no arguments and counts as unnamed; "objects Foo" has one more than
        // its zero numbers, so it is named.
        const bool named = shape->naming == Naming::Required ||
                           (shape->naming == Naming::Optional && args > numbers);
        // A name may span several tokens, so a named verb has just a minimum: "hold Big Button 2"
        // has 3 arguments and needs 2. Without a name the count must match exactly.
        if (named ? args < numbers + 1 : args != numbers) return usage;
        const bool isKey =
            shape->verb == Verb::Key || shape->verb == Verb::KeyDown || shape->verb == Verb::KeyUp;
        // The minimum above would let a key name of two words through; a key is a single token.
        if (isKey && args != 1) return usage;

        std::vector<float> values;
        // Numbers are counted from the end because the name before them has no fixed length.
        for (std::size_t i = tokens.size() - numbers; i < tokens.size(); ++i) {
            const auto value = ParseNumber<float>(tokens[i]);
            if (!value) return Quoted(tokens[i]) + " is not a number; " + usage;
            values.push_back(*value);
        }
        if (named) {
            // An object's name may hold spaces: it is everything between the verb and the numbers.
            const auto first = tokens[2];
            // For "1 hold Big Button 2" there are 5 tokens and 1 number, so this is tokens[3],
            // "Button", and the name becomes "Big Button".
            const auto end = tokens[tokens.size() - numbers - 1];
            command.name = std::string(first.data(), end.data() + end.size() - first.data());
        }
        return Check(command, values);
    }

  private:
    // Finishes a command whose argument count already matched its row, so the fixed indices exist.
    // Keys return early, having no numbers to store.
    std::string Check(ScriptCommand& command, const std::vector<float>& values) {
        switch (command.verb) {
            case Verb::Key:
            case Verb::KeyDown:
            case Verb::KeyUp: {
                const auto key = platform::KeyCodeFromName(command.name);
                if (!key) return "unknown key " + Quoted(command.name);
                command.key = *key;
                return "";
            }
            case Verb::Down:
            case Verb::Move:
            case Verb::Up:
            case Verb::Tap:
                if (std::string bad = CheckPoint(values[0], values[1]); !bad.empty()) return bad;
                break;
            case Verb::Swipe:
                if (std::string bad = CheckPoint(values[0], values[1]); !bad.empty()) return bad;
                if (std::string bad = CheckPoint(values[2], values[3]); !bad.empty()) return bad;
                // A swipe's last value is a duration too, so it shares the range check below.
                [[fallthrough]];
            case Verb::DragWorld:
            case Verb::Hold:
                if (values.back() < 0.0f || values.back() > kMaxDuration) {
                    return "the duration " + Text(values.back()) + " is not 0 to 3600 seconds";
                }
                break;
            case Verb::Screen:
                // Checked before the bounds are written: a refused size leaves the old ones in
                // force.
                if (std::string bad = CheckScreen(values); !bad.empty()) return bad;
                width_ = static_cast<int>(values[0]);
                height_ = static_cast<int>(values[1]);
                break;
            default:
                break;
        }
        // The last value of these verbs is no coordinate. A swipe's 5 values become 4 in point and
        // 1 in amount; a slide's single value leaves point at zeros.
        const bool timed = command.verb == Verb::DragWorld || command.verb == Verb::Swipe ||
                           command.verb == Verb::Hold || command.verb == Verb::Slide;
        const std::size_t coordinates = timed ? values.size() - 1 : values.size();
        for (std::size_t i = 0; i < coordinates; ++i)
            command.point[i] = values[i];
        if (timed) command.amount = values.back();
        return "";
    }

    // Both edges count as inside: on a screen 720 wide, x = 720 passes.
    std::string CheckPoint(float x, float y) const {
        if (x >= 0.0f && x <= static_cast<float>(width_) && y >= 0.0f &&
            y <= static_cast<float>(height_))
            return "";
        return "the point (" + Text(x) + ", " + Text(y) + ") is outside the screen (0 to " +
               std::to_string(width_) + ", 0 to " + std::to_string(height_) + ")";
    }

    // The sides are checked first, so the insets are compared with a height already known to be
    // valid.
    static std::string CheckScreen(const std::vector<float>& values) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (values[i] != std::floor(values[i]) || values[i] < 1.0f ||
                values[i] > static_cast<float>(kMaxScreenSide))
                return "the size " + Text(values[i]) +
                       " is not a whole number of pixels from 1 to " +
                       std::to_string(kMaxScreenSide);
        }
        for (std::size_t i = 2; i < 4; ++i) {
            if (values[i] != std::floor(values[i]) || values[i] < 0.0f || values[i] > values[1])
                return "the inset " + Text(values[i]) +
                       " is not a whole number of pixels from 0 to the height";
        }
        return "";
    }

    // to_chars without a precision gives the shortest text that reads back as the same float, so
    // 0.1f shows as "0.1" in a message.
    static std::string Text(float value) {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, end);
    }

    // References to the reader's members: a parser lives for one Next call, but the size it sets
    // stays.
    int& width_;
    int& height_;
};

}  // namespace

bool ActsAfterItsFrame(Verb verb) {
    return verb == Verb::Dump || verb == Verb::Objects || verb == Verb::Quit;
}

ScriptReader::ScriptReader(std::istream& in, int screenWidth, int screenHeight,
                           StoreLines storeLines)
    : in_(in), width_(screenWidth), height_(screenHeight), storeLines_(storeLines) {}

// Returns what is wrong, or "" once the pair is stored. previous_ is set by a good command, so a
// failed command line does not end the store section.
std::string ScriptReader::StoreLine(std::string_view text) {
    if (storeLines_ == StoreLines::Refused)
        return "a store line sets the store the game starts with: it is read from a script file "
               "(--input FILE), not from a stream";
    if (previous_)
        return "a store line comes before the first command: it sets the store the "
               "game starts with";
    std::string key;
    platform::StoreValue value;
    if (std::string bad = ReadStoreLine(text, key, value); !bad.empty()) return bad;
    // emplace keeps the value already there, so a repeated key is reported and the first line's
    // value stands.
    if (!store_.emplace(key, std::move(value)).second)
        return "the key " + Quoted(key) + " has a store line above already";
    return "";
}

ScriptReader::Read ScriptReader::Next() {
    LineParser parser(width_, height_);
    std::string line;
    while (std::getline(in_, line)) {
        // Blank and comment lines count too, so the number matches the line in the file.
        ++line_;
        // Read whole: a text may hold a '#'.
        if (IsStoreLine(line)) {
            if (std::string error = StoreLine(line); !error.empty())
                return {std::nullopt, ScriptError{line_, std::move(error)}};
            continue;
        }
        std::string_view text = line;
        if (const auto hash = text.find('#'); hash != std::string_view::npos) {
            text = text.substr(0, hash);
        }
        // Covers empty lines and those holding just a comment, and gives Parse its first token.
        if (Split(text).empty()) continue;
        ScriptCommand command;
        command.line = line_;
        std::string error = parser.Parse(text, command);
        // Equal times are allowed. The comparison is with the last good command, as a bad line
        // leaves previous_ unchanged.
        if (error.empty() && previous_ && command.at < *previous_) {
            error = "the time " + std::string(Split(text)[0]) +
                    " is before the time of the command above it";
        }
        if (!error.empty()) return {std::nullopt, ScriptError{line_, std::move(error)}};
        previous_ = command.at;
        return {std::move(command), std::nullopt};
    }
    // Neither command nor error: this is what ends the loop in ParseInputScript.
    return {};
}

ParsedScript ParseInputScript(std::istream& in, int screenWidth, int screenHeight) {
    ParsedScript script;
    ScriptReader reader(in, screenWidth, screenHeight, ScriptReader::StoreLines::Read);
    for (ScriptReader::Read read = reader.Next(); read.command || read.error;
         read = reader.Next()) {
        if (read.error) {
            script.errors.push_back(std::move(*read.error));
        } else {
            script.commands.push_back(std::move(*read.command));
        }
    }
    // Taken after the loop, because TakeStore moves the values out of the reader.
    script.store = reader.TakeStore();
    return script;
}

}  // namespace app
