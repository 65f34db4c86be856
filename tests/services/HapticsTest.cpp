/*
 * Counts haptic pulses in two places, an observer on the module and a fake motor, and checks that
 * both fall silent while haptics are disabled. The static Haptics calls act on the current engine,
 * so each test gets a fresh one from the fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/services/Haptics.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

class CountingMotor : public HapticDevice {
  public:
    // The list stays with the test, since the module takes ownership of the motor.
    explicit CountingMotor(std::vector<int>* rumbles) : rumbles_(rumbles) {}
    void Rumble(int milliseconds) override { rumbles_->push_back(milliseconds); }

  private:
    std::vector<int>* rumbles_;
};

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HapticsModule::Get().OnPulse += [this] { ++felt; };
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    int felt = 0;
    std::vector<int> rumbles;
};

TEST_F(HapticsTest, APulseIsFeltOnlyWhileEnabled) {
    EXPECT_TRUE(Haptics::IsEnabled());
    Haptics::Selection();
    EXPECT_EQ(felt, 1);
    Haptics::SetEnabled(false);
    Haptics::Selection();
    EXPECT_EQ(felt, 1);
    Haptics::SetEnabled(true);
    Haptics::Selection();
    EXPECT_EQ(felt, 2);
}

TEST_F(HapticsTest, AMotorGivesAShortRumbleForEachFeltPulse) {
    HapticsModule::Get().SetDevice(std::make_unique<CountingMotor>(&rumbles));
    Haptics::Selection();
    Haptics::SetEnabled(false);
    Haptics::Selection();
    // Two selections but one entry: the one made while disabled must not reach the motor.
    EXPECT_EQ(rumbles, std::vector<int>{HapticsModule::kSelectionMilliseconds});
    EXPECT_EQ(HapticsModule::kSelectionMilliseconds, 15);
    EXPECT_EQ(felt, 1);
}

TEST_F(HapticsTest, EachEngineHasItsOwnSwitch) {
    Haptics::SetEnabled(false);
    {
        // While this second engine lives, the static calls reach it, and its switch starts on.
        // When the block ends they reach the fixture's engine again, still switched off.
        Engine other{platform::EngineSetup({.seed = 1, .echoLog = false})};
        EXPECT_TRUE(Haptics::IsEnabled());
    }
    EXPECT_FALSE(Haptics::IsEnabled());
}

}  // namespace
