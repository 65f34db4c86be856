#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

// How a canvas scaler follows the screen's shape.
enum class ScreenMatchMode {
    // The canvas keeps the reference resolution's width, height or a blend of both (match 0 =
    // width, 1 = height, blended on a log scale).
    MatchWidthOrHeight,
    // The whole reference resolution stays on screen: the canvas grows along the other side.
    Expand,
};

// Scales a canvas with the screen.
class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactorFor(Vector2 screen) const;
};

// The root of an interface: it covers the screen, its centre is the canvas origin, and its
// children are drawn in hierarchy order (later siblings on top). Several canvases are drawn and
// hit in the order of sortingOrder (higher on top; equal ones in creation order).
class Canvas : public Component {
  public:
    // A canvas object with its rect and a scaler.
    static Canvas* Create(std::string name, int sortingOrder = 0);

    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // W and H: the canvas rectangle's size in canvas units.
    Vector2 Size() const;
    RectTransform* Rect() const;

    // Canvas points are canvas units from the canvas centre; screen points are pixels from the
    // bottom left; viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    Vector2 CanvasToScreenPoint(Vector2 canvas) const;
    Vector2 ViewportToCanvasPoint(Vector2 viewport) const;
    Vector2 CanvasToViewportPoint(Vector2 canvas) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiModule;
    friend class RectTransform;
    // Places the canvas object over the screen (position at its centre, scaled to pixels).
    void FitScreen();
    Vector2 ScreenSize() const;

    int order_ = -1;  // first registration order, breaks sortingOrder ties
};

}  // namespace platform
