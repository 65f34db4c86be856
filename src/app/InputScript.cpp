/*
 * Turns a text script of timed input commands into a list of ScriptCommand values and a list of
 * errors. ParseInputScript strips comments and skips blank lines, then LineParser splits each
 * remaining line, looks its verb up in kVerbs, converts the trailing numbers and checks their
 * ranges. A bad line is recorded with its number and parsing goes on, so one pass reports the
 * faults of the whole script. Times may not go backwards from one accepted command to the next.
 */
#include "app/InputScript.h"

#include <optional>
#include <string_view>

#include "app/Numbers.h"

namespace app {

namespace {

// The limits are also spelled out in the error texts below (86400 and 3600), so change both
// together.
constexpr double kMaxAt = 24.0 * 3600.0;
constexpr float kMaxDuration = 3600.0f;

// One row drives the lookup, the argument count and the error text of a verb.
struct VerbShape {
    std::string_view usage;  // starts with the verb's name
    Verb verb;
    int numbers;  // plain numbers after the name (or alone)
    bool named;   // takes an object or key name first

    // For a usage without a space, such as "dump", find gives npos and substr returns the whole
    // text.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// Check reads values by position, so the number counts here must agree with it: two for screen
// points, and a last number that is the duration or value for drag-world, hold and slide.
constexpr VerbShape kVerbs[] = {
    {"key NAME", Verb::Key, 0, true},
    {"down X Y", Verb::Down, 2, false},
    {"move X Y", Verb::Move, 2, false},
    {"up X Y", Verb::Up, 2, false},
    {"tap X Y", Verb::Tap, 2, false},
    {"down-world X Y Z", Verb::DownWorld, 3, false},
    {"move-world X Y Z", Verb::MoveWorld, 3, false},
    {"up-world X Y Z", Verb::UpWorld, 3, false},
    {"drag-world X1 Y1 Z1 X2 Y2 Z2 SECONDS", Verb::DragWorld, 7, false},
    {"press NAME", Verb::Press, 0, true},
    {"hold NAME SECONDS", Verb::Hold, 1, true},
    {"slide NAME VALUE", Verb::Slide, 1, true},
    {"dump", Verb::Dump, 0, false},
    {"objects", Verb::Objects, 0, false},
    {"quit", Verb::Quit, 0, false},
};

// The tokens are views into the given text, which must outlive them. Treating '\r' as a blank lets
// lines with Windows endings parse.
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
    LineParser(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

    // Empty on success, else what is wrong.
    std::string Parse(std::string_view text, ScriptCommand& command) {
        // The text must hold at least one token, since tokens[0] is read unchecked;
        // ParseInputScript skips blank lines first.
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
        // All tokens point into the same line, so the span from the verb to the last token keeps
        // the inner spacing and leaves out the time.
        command.text = std::string(tokens[1].data(), last.data() + last.size() - tokens[1].data());
        const std::string usage = "expected '" + std::string(shape->usage) + "'";
        const std::size_t args = tokens.size() - 2;
        const std::size_t numbers = static_cast<std::size_t>(shape->numbers);
        // A name may take several tokens, so named verbs need at least one more than their
        // numbers: "hold Big Button 2" has 3 arguments and passes. Other verbs need the exact
        // count.
        if (shape->named ? args < numbers + 1 : args != numbers) return usage;
        // A key name is a single token.
        if (shape->verb == Verb::Key && args != 1) return usage;

        std::vector<float> values;
        // Numbers are taken from the end of the line, because the length of a name is not known
        // beforehand.
        for (std::size_t i = tokens.size() - numbers; i < tokens.size(); ++i) {
            const auto value = ParseNumber<float>(tokens[i]);
            if (!value) return Quoted(tokens[i]) + " is not a number; " + usage;
            values.push_back(*value);
        }
        if (shape->named) {
            // An object's name may hold spaces: it is everything between the verb and the numbers.
            const auto first = tokens[2];
            // For "1.5 hold Big Button 2" there are 5 tokens and 1 number, so the name ends at
            // token 3 and reads "Big Button".
            const auto end = tokens[tokens.size() - numbers - 1];
            command.name = std::string(first.data(), end.data() + end.size() - first.data());
        }
        return Check(command, values);
    }

  private:
    // Tests what depends on the verb and then stores the values in the command. Parse has already
    // made sure of their count.
    std::string Check(ScriptCommand& command, const std::vector<float>& values) {
        switch (command.verb) {
            case Verb::Key: {
                const auto key = platform::KeyCodeFromName(command.name);
                if (!key) return "unknown key " + Quoted(command.name);
                command.key = *key;
                return "";
            }
            case Verb::Down:
            case Verb::Move:
            case Verb::Up:
            case Verb::Tap:
                // Both edges are allowed, so x may equal the width.
                if (values[0] < 0.0f || values[0] > static_cast<float>(width_) ||
                    values[1] < 0.0f || values[1] > static_cast<float>(height_)) {
                    return "the point (" + Text(values[0]) + ", " + Text(values[1]) +
                           ") is outside the screen (0 to " + std::to_string(width_) + ", 0 to " +
                           std::to_string(height_) + ")";
                }
                break;
            case Verb::DragWorld:
            case Verb::Hold:
                if (values.back() < 0.0f || values.back() > kMaxDuration) {
                    return "the duration " + Text(values.back()) + " is not 0 to 3600 seconds";
                }
                break;
            default:
                break;
        }
        // For these verbs the last number goes to amount and the rest to point: drag-world stores
        // six coordinates and a duration, hold and slide no coordinates.
        const bool timed = command.verb == Verb::DragWorld || command.verb == Verb::Hold ||
                           command.verb == Verb::Slide;
        const std::size_t coordinates = timed ? values.size() - 1 : values.size();
        for (std::size_t i = 0; i < coordinates; ++i)
            command.point[i] = values[i];
        if (timed) command.amount = values.back();
        return "";
    }

    static std::string Text(float value) {
        char buffer[32];
        // Writes the shortest text that reads back as the same float, so 540.5 appears in a
        // message as "540.5".
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, end);
    }

    int width_;
    int height_;
};

}  // namespace

ParsedScript ParseInputScript(std::istream& in, int screenWidth, int screenHeight) {
    ParsedScript script;
    LineParser parser(screenWidth, screenHeight);
    std::string line;
    int number = 0;
    std::optional<double> previous;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so reported numbers match the file.
        ++number;
        std::string_view text = line;
        // A '#' starts a comment wherever it stands, even within a name.
        if (const auto hash = text.find('#'); hash != std::string_view::npos) {
            text = text.substr(0, hash);
        }
        if (Split(text).empty()) continue;
        ScriptCommand command;
        command.line = number;
        std::string error = parser.Parse(text, command);
        // Equal times are accepted and keep their order in the script.
        if (error.empty() && previous && command.at < *previous) {
            error = "the time " + std::string(Split(text)[0]) +
                    " is before the time of the command above it";
        }
        if (!error.empty()) {
            script.errors.push_back({number, std::move(error)});
            continue;
        }
        // Reached just by accepted lines, so a rejected one does not move the limit: after 1.0 and
        // a faulty line at 5.0, a command at 2.0 still passes.
        previous = command.at;
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace app
