/*
 * Turns the game's printed lines into the script of the next moves. Answer feeds each complete
 * line to ReadLine, which updates the log, the clock, the last objects seen and the current
 * scene's player; then it either ends the play, runs a check or lets that player act. Players are
 * replaced with each scene, while table_ and log_ last for the whole play and carry what one scene
 * must tell the next.
 */
#include "autoplay/Bot.h"

#include <cmath>

#include "autoplay/ArmoryPlayer.h"
#include "autoplay/ForgePlayer.h"
#include "autoplay/RunPlayer.h"

namespace autoplay {

namespace {

constexpr int kArmoryBuild = 7;

}  // namespace

// options_ must stay declared before log_ and table_: the parameter has been moved from, so both
// are built from the member.
Bot::Bot(Options options)
    : options_(std::move(options)), log_(options_.profile.name), table_{options_.profile,
                                                                        log_,
                                                                        options_.seed,
                                                                        options_.screenWidth,
                                                                        options_.screenHeight,
                                                                        options_.check,
                                                                        &faults_} {}

Bot::~Bot() = default;

std::string Bot::Answer(std::string_view output) {
    // Output may stop in the middle of a line; the unfinished tail stays in partial_ until a later
    // call brings its newline.
    partial_.append(output);
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1)
        ReadLine(platform::Json::parse(partial_.begin() + static_cast<std::ptrdiff_t>(start),
                                       partial_.begin() + static_cast<std::ptrdiff_t>(end)));
    partial_.erase(0, start);
    if (quit_) return "";

    Script script;
    if (!started_) {
        started_ = true;
        script.Look(1, "dump");
        return script.Take();
    }
    const bool levelsDone = static_cast<int>(log_.Rows().size()) >= options_.levels;
    // At 30 frames a second the limit of 600 s is passed after 18000 frames in one scene. This
    // fault is recorded with or without `check`.
    if (levelsDone || (now_ - sceneSince_) / 30.0 > kMostLevelSeconds) {
        if (!levelsDone)
            faults_.push_back("the scene opened at " + Script::TimeOf(sceneSince_) +
                              " s neither completed nor failed in " +
                              std::to_string(static_cast<int>(kMostLevelSeconds)) + " s");
        quit_ = true;
        script.At(now_ + 1, "quit");
        return script.Take();
    }
    // Compare comes first, since it needs the look that the last Probe step asked for. While Probe
    // is asking for looks the player does not act.
    if (compare_) Compare();
    if (!Probe(script) && player_) player_->Act(now_, seen_, script);
    // The game waits for an answer only after a look, so one is added when neither a probe nor a
    // player asked for it.
    if (!script.Looked()) script.Look(now_ + 1, "dump");
    return script.Take();
}

void Bot::ReadLine(const platform::Json& line) {
    log_.Read(line);
    // Asked after each line, so the fault is added only while the list is empty; otherwise one
    // break would be reported again and again.
    if (const std::optional<std::string>& broken = log_.Broken();
        options_.check && broken && faults_.empty())
        faults_.push_back("coins: " + *broken);
    const std::string& kind = line.at("kind").get_ref<const std::string&>();
    if (kind == "objects" || kind == "store") {
        // Seconds to frames, rounded because the printed time may fall just short: 1.2333 s gives
        // 36.999, which is frame 37.
        now_ = std::llround(line.at("t").get<double>() * 30.0);
        if (kind == "objects") {
            seen_ = ReadObjects(line);
        } else {
            store_ = line.at("values");
            // The new store values replace the old ones, so only credits read after this line are
            // to be added to them.
            creditedSinceStore_ = 0;
        }
        return;
    }
    if (kind == "credit" && line.at("currency") == "Coins")
        creditedSinceStore_ += line.at("amount").get<long long>();
    if (kind == "scene") {
        OpenScene(line.at("build").get<int>());
        return;
    }
    if (kind == "event" && line.at("name") == "level_started")
        table_.level = line.at("level").get<int>();
    // The counter and the store change in the same frame: at a level's end they must agree too.
    if (kind == "event" && options_.check &&
        (line.at("name") == "level_completed" || line.at("name") == "level_failed"))
        probe_ = 2;
    if (player_) player_->Read(line);
}

// Builds below 7 alternate: odd ones are runs, even ones forges. 7 is the armory and anything
// above it an arena. The time comes from the last objects or store line, as a scene line does not
// move now_.
void Bot::OpenScene(int build) {
    sceneSince_ = now_;
    if (build == kArmoryBuild) {
        player_ = std::make_unique<ArmoryPlayer>(table_);
    } else if (build > kArmoryBuild) {
        player_ = std::make_unique<ArenaPlayer>(table_);
    } else if (build % 2 == 1) {
        player_ = std::make_unique<RunPlayer>(table_);
    } else {
        player_ = std::make_unique<ForgePlayer>(table_);
    }
    probe_ = options_.check && build < kArmoryBuild ? 2 : 0;
}

// Counts down over two answers: a full dump first, then a look at the two labels one frame later,
// with compare_ set for the answer after that.
bool Bot::Probe(Script& script) {
    if (probe_ == 2) {
        --probe_;
        script.Look(now_ + 1, "dump");
        return true;
    }
    if (probe_ == 1) {
        --probe_;
        compare_ = true;
        script.Look(now_ + 1, "CoinCounter|LevelText");
        return true;
    }
    return false;
}

void Bot::Compare() {
    compare_ = false;
    const auto saved = [&](const char* key) -> std::string {
        auto it = store_.find(key);
        // A key that was not saved gives "", which counts as 0 coins and as level 1 below.
        if (it == store_.end()) return "";
        const platform::Json& value = it->at("value");
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    const auto shown = [&](const char* name) -> std::string {
        const SeenObject* label = Find(seen_, name);
        return label && label->text ? *label->text : "";
    };
    // The counter is looked at a frame after the store: a coin that landed between counts too.
    const std::string coins =
        std::to_string(Number(saved("Currency_Coins")).value_or(0) + creditedSinceStore_);
    // The counter shortens large numbers ("1.2K"): only a plain one is compared.
    const std::string counter = shown("CoinCounter");
    if (Number(counter) && coins != counter)
        faults_.push_back("at " + Script::TimeOf(now_) + " s the store holds " + coins +
                          " coins and the counter shows " + counter);
    const std::string level = saved("fakeLevel");
    if ((level.empty() ? "1" : level) != shown("LevelText"))
        faults_.push_back("at " + Script::TimeOf(now_) + " s the store holds level " + level +
                          " and the game shows level " + shown("LevelText"));
}

}  // namespace autoplay
