/*
 * Gives a short vibration for a selection; the static calls reach the current engine's module,
 * which holds the enable flag.
 */
#include "platform/services/Haptics.h"
#include "platform/core/Engine.h"

namespace platform {

void HapticsModule::Selection() {
    // Checked before both steps, so a disabled pulse reaches neither motor nor observers.
    if (!enabled) return;
    if (device_) device_->Rumble(kSelectionMilliseconds);
    OnPulse.Invoke();
}

HapticsModule& HapticsModule::Get() {
    return Engine::Current().Module<HapticsModule>();
}

bool Haptics::IsEnabled() {
    return HapticsModule::Get().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    HapticsModule::Get().enabled = enabled;
}

void Haptics::Selection() {
    HapticsModule::Get().Selection();
}

}  // namespace platform
