/*
 * Shows each flash on a fresh temporary volume whose weight is tweened to 0.5, so overlapping
 * flashes don't fight over one weight. VingetteOn fades its volume out and destroys it, while
 * VingetteFinish leaves its own showing.
 */
#include "run/VingetteController.h"

#include "platform/render/Volume.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Volume;

namespace {

Volume* FlashVolume(int layer) {
    platform::Vignette vignette;
    vignette.enabled = true;
    vignette.intensity = 0.7f;
    return Volume::CreateTemporary(layer, 100.0f, vignette, 0.0f);
}

platform::TweenHandle WeightTo(Volume* volume, float weight, float duration) {
    return Tween::To(
        volume, [volume] { return volume->weight; }, [volume](float w) { volume->weight = w; },
        weight, duration);
}

}  // namespace

void VingetteController::VingetteOn() {
    Volume* volume = FlashVolume(Owner().Layer());
    // The callback runs about 0.6 seconds later, when the object may already be gone, so it holds
    // a reference it can test.
    platform::Ref<platform::SceneObject> object(&volume->Owner());
    Tween::Sequence()
        .Append(WeightTo(volume, 0.5f, 0.2f))
        .AppendInterval(0.2f)
        .Append(WeightTo(volume, 0.0f, 0.2f))
        .AppendCallback([object] {
            if (object) platform::Destroy(object.Get());
        });
}

void VingetteController::VingetteFinish() {
    Volume* volume = FlashVolume(Owner().Layer());
    Tween::Sequence().Append(WeightTo(volume, 0.5f, 0.2f)).AppendInterval(0.2f);
}
