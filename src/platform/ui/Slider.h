#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A value between minValue and maxValue, shown left to right by a fill rect and a handle rect.
// Every change of the value, by the player or by code, calls onValueChanged with the new value.
class Slider : public Selectable {
  public:
    // Stretched from the left of its parent to the value's fraction.
    Ref<RectTransform> fillRect;
    // Anchored at the value's fraction of its parent's width; the player drags along it.
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    // The value's fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    // Moves the fill and the handle to the value.
    void UpdateVisuals();

    // Both place the fill and the handle: Start also covers rects given after the component was
    // added.
    void Awake() override;
    void Start() override;
    bool Handles(PointerEventType type) const override;
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void SetFromPointer(Vector2 screen);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace platform
