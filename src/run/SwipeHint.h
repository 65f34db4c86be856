#pragma once

#include <string_view>

#include "platform/core/Core.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class Enemy;
class PlayerDetection;

// Teaches the swing. The drag moves the blade from where it is, so what cuts is a swipe that
// carries the blade across the enemy: in the first runs, each fight shows that swipe over the
// enemy (a hand sliding from the blade's side to the other, slanting down) until the blade's
// first counted hit; in every fight a swipe that ends without a counted hit says why for a
// moment.
class SwipeHint : public platform::Component {
  public:
    static constexpr std::string_view kTeach = "Swipe to slice!";
    static constexpr std::string_view kMissed = "Swing across!";
    // How long the missed swing's words stay, in real seconds.
    static constexpr double kMissedSeconds = 1.2;

    // Runs played at a level number up to this one teach.
    int teachingLevels = 3;
    platform::Ref<PlayerDetection> detection;
    // The swipe drawn over the enemy: its path, the arrow at its end and the hand along it.
    platform::Ref<platform::SceneObject> guide;
    platform::Ref<platform::RectTransform> path;
    platform::Ref<platform::RectTransform> arrow;
    platform::Ref<platform::RectTransform> hand;
    // The words under the fight.
    platform::Ref<platform::SceneObject> caption;
    platform::Ref<platform::Text> captionText;

    void Start() override;
    void Update() override;

  private:
    bool teaching = false;
    // The swipe under way: where it began, how far it went, the fight it began in and the
    // counted hits of that fight then.
    platform::Vector2 pressedAt{0.0f};
    float travelled = 0.0f;
    platform::Ref<Enemy> swipedAt;
    int hitsAtPress = 0;
    double missedUntil = -1.0;

    // The enemy fought now, alive, or null.
    Enemy* Fought() const;
    void FollowSwipe(Enemy* fought);
    void PlaceGuide(Enemy& fought);
};
