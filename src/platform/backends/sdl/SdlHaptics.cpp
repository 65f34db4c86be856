/*
 * Finds the first joystick that can rumble and wraps it in a device that owns both the open
 * joystick and the hold on SDL's joystick subsystem.
 */
#include "platform/backends/sdl/SdlHaptics.h"

#include <SDL2/SDL.h>

namespace platform::sdl {

namespace {

class SdlRumble final : public HapticDevice {
  public:
    explicit SdlRumble(SDL_Joystick* joystick) : joystick_(joystick) {}
    ~SdlRumble() override {
        // The joystick must be closed while its subsystem is still running.
        SDL_JoystickClose(joystick_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    void Rumble(int milliseconds) override {
        SDL_JoystickRumble(joystick_, 0x6000, 0xC000, static_cast<Uint32>(milliseconds));
    }

  private:
    SDL_Joystick* joystick_;
};

}  // namespace

std::unique_ptr<HapticDevice> OpenHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (!joystick) continue;
        // The subsystem stays initialised on this path, because the SdlRumble destructor releases
        // it.
        if (SDL_JoystickHasRumble(joystick)) return std::make_unique<SdlRumble>(joystick);
        SDL_JoystickClose(joystick);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return nullptr;
}

}  // namespace platform::sdl
