#pragma once

#include <memory>

#include "platform/core/EngineModule.h"
#include "platform/core/Event.h"

namespace platform {

// The vibration motor, implemented by a backend where a device exists.
class HapticDevice {
  public:
    virtual ~HapticDevice() = default;
    virtual void Rumble(int milliseconds) = 0;
};

// Haptics for one engine: the global enable flag, the device and the observers of felt pulses.
class HapticsModule : public EngineModule {
  public:
    static HapticsModule& Get();

    static constexpr int kSelectionMilliseconds = 15;

    bool enabled = true;
    // Every pulse that is felt (enabled), whether or not a motor exists.
    Event<> OnPulse;

    void SetDevice(std::unique_ptr<HapticDevice> device) { device_ = std::move(device); }
    void Selection();

  private:
    std::unique_ptr<HapticDevice> device_;
};

// The game's haptics service.
class Haptics {
  public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // One short selection pulse, felt only while enabled.
    static void Selection();
};

}  // namespace platform
