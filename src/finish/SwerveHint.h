#pragma once

#include <string_view>

#include "platform/core/Core.h"
#include "platform/ui/RectTransform.h"

// Teaches the finish: in the first levels, while the finish runs, a hand swerves from one side
// of the screen's middle to the other, the way the finger carries the blade across the block in
// front, under words that say so.
class SwerveHint : public platform::Component {
  public:
    static constexpr std::string_view kTeach = "Swerve across the blocks!";
    // One stroke of the hand, in real seconds; it swerves back and forth.
    static constexpr double kStroke = 0.6;

    // Finishes played at a level number up to this one teach.
    int teachingLevels = 3;
    // The words and the hand, shown together.
    platform::Ref<platform::SceneObject> hint;
    platform::Ref<platform::RectTransform> hand;
    // How far either side of its place the hand swerves, in its parent's units.
    float reach = 500.0f;

    void Start() override;
    void Update() override;

  private:
    bool teaching = false;
    platform::Vector2 home{0.0f};
};
