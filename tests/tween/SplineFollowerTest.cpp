/*
 * Checks a component that carries its object along a curve through control points. A test sets the
 * points first and then the speed, runs frames of 1/30 s and compares the object's position or the
 * travelled distance with speed times time. Distance is arc length along the curve, so the tests
 * use uneven points to tell it apart from the curve's parameter. They also cover who may move the
 * object once the follower is disabled, at its end or without a usable path.
 */
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/SplineFollower.h"

using namespace platform;

namespace {

class SplineFollowerTest : public TweenFixture {
  protected:
    // The base class is built first, so object already exists when this initialiser uses it.
    SplineFollower* follower = object->AddComponent<SplineFollower>();
};

TEST_F(SplineFollowerTest, MovesAlongAStraightTrackAtItsSpeedAndFacesAlongIt) {
    follower->SetControlPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    follower->followSpeed = 10.0f;
    Frames(30);
    ExpectNear(object->Position(), {0, 0, 10}, 1e-3f);
    ExpectNear(object->Forward(), {0, 0, 1});
}

TEST_F(SplineFollowerTest, SpeedIsMeasuredAlongTheCurveNotByParameter) {
    // A quarter circle of radius 20 through unevenly spaced points, then a long straight.
    std::vector<Vector3> points;
    // The gaps of 10, 50 and 30 degrees are arcs of about 3.5, 17.5 and 10.5 units, so equal steps
    // in the parameter would give very unequal speeds.
    for (float degrees : {0.0f, 10.0f, 60.0f, 90.0f})
        points.push_back(
            {20 - 20 * std::cos(glm::radians(degrees)), 0, 20 * std::sin(glm::radians(degrees))});
    points.push_back({20, 0, 60});
    follower->SetControlPoints(points);
    follower->followSpeed = 6.0f;
    Vector3 last = follower->Path().PointAt(0.0f);
    for (int frame = 1; frame <= 90; ++frame) {
        engine.HeadlessFrame();
        const float step = glm::length(object->Position() - last);
        last = object->Position();
        // Each frame covers 0.2 units of arc; a chord is barely shorter.
        EXPECT_NEAR(step, 0.2f, 0.004f) << "frame " << frame;
    }
    // 90 frames * 0.2 = 18 units, still within the quarter circle of about 31.4 units.
    EXPECT_NEAR(follower->Distance(), 18.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, PassesThroughEveryControlPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {5, 1, 5}, {0, 2, 10}, {-3, 0, 12}};
    follower->SetControlPoints(points);
    const Spline& path = follower->Path();
    ExpectNear(path.PointAt(0.0f), points.front());
    ExpectNear(path.PointAt(path.Length()), points.back());
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        // The path is roughly 20 units long, so samples lie about 0.01 apart and the 0.02
        // tolerance leaves room for a point between two of them.
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, glm::length(path.PointAt(path.Length() * i / 2000) - p));
        EXPECT_LT(nearest, 0.02f);
    }
}

TEST_F(SplineFollowerTest, DisablingStopsItWhereItIs) {
    follower->SetControlPoints({{0, 0, 0}, {0, 0, 100}});
    follower->followSpeed = 10.0f;
    Frames(15);
    follower->SetEnabled(false);
    const Vector3 stopped = object->Position();
    Frames(30);
    EXPECT_EQ(object->Position(), stopped);
    follower->SetEnabled(true);
    Frames(15);
    // 15 frames before and 15 after the pause make one second, so 10 units. Time spent disabled
    // does not count; catching up would give 20.
    ExpectNear(object->Position(), {0, 0, 10}, 1e-3f);
}

TEST_F(SplineFollowerTest, TheEndOfTheSplineStopsItAndLeavesTheObjectToOthers) {
    follower->SetControlPoints({{0, 0, 0}, {0, 0, 3}});
    follower->followSpeed = 10.0f;
    Frames(15);
    // 15 frames at this speed would cover 5 units, but the path ends at 3.
    EXPECT_TRUE(follower->AtEnd());
    ExpectNear(object->Position(), {0, 0, 3});
    object->SetPosition({1, 1, 3});
    Frames(5);
    // Once at the end the follower stops writing the position, otherwise it would pull the object
    // back to z = 3.
    EXPECT_EQ(object->Position(), Vector3(1, 1, 3));
}

TEST_F(SplineFollowerTest, ATweenedFollowSpeedSlowsItDown) {
    follower->SetControlPoints({{0, 0, 0}, {0, 0, 100}});
    follower->followSpeed = 10.0f;
    Ref<SplineFollower> ref(follower);
    // Passing the follower first binds the tween to it, and the lambdas hold a Ref instead of the
    // raw pointer.
    Tween::To(
        follower, [ref] { return ref->followSpeed; }, [ref](float v) { ref->followSpeed = v; },
        0.25f, 1.0f);
    Frames(30);
    EXPECT_EQ(follower->followSpeed, 0.25f);
    const float distance = follower->Distance();
    Frames(30);
    EXPECT_NEAR(follower->Distance() - distance, 0.25f, 1e-3f);
}

TEST_F(SplineFollowerTest, SetDistancePlacesItAtOnceAndClampsToTheSpline) {
    follower->SetControlPoints({{0, 0, 0}, {10, 0, 0}});
    follower->SetDistance(4.0f);
    // No frame has run: SetDistance itself moves and turns the object.
    ExpectNear(object->Position(), {4, 0, 0});
    ExpectNear(object->Forward(), {1, 0, 0});
    follower->SetDistance(25.0f);
    EXPECT_FLOAT_EQ(follower->Distance(), 10.0f);
    follower->SetDistance(-1.0f);
    EXPECT_EQ(follower->Distance(), 0.0f);
}

TEST_F(SplineFollowerTest, WithoutTwoPointsItStaysPut) {
    object->SetPosition({1, 2, 3});
    follower->followSpeed = 10.0f;
    Frames(5);
    // A single point must not pull the object to itself; the frames before this covered no points
    // at all.
    follower->SetControlPoints({{7, 7, 7}});
    Frames(5);
    EXPECT_EQ(object->Position(), Vector3(1, 2, 3));
}

}  // namespace
