/*
 * Checks which trigger hears a press and a release, and when. The fixture helper builds an image
 * with a trigger whose entries write to a shared journal, and the tests drive a simulated pointer
 * and compare the journal's contents and order. The release belongs to whichever trigger took the
 * press, wherever the pointer is by then.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace platform;

namespace {

class EventTriggerTest : public UiFixture {
  protected:
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> journal;

    EventTrigger* MakeTrigger(const std::string& name, Vector2 position) {
        Image* image = MakeImage(name, canvas->Owner(), position, {200.0f, 200.0f});
        auto* trigger = image->Owner().AddComponent<EventTrigger>();
        trigger->Add(EventTriggerType::PointerDown) +=
            [this, name] { journal.push_back(name + " down"); };
        trigger->Add(EventTriggerType::PointerUp) +=
            [this, name] { journal.push_back(name + " up"); };
        return trigger;
    }
};

TEST_F(EventTriggerTest, DownComesOnThePressFrameAndUpOnTheReleaseFrame) {
    MakeTrigger("Hold", {0.0f, 0.0f});
    Down(At(0.0f, 0.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"Hold down"}));
    engine.RunFrames(10);
    Move(At(30.0f, 0.0f));
    // Holding for ten frames and moving must add nothing; a press reported per frame would show up
    // here.
    EXPECT_EQ(journal.size(), 1u);
    Up(At(30.0f, 0.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"Hold down", "Hold up"}));
}

TEST_F(EventTriggerTest, UpGoesToThePressedTriggerWhereverThePointerIsReleased) {
    MakeTrigger("A", {-300.0f, 0.0f});
    MakeTrigger("B", {300.0f, 0.0f});
    Down(At(-300.0f, 0.0f));
    Move(At(300.0f, 0.0f));
    Up(At(300.0f, 0.0f));
    // The release over B left it silent; this tap shows that B does respond to a press of its own.
    Tap(At(300.0f, 0.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"A down", "A up", "B down", "B up"}));
}

TEST_F(EventTriggerTest, ATriggerTakesOnlyTheEventsItHasEntriesFor) {
    Button* button = MakeButton("Row", canvas->Owner(), {0.0f, 0.0f}, {400.0f, 400.0f});
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };
    // A child that only listens for the press: the click still reaches the button above it.
    Image* badge = MakeImage("Badge", button->Owner(), {0.0f, 0.0f}, {100.0f, 100.0f});
    auto* trigger = badge->Owner().AddComponent<EventTrigger>();
    // With no entry for other events, the badge takes the press while the click goes on to the
    // button.
    trigger->Add(EventTriggerType::PointerDown) += [this] { journal.push_back("badge down"); };
    Tap(At(0.0f, 0.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"badge down"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());  // its press went to the trigger
}

TEST_F(EventTriggerTest, ADisabledTriggerIsSkipped) {
    EventTrigger* trigger = MakeTrigger("Hold", {0.0f, 0.0f});
    // The entries stay in place, so disabling alone must silence the trigger.
    trigger->SetEnabled(false);
    Tap(At(0.0f, 0.0f));
    EXPECT_TRUE(journal.empty());
}

}  // namespace
