/*
 * Reads autoplay's options, then lets a bot and sim talk through two in-memory stream buffers,
 * with no pipe or file between them. Sim's output piles up in one buffer; when sim asks for more
 * input, the other hands that output to the bot and serves its answer as the next script text. An
 * empty answer ends the input. After sim returns, the bot's level rows become the report and the
 * summary, and its faults decide the exit code together with sim's.
 */
#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <streambuf>

#include "app/Numbers.h"
#include "app/Options.h"
#include "app/Sim.h"
#include "autoplay/Bot.h"

namespace app {

namespace {

constexpr int kBadUse = 2;
constexpr int kMostLevels = 100000;

// What sim prints, kept for the bot: the bot reads it all at its next answer.
class Printed : public std::streambuf {
  public:
    std::string Take() { return std::exchange(text_, {}); }

  protected:
    // No put area is ever set, so single characters arrive here and text_ is current without a
    // flush. An eof argument stores nothing, and not_eof turns it into a value that still reads as
    // success.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            text_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }

  private:
    std::string text_;
};

// The script sim reads: whenever sim wants its next line, the bot answers what it has printed.
class Answers : public std::streambuf {
  public:
    Answers(autoplay::Bot& bot, Printed& printed, std::ostream* trace)
        : bot_(bot), printed_(printed), trace_(trace) {}

  protected:
    // Runs when the get area is used up, so text_, which that area points into, can be replaced.
    // Taking the output empties the buffer, so the bot gets each piece once.
    int_type underflow() override {
        const std::string output = printed_.Take();
        text_ = bot_.Answer(output);
        // Traced before the end is tested, so output that gets an empty answer is in the trace
        // too.
        if (trace_) *trace_ << output << text_;
        if (text_.empty()) return traits_type::eof();
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        // to_int_type keeps a byte such as 0xFF from being taken for eof.
        return traits_type::to_int_type(text_[0]);
    }

  private:
    autoplay::Bot& bot_;
    Printed& printed_;
    std::ostream* trace_;
    std::string text_;
};

struct AutoplayOptions {
    autoplay::Bot::Options bot;
    std::optional<std::string> save;
    std::optional<std::string> report;
    std::optional<std::string> trace;
};

std::string ReadAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& o,
                                bool& help) {
    // Names and values have to alternate in this list: "--check --seed 5" goes in as "--check yes
    // --seed 5".
    std::vector<std::string> pairs;
    for (const std::string& arg : args) {
        pairs.push_back(arg);
        // --check takes no value; read as a pair it has one.
        if (arg == "--check") pairs.push_back("yes");
    }
    const OptionList list = ReadOptions(pairs, kAutoplayOptionNames);
    help = list.help;
    if (!list.error.empty() || help) return list.error;
    // Set before the loop, so that a --profile given replaces it.
    o.bot.profile = *autoplay::ProfileNamed("skilled");
    for (const Option& option : list.options) {
        const std::string& value = option.value;
        if (option.name == "--levels") {
            const auto levels = ParseNumber<int>(value);
            if (!levels || *levels < 1 || *levels > kMostLevels)
                return "--levels: '" + value + "' is not a whole number from 1 to 100000";
            o.bot.levels = *levels;
        } else if (option.name == "--seed") {
            const auto seed = ParseNumber<uint64_t>(value);
            if (!seed) return "--seed: '" + value + "' is not a whole number from 0 to 2^64-1";
            o.bot.seed = *seed;
        } else if (option.name == "--save") {
            if (value.empty()) return "--save: the file name is empty";
            o.save = value;
        } else if (option.name == "--trace") {
            if (value.empty()) return "--trace: the file name is empty";
            o.trace = value;
        } else if (option.name == "--report") {
            if (value.empty()) return "--report: the folder name is empty";
            o.report = value;
        } else if (option.name == "--profile") {
            const auto profile = autoplay::ProfileNamed(value);
            if (!profile) {
                std::string names;
                for (const std::string& name : autoplay::ProfileNames())
                    names += (names.empty() ? "" : ", ") + name;
                return "--profile: no profile is named '" + value + "'; one of " + names;
            }
            o.bot.profile = *profile;
        } else {
            // The one name left in kAutoplayOptionNames is --check, whose value is the filler
            // added above. A new option needs a branch of its own, or it would land here and turn
            // the checks on.
            o.bot.check = true;
        }
    }
    return "";
}

bool WriteReport(const std::string& folder, const std::vector<autoplay::LevelRow>& rows,
                 std::ostream& err) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path csv = std::filesystem::path(folder) / "levels.csv";
    const std::filesystem::path json = std::filesystem::path(folder) / "levels.json";
    // Each temporary stream is closed at the end of its statement, so the JSON is written out
    // before it is opened below.
    std::ofstream(csv) << autoplay::LevelsCsv(rows);
    std::ofstream(json) << autoplay::LevelsJson(rows).dump(1) << "\n";
    std::ifstream check(json);
    if (ec || !check) {
        err << "forgeslice autoplay: the report cannot be written to " << folder
            << (ec ? ": " + ec.message() : "") << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunAutoplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    AutoplayOptions options;
    bool help = false;
    if (const std::string error = ReadAutoplayOptions(args, options, help); !error.empty()) {
        err << "forgeslice autoplay: " << error << "\n" << kAutoplayUsage << "\n";
        return kBadUse;
    }
    if (help) {
        out << kAutoplayUsage << "\n";
        return 0;
    }
    const auto started = std::chrono::steady_clock::now();
    autoplay::Bot bot(options.bot);
    Printed printed;
    std::ofstream trace;
    if (options.trace) {
        trace.open(*options.trace);
        if (!trace) {
            err << "forgeslice autoplay: --trace: " << *options.trace << " cannot be written\n";
            return kBadUse;
        }
    }
    // Answers keeps references to bot and printed and a pointer to trace, so all three are
    // declared before it and outlive it.
    Answers answers(bot, printed, options.trace ? &trace : nullptr);
    std::ostream simOut(&printed);
    std::istream simIn(&answers);
    // The seed goes to sim as well as to the bot, so one --seed sets both.
    std::vector<std::string> simArgs{"--input", "-",      "--seconds",
                                     "86400",   "--seed", std::to_string(options.bot.seed)};
    if (options.save) {
        simArgs.push_back("--save");
        simArgs.push_back(*options.save);
    }
    const int code = RunSim(simArgs, simIn, simOut, err);
    if (code == kBadUse) return kBadUse;

    const std::vector<autoplay::LevelRow>& rows = bot.Rows();
    // Written even when sim returned another nonzero code, so the levels played before a failure
    // are kept. A failed report ends the run before the summary and the faults are printed.
    if (options.report && !WriteReport(*options.report, rows, err)) return 1;
    int won = 0;
    int highest = 0;
    for (const autoplay::LevelRow& row : rows) {
        won += row.won;
        highest = std::max(highest, row.level);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char summary[256];
    // Every row not won counts as failed: 12 rows with 9 won print 3 failed. back() needs a row,
    // so the coins are 0 when no level was played.
    std::snprintf(summary, sizeof summary,
                  "%s: %zu levels played, %d won, %zu failed, up to level %d, %lld coins; %.2f s\n",
                  options.bot.profile.name.c_str(), rows.size(), won, rows.size() - won, highest,
                  rows.empty() ? 0LL : rows.back().coinsAfter, wall);
    out << summary;
    for (const std::string& fault : bot.Faults())
        err << "forgeslice autoplay: " << fault << "\n";
    // One fault gives 1 even when sim returned 0, and any nonzero code of sim that gets here
    // becomes 1.
    return bot.Faults().empty() && code == 0 ? 0 : 1;
}

}  // namespace app
