/*
 * Plays a forge and checks the answers a player gets to an action: sounds, haptic pulses, the
 * pointer hand, the shaking button and the speed badge. A listener on the audio module records the
 * name and real time of what is played, and tests clear that record before an action to count only
 * its own sounds. The later tests compare the names the answers use with the sound list, so that a
 * name without a clip is caught.
 */
#include "shell/Feedback.h"

#include <algorithm>
#include <vector>

#include "content/shell/ShellSounds.h"
#include "forge/Gem.h"
#include "shell/ShellFixture.h"

using platform::KeyCode;
using platform::SceneObject;
using platform::Vector3;

namespace {

// A forge opened and tapped into, with every sound heard at its real time.
class FeedbackTest : public ShellFixture {
  protected:
    void SetUp() override {
        // Subscribed before the launch, so the launch's and first tap's sounds are recorded too;
        // they are cleared at the end of the set-up to start the tests from silence.
        platform::AudioModule::Get().OnPlay += [this](const std::string& name) {
            heard.push_back({name, platform::Time::RealClock()});
        };
        Launch(2);
        FirstTap();
        Seconds(0.5);
        heard.clear();
        sounds.clear();
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const auto& h) { return h.name == name; }));
    }
    // The hand is hidden by shrinking its image to zero rather than by switching it off, so its
    // scale tells whether it shows.
    float HandScale() { return Find("PointerHand")->Find("Image")->LocalScale().x; }

    struct Played {
        std::string name;
        double at;
    };
    std::vector<Played> heard;
};

TEST_F(FeedbackTest, ThePointerHandShowsOnlyWhileTheFingerIsDown) {
    EXPECT_EQ(HandScale(), 0.0f) << "the tap's release put the hand away";
    input->PointerDown(400.0f, 900.0f);
    Seconds(0.3);
    EXPECT_GT(HandScale(), 0.5f);
    input->PointerUp(400.0f, 900.0f);
    Seconds(0.3);
    EXPECT_EQ(HandScale(), 0.0f);
    Press("PauseButton");
    Frames(2);
    EXPECT_EQ(HandScale(), 0.0f) << "the paused game's stopped clock leaves no hand behind";
}

TEST_F(FeedbackTest, ADisabledBuyButtonShakesAndSaysNoAndComesBackToRest) {
    // A precondition: with enough coins the button would be enabled and the press would buy
    // instead of being refused.
    ASSERT_LT(Coins(), 10) << "the first ore is out of reach";
    SceneObject* buy = Find("BuyOreButton");
    const Vector3 rest = buy->LocalPosition();
    Press("BuyOreButton");
    EXPECT_EQ(Heard("no"), 1);
    EXPECT_NE(buy->LocalPosition(), rest) << "it shakes";
    // The second press lands while the first shake is still running. Had that shake taken the
    // displaced position as its rest, the button would end up away from the place recorded before
    // either press.
    Seconds(0.1);
    Press("BuyOreButton");
    EXPECT_EQ(Heard("no"), 2);
    Seconds(0.6);
    EXPECT_EQ(buy->LocalPosition(), rest) << "a second shake starts from rest, never drifting";
    EXPECT_EQ(platform::Store::GetInt("ShardCount"), 0);
}

TEST_F(FeedbackTest, EveryFastForwardPressIsHeardAndTheFasterGameShowsItsBadge) {
    SceneObject* badge = Find("SpeedBadge")->GetChild(0);
    Press("PauseButton");
    for (int press = 1; press <= 4; ++press) {
        // Cleared on each pass, so the expected count is one per press and not a running total.
        heard.clear();
        Press("FastForwardButton");
        EXPECT_EQ(Heard("buttonClick"), 1) << press;
        EXPECT_FALSE(badge->ActiveInHierarchy()) << press;
    }
    // The fifth press is the one that brings the game to triple speed; the four before it leave
    // the badge hidden.
    Press("FastForwardButton");
    Frames(1);
    EXPECT_EQ(platform::Time::TimeScale(), 3.0f);
    EXPECT_TRUE(badge->ActiveInHierarchy());
}

TEST_F(FeedbackTest, AShowerOfCoinsTicksAtMostOncePerGap) {
    Key(KeyCode::A);
    Seconds(4.0);
    std::vector<double> ticks;
    for (const Played& h : heard)
        if (h.name == Feedback::coinTick) ticks.push_back(h.at);
    // Two ticks are the least that give a gap to measure; with fewer the loop below would pass
    // without comparing anything.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_LT(ticks.size(), 20u) << "twenty coins landed";
    // Gaps are measured on the real clock between neighbouring ticks, with a millionth of a second
    // allowed for rounding.
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], Feedback::kCoinTickGap - 1e-6) << i;
}

TEST_F(FeedbackTest, TheLightAnswersAreFeltOnlyWhileHapticsAreOn) {
    struct Case {
        // A plain function pointer, so an answer that takes an argument is wrapped in a lambda
        // without captures, as the merge of grade 3 is.
        void (*answer)();
        const char* sound;
        bool light;
    };
    const Case cases[] = {{[] { Feedback::PiecesMerged(3); }, "merge3", true},
                          {&Feedback::SlotSet, "slotSet", true},
                          {&Feedback::PiecePicked, "pickup", false},
                          {&Feedback::SwordGrewUp, "growUp", true},
                          {&Feedback::LevelStarted, "levelStart", true},
                          {&Feedback::OreBought, "oreBought", true},
                          {&Feedback::SlotRefused, "no", true},
                          {&Feedback::EnemySevered, "sever", true},
                          {&Feedback::BladeHit, "cut", false},
                          {&Feedback::StatBought, "statBought", true},
                          {&Feedback::CardEquipped, "cardEquipped", true},
                          {&Feedback::CardUnequipped, "cardUnequipped", true},
                          {&Feedback::CardEnhanced, "cardEnhanced", true},
                          {&Feedback::ArenaHit, "arenaHit", true},
                          {&Feedback::ArenaKill, "arenaKill", true},
                          {&Feedback::LevelCompleted, "levelComplete", true}};
    // The sound is expected under both settings; switching haptics off must silence the pulse
    // alone.
    for (bool on : {true, false}) {
        platform::Haptics::SetEnabled(on);
        for (const Case& c : cases) {
            heard.clear();
            pulses = 0;
            c.answer();
            EXPECT_EQ(Heard(c.sound), 1) << c.sound;
            // One pulse needs both haptics on and an answer marked light, so "pickup" and "cut"
            // give none even when haptics are on.
            EXPECT_EQ(pulses, on && c.light ? 1 : 0) << c.sound << " haptics " << on;
        }
    }
}

TEST_F(FeedbackTest, EverySoundTheAnswersPlayIsInTheSoundList) {
    const std::vector<Sound> list = content::ShellSounds();
    for (const std::string_view name :
         {Feedback::forgeMusic, Feedback::runMusic, Feedback::armoryMusic, Feedback::arenaMusic,
          Feedback::levelStart, Feedback::oreBought, Feedback::statBought, Feedback::cardEquipped,
          Feedback::cardUnequipped, Feedback::cardEnhanced, Feedback::arenaHit, Feedback::arenaKill,
          Feedback::refused}) {
        // Being listed is not enough: the entry must also hold a clip.
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const Sound& s) {
            return s.name == name && s.clip;
        })) << name;
    }
}

TEST_F(FeedbackTest, EachMergeGradeHasItsOwnSoundRisingWithTheGrade) {
    const std::vector<Sound> list = content::ShellSounds();
    // Starting from zero makes the first grade's pitch have to be positive; from there each pitch
    // must be strictly higher than the one before.
    float last = 0.0f;
    for (int grade = 2; grade <= Gem::kMaxGrade; ++grade) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const Sound& s) {
            return s.name == "merge" + std::to_string(grade);
        });
        ASSERT_NE(it, list.end()) << grade;
        EXPECT_GT(it->pitch, last) << grade;
        last = it->pitch;
    }
}

TEST_F(FeedbackTest, TheEndPanelsSoundAsTheyOpen) {
    // F loses the level, so the lost panel's sound is due exactly once and the winning one not at
    // all.
    Key(KeyCode::F);
    Seconds(2.5);
    EXPECT_EQ(Heard("wrongDoor"), 1);
    EXPECT_EQ(Heard("levelComplete"), 0);
}

}  // namespace
