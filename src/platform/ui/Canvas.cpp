/*
 * Converts between screen pixels, canvas units and viewport fractions, with one scale factor
 * linking pixels to units. The factor comes from the scaler on the same object, or is 1 without
 * one, and is worked out from the current screen size on each call. Enabling registers the canvas
 * with the interface module, and disabling takes it out again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace platform {

// Sizes of zero or less give 1, since their logarithm would not be finite and callers divide by
// the result. With reference 800x600, screen 1600x600 and match 0.5, the logs are 1 and 0, so the
// factor is 2^0.5, about 1.41; Expand takes the smaller log and gives 1.
float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logWidth, logHeight));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

// The rect is added before the canvas, so Awake finds it and adds no second one.
Canvas* Canvas::Create(std::string name, int sortingOrder) {
    SceneObject* object = SceneObject::Create(std::move(name));
    object->AddComponent<RectTransform>();
    object->AddComponent<CanvasScaler>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Vector2 Canvas::ScreenSize() const {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

Vector2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

RectTransform* Canvas::Rect() const {
    return GetComponent<RectTransform>();
}

void Canvas::FitScreen() {
    const Vector2 screen = ScreenSize();
    const float scale = ScaleFactor();
    Owner().SetLocalPosition(Vector3(screen * 0.5f, 0.0f));
    Owner().SetLocalScale(Vector3(scale, scale, 1.0f));
}

// Inverse of CanvasToScreenPoint: at 1600x1200 with factor 2, pixel (1600, 1200) becomes (400,
// 300).
Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return (screen - ScreenSize() * 0.5f) / ScaleFactor();
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvas) const {
    return canvas * ScaleFactor() + ScreenSize() * 0.5f;
}

Vector2 Canvas::ViewportToCanvasPoint(Vector2 viewport) const {
    const Vector2 half = Size() * 0.5f;
    return {(2.0f * viewport.x - 1.0f) * half.x, (2.0f * viewport.y - 1.0f) * half.y};
}

Vector2 Canvas::CanvasToViewportPoint(Vector2 canvas) const {
    const Vector2 half = Size() * 0.5f;
    return {(canvas.x / half.x + 1.0f) * 0.5f, (canvas.y / half.y + 1.0f) * 0.5f};
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiModule::Get().Register(this);
}

void Canvas::OnDisable() {
    // The module is looked up and checked here, so disabling without one does nothing.
    if (UiModule* module = Engine::Current().GetModule<UiModule>()) module->Unregister(this);
}

}  // namespace platform
