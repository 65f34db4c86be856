/*
 * Holds a number within a range and keeps the anchors of two rects in step with it. Value setters
 * and the pointer both end in Set, which clamps, stores, redraws and may notify; a press or drag
 * first becomes a fraction of the track's width. Only the horizontal anchors carry the value, the
 * vertical ones are kept as they were.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    minValue_ = wholeNumbers_ ? std::round(value) : value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: with value 5 in
    // 0..10, a new minimum of 4 moves the fill's edge from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = wholeNumbers_ ? std::round(value) : value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

float Slider::ClampValue(float value) const {
    // A NaN would slip through std::clamp, so the current value is kept instead.
    if (std::isnan(value)) return value_;
    // std::clamp needs low <= high, and the bounds may be given in reverse; NormalizedValue then
    // still runs from minValue_ to maxValue_.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Setting the current value again does nothing, so a listener that writes the same value back
    // does not loop.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(clamped);
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        const Vector2 min(0.0f, fill->AnchorMin().y);
        const Vector2 max(fraction, fill->AnchorMax().y);
        if (fill->AnchorMin() != min || fill->AnchorMax() != max) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const Vector2 min(fraction, handle->AnchorMin().y);
        const Vector2 max(fraction, handle->AnchorMax().y);
        if (handle->AnchorMin() != min || handle->AnchorMax() != max) {
            handle->SetAnchors(min, max);
        }
    }
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::Start() {
    UpdateVisuals();
}

bool Slider::Handles(PointerEventType type) const {
    return type != PointerEventType::PointerClick;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vector2 screen) {
    // The track is the area the handle (or else the fill) moves in.
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    const SceneObject* area = moving ? moving->Owner().Parent() : nullptr;
    RectTransform* track = area ? RectTransform::Of(*area) : nullptr;
    if (!track) track = RectTransform::Of(Owner());
    if (!track) return;
    const Rect rect = track->GetRect();
    if (rect.width <= 0.0f) return;
    // rect.x is the left edge measured from the pivot: on a track 200 wide with a centred pivot it
    // is -100, so a local x of 50 gives 150 / 200 = 0.75.
    SetNormalizedValue((track->ScreenToLocalPoint(screen).x - rect.x) / rect.width);
}

}  // namespace platform
