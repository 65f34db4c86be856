#include "platform/services/Haptics.h"

namespace platform {

void HapticsModule::Selection() {
    if (!enabled) return;
    if (device_) device_->Rumble(kSelectionMilliseconds);
    OnPulse.Invoke();
}

HapticsModule& Haptics::Module() {
    return Engine::Current().EnsureModule<HapticsModule>();
}

bool Haptics::IsEnabled() {
    return Module().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    Module().enabled = enabled;
}

void Haptics::Selection() {
    Module().Selection();
}

}  // namespace platform
