#include "autoplay/RunPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace autoplay {

namespace {

// The detector in front of the player meets an enemy about this far ahead.
constexpr float kNoticeDistance = 9.0f;
// The finish switch comes about this far before the finish line.
constexpr float kFinishSwitch = 8.5f;
// Pixels of finger motion per world unit of aim error, and the most per frame.
constexpr float kAimGain = 40.0f;
constexpr float kAimStep = 14.0f;
// The finish swerves this far past the block's centre on either side, so the blade passes
// both of its side triggers.
constexpr float kSwerve = 1.7f;
constexpr int64_t kGiveUpFrames = 30 * 30;
// Scaled seconds a hit keeps an enemy's parts from taking the next one.
constexpr float kPartsRest = 0.5f;

float Clamp(float value, float limit) {
    return std::clamp(value, -limit, limit);
}

}  // namespace

RunPlayer::RunPlayer(Table& table) : StagePlayer(table), finger_(table.width, table.height) {}

void RunPlayer::Read(const platform::Json& line) {
    const std::string& kind = line.at("kind").get_ref<const std::string&>();
    if (kind == "kill") {
        const std::string& enemy = line.at("enemy").get_ref<const std::string&>();
        for (Enemy& e : enemies_) {
            if (e.name == enemy) e.dead = true;
        }
    } else if (kind == "block") {
        const platform::Json& p = line.at("position");
        const Point at{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        const bool broken = line.at("broken").get<bool>();
        auto it = std::find_if(blocks_.begin(), blocks_.end(),
                               [&](const Block& b) { return b.at.x == at.x && b.at.z == at.z; });
        if (it == blocks_.end()) {
            blocks_.push_back({at, broken});
        } else {
            it->broken = broken;
        }
    } else if (kind == "timescale") {
        timeScale_ = line.at("scale").get<float>();
    } else if (kind == "hit") {
        sinceHit_ = 0.0f;
    } else if (kind == "credit") {
        lastCredit_ = std::llround(line.at("t").get<double>() * 30.0);
    } else if (kind == "event") {
        const std::string& name = line.at("name").get_ref<const std::string&>();
        if (name == "level_completed" || name == "level_failed") {
            phase_ = Phase::Ended;
            won_ = name == "level_completed";
        }
    }
}

void RunPlayer::Act(int64_t now, const Seen& seen, Script& script) {
    sinceHit_ += timeScale_ / 30.0f;
    switch (phase_) {
        case Phase::Begin:
            phase_ = Phase::Start;
            script.Look(now + 9, "HomePanel");
            return;
        case Phase::Start:
            FirstTap(now + 1, seen, true, script);
            phase_ = Phase::Survey;
            // Everything once: the enemies on the track and the finish line.
            script.Look(now + 2, "");
            return;
        case Phase::Survey:
            Survey(now, seen, script);
            return;
        case Phase::Walk:
            Walk(now, seen, script);
            return;
        case Phase::Fight:
            Fight(now, seen, script);
            return;
        case Phase::Finish:
            Finish(now, seen, script);
            return;
        case Phase::Ended:
            End(now, seen, script);
            return;
    }
}

void RunPlayer::Survey(int64_t now, const Seen& seen, Script& script) {
    for (const SeenObject& object : seen) {
        if (object.path.find('/') == std::string::npos && object.path.rfind("Enemy", 0) == 0)
            enemies_.push_back({object.path, object.position});
        if (object.path == "FinishLine") finishZ_ = object.position.z;
        if (object.Under("Player") && object.path.find("/SwordHolder/Sword") != std::string::npos &&
            object.Name().rfind("Sword", 0) == 0 && object.Name().size() == 6) {
            table_.log.Model(object.Name()[5] - '0');
        }
    }
    phase_ = Phase::Walk;
    script.Look(now + 1, "Player");
}

RunPlayer::Enemy* RunPlayer::Fought() {
    for (Enemy& e : enemies_) {
        if (e.name == fought_) return &e;
    }
    return nullptr;
}

std::string RunPlayer::FightLook() const {
    return "SwordHolder|" + fought_;
}

void RunPlayer::Walk(int64_t now, const Seen& seen, Script& script) {
    const SeenObject* player = Find(seen, "Player");
    if (!player) {
        script.Look(now + 3, "Player");
        return;
    }
    const float z = player->position.z;
    for (const Enemy& e : enemies_) {
        if (e.dead || e.at.z < z - 2.0f || e.at.z - z > kNoticeDistance) continue;
        fought_ = e.name;
        fightFrom_ = now;
        phase_ = Phase::Fight;
        nextSlash_ = now + static_cast<int64_t>(table_.profile.reaction * 30.0f);
        script.Look(now + 1, FightLook());
        return;
    }
    if (z > finishZ_ - kFinishSwitch) {
        phase_ = Phase::Finish;
        table_.log.FinishReached(now / 30.0);
        script.Look(now + 1, "Player|Blade");
        return;
    }
    script.Look(now + 3, "Player");
}

void RunPlayer::Fight(int64_t now, const Seen& seen, Script& script) {
    Enemy* enemy = Fought();
    if (!enemy || enemy->dead || now - fightFrom_ > kGiveUpFrames) {
        if (enemy) enemy->dead = true;
        finger_.Up(script, now + 1);
        phase_ = Phase::Walk;
        script.Look(now + 1, "Player");
        return;
    }
    if (table_.profile.aimed) {
        Aim(now, seen, script);
    } else {
        Slash(now, script);
    }
}

// The blade steered onto the weakest part, the outermost first, from outside
// the figure: it waits beside the part while the parts rest after a hit, cuts in when they take
// hits again and turns back out, so that the part it cuts is the part it aimed at and not the one
// next to it (the blade is as thick as two legs are wide).
void RunPlayer::Aim(int64_t now, const Seen& seen, Script& script) {
    const SeenObject* tip = Find(seen, "Trail");
    const SeenObject* hilt = Find(seen, "Hilt");
    const SeenObject* body = Find(seen, fought_);
    const SeenObject* part = nullptr;
    Point aim;
    float outside = 0.0f;
    for (const SeenObject& object : seen) {
        if (!body || !object.hp || *object.hp <= 0.0f || !object.Under(fought_)) continue;
        Point at = object.position;
        for (const SeenObject& child : seen) {
            if (child.path == object.path + "/Blood") at = child.position;
        }
        const float out = std::abs(at.x - body->position.x);
        if (!part || *object.hp < *part->hp || (*object.hp == *part->hp && out > outside)) {
            part = &object;
            aim = at;
            outside = out;
        }
    }
    if (!tip || !hilt || !part) {
        script.Look(now + 1, FightLook());
        return;
    }
    // Where the blade meets the part's depth: along the line from the hilt through the tip (the
    // trail rides at 0.85 of the blade's length; its edge reaches 0.95).
    Point blade = tip->position;
    const Point from = hilt->position;
    if (const float depth = tip->position.z - from.z; depth > 0.1f) {
        const float s = std::min((aim.z - from.z) / depth, 0.95f / 0.85f);
        blade = {from.x + s * (tip->position.x - from.x), from.y + s * (tip->position.y - from.y),
                 aim.z};
    }
    // Beside an arm, away from the body; above the head or the torso.
    const bool beside = outside > 0.3f;
    const float away = beside ? (aim.x > body->position.x ? 1.0f : -1.0f) : 0.0f;
    const bool resting = sinceHit_ < kPartsRest;
    const float depth = side_ > 0 ? 1.1f : -0.4f;  // out beside it, or in through it
    const float goalX = beside ? aim.x + away * (resting ? 1.1f : depth) : aim.x;
    const float goalY = beside ? aim.y : aim.y + (resting ? 1.1f : depth);
    const float ex = goalX - blade.x;
    const float ey = goalY - blade.y;
    if (!resting && std::abs(beside ? ex : ey) < 0.3f) side_ = -side_;
    finger_.MoveBy(script, now + 1, Clamp(ex * kAimGain, kAimStep), Clamp(ey * kAimGain, kAimStep));
    script.Look(now + 1, FightLook());
}

// A slash across the screen in a direction of the dice's choosing, through wherever the blade is.
void RunPlayer::Slash(int64_t now, Script& script) {
    if (now >= nextSlash_) {
        const float angle = table_.Roll(0.0f, 6.2831853f);
        const float cx = static_cast<float>(table_.width) * 0.5f;
        const float cy = static_cast<float>(table_.height) * 0.5f;
        const float r = static_cast<float>(table_.width) * 0.3f;
        char swipe[128];
        std::snprintf(swipe, sizeof swipe, "swipe %.0f %.0f %.0f %.0f 0.5",
                      static_cast<double>(cx + r * std::cos(angle)),
                      static_cast<double>(cy + r * std::sin(angle)),
                      static_cast<double>(cx - r * std::cos(angle)),
                      static_cast<double>(cy - r * std::sin(angle)));
        script.At(now + 1, swipe);
        nextSlash_ =
            now + static_cast<int64_t>(table_.profile.slashEvery * 30.0f) + table_.Roll(10) - 5;
    }
    script.Look(std::min(nextSlash_, now + 6), FightLook());
}

// Side to side across the nearest unbroken block ahead: each pass of the blade through a side
// trigger from outside is a cut.
void RunPlayer::Finish(int64_t now, const Seen& seen, Script& script) {
    const SeenObject* player = Find(seen, "Player");
    const SeenObject* blade = Find(seen, "Blade");
    if (!player || !blade) {
        script.Look(now + 1, "Player|Blade");
        return;
    }
    const Block* ahead = nullptr;
    for (const Block& b : blocks_) {
        if (b.broken || b.at.z < player->position.z - 1.0f) continue;
        if (!ahead || b.at.z < ahead->at.z) ahead = &b;
    }
    const float unitPixels = static_cast<float>(table_.width) / 9.0f;
    const float goal = ahead ? ahead->at.x + kSwerve * static_cast<float>(side_) : 0.0f;
    const float error = goal - blade->position.x;
    if (ahead && std::abs(error) < 0.3f) side_ = -side_;
    const float most =
        2.0f * kSwerve * unitPixels / static_cast<float>(table_.profile.swerveFrames);
    finger_.MoveBy(script, now + 1, Clamp(error * unitPixels, most), 0.0f);
    script.Look(now + 1, "Player|Blade");
}

void RunPlayer::End(int64_t now, const Seen& seen, Script& script) {
    finger_.Up(script, now + 1);
    const char* button = won_ ? "NextLevelButton" : "RestartButton";
    const SeenObject* shown = Find(seen, button);
    // The coins still flying (the enemies', the blocks') land first: a scene change loses them.
    if (shown && shown->interactable.value_or(false) && now - lastCredit_ > 15) {
        script.At(now + 1, std::string("press ") + button);
        script.Look(now + 20, button);
        return;
    }
    script.Look(now + 6, button);
}

}  // namespace autoplay
