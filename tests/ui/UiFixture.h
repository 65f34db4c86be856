#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

// An engine with a screen, a canvas and helpers that drive the pointer as a player does.
class UiFixture : public ::testing::Test {
  protected:
    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    platform::InputModule& input = engine.Module<platform::InputModule>();

    // A canvas whose units are screen pixels on a 1080 x 1920 screen.
    platform::Canvas* MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
        input.SetScreenSize(1080, 1920);
        platform::Canvas* canvas = platform::Canvas::Create(name, sortingOrder);
        canvas->GetComponent<platform::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
        return canvas;
    }

    // A fixed-size rect centred at `position` canvas units from the parent's centre.
    static platform::RectTransform* MakeRect(const std::string& name, platform::SceneObject& parent,
                                             platform::Vector2 position, platform::Vector2 size) {
        platform::RectTransform* rect = platform::RectTransform::Create(name, &parent);
        rect->Place(position, size);
        return rect;
    }

    static platform::Image* MakeImage(const std::string& name, platform::SceneObject& parent,
                                      platform::Vector2 position, platform::Vector2 size) {
        return MakeRect(name, parent, position, size)->Owner().AddComponent<platform::Image>();
    }

    static platform::Button* MakeButton(const std::string& name, platform::SceneObject& parent,
                                        platform::Vector2 position, platform::Vector2 size) {
        platform::Image* image = MakeImage(name, parent, position, size);
        return image->Owner().AddComponent<platform::Button>();
    }

    void Down(platform::Vector2 screen) {
        input.PointerDown(screen.x, screen.y);
        engine.HeadlessFrame();
    }
    void Move(platform::Vector2 screen) {
        input.PointerMove(screen.x, screen.y);
        engine.HeadlessFrame();
    }
    void Up(platform::Vector2 screen) {
        input.PointerUp(screen.x, screen.y);
        engine.HeadlessFrame();
    }
    // A press and a release between two frames, as a quick tap arrives.
    void Tap(platform::Vector2 screen) {
        input.PointerDown(screen.x, screen.y);
        input.PointerUp(screen.x, screen.y);
        engine.HeadlessFrame();
    }
    // A drag in steps of one frame each.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
};

// The screen point of a canvas point on the fixture's 1080 x 1920 canvas.
inline platform::Vector2 At(float x, float y) {
    return {540.0f + x, 960.0f + y};
}
