/*
 * Pins down what callers may rely on when a subscriber list changes while it is being run, and
 * that log observers get each line with its level until they are removed.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

TEST(EventTest, SubscribersRunInOrderAndChangesDuringARunAreSafe) {
    Action changed;
    std::vector<std::string> calls;
    // Declared ahead of the subscription because the lambda captures it by reference; the id is
    // filled in once += returns, well before Invoke reads it.
    Action::Id second = 0;
    changed += [&] { calls.push_back("first"); };
    second = changed += [&] {
        calls.push_back("second");
        // The subscriber removes itself while it is running and then goes on using its captures,
        // so the event must keep the callable alive until it returns.
        changed.Unsubscribe(second);
        changed += [&] { calls.push_back("added"); };
    };
    changed += [&] { calls.push_back("third"); };

    // The subscriber added on the way is left out of this run and comes last in the next one.
    changed.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    calls.clear();
    changed.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(EventTest, SubscriberRemovedByAnEarlierOneIsNotCalled) {
    Event<int> valueChanged;
    std::vector<int> seen;
    Event<int>::Id later = 0;
    valueChanged += [&](int v) {
        seen.push_back(v);
        valueChanged.Unsubscribe(later);
    };
    later = valueChanged += [&](int v) { seen.push_back(-v); };
    // The second subscriber would have recorded -4; it was removed before its turn came.
    valueChanged.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{4}));
    EXPECT_EQ(valueChanged.Count(), 1u);
}

TEST(LogTest, ObserversReceiveEveryLineWithItsLevel) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    std::vector<std::pair<LogLevel, std::string>> lines;
    const int id = Log::AddObserver([&](LogLevel l, const std::string& t) {
        lines.push_back({l, t});
    });
    Log::Info("Gem");
    Log::Error("No button found.");
    Log::RemoveObserver(id);
    Log::Info("unheard");
    // Two lines, as the one logged after the removal must not arrive. Stops here otherwise, since
    // the list is indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::pair<LogLevel, std::string>{LogLevel::Info, "Gem"}));
    EXPECT_EQ(lines[1].first, LogLevel::Error);
}

}  // namespace
