/*
 * Pins the results of the small vector and colour helpers with hand-computed values: replacing a
 * component, testing a box, comparing distances, and projecting onto the ground plane. Most
 * comparisons are exact, as the helpers copy components or work on small whole numbers. The random
 * test starts an engine and relies on a fixed seed to replay the same draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "helpers/ColorExtensions.h"
#include "helpers/VectorExtensions.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Wexa::Helpers::ColorExtensions;
using Wexa::Helpers::VectorExtensions;

namespace {

TEST(VectorExtensions, ComponentSettersReplaceOneComponent) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(VectorExtensions::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::SetZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(VectorExtensions::SetX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(VectorExtensions::SetY(Vector2(1, 2), 9), Vector2(1, 9));
    // The 2D y becomes the 3D z, and the height is set to 0.
    EXPECT_EQ(VectorExtensions::Vector3XZ(Vector2(4, 5)), Vector3(4, 0, 5));
}

TEST(VectorExtensions, TheBoundAreaIncludesItsFaces) {
    struct Case {
        Vector3 localPos;
        bool inside;
    };
    // These are half extents, so the box runs from -1 to 1 in x, -2 to 2 in y and -3 to 3 in z. A
    // point exactly on a face counts as inside; 1.001 in x is already out.
    const Vector3 halfSize{1, 2, 3};
    const Case cases[] = {
        {{0, 0, 0}, true},       {{1, 0, 0}, true},       {{-1, -2, -3}, true},
        {{1, 2, 3}, true},       {{1.001f, 0, 0}, false}, {{0, -2.001f, 0}, false},
        {{0, 0, 3.001f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VectorExtensions::IsInBoundArea(c.localPos, halfSize), c.inside)
            << c.localPos.x << " " << c.localPos.y << " " << c.localPos.z;
    }
}

TEST(VectorExtensions, IsBiggerIsStrict) {
    const Vector3 origin{1, 1, 1};
    // The first and third points are compared by their distance from the second: 3 against 2 is
    // bigger, 2 against 3 is not, and neither is 2 against 2.
    EXPECT_TRUE(VectorExtensions::IsBigger({4, 1, 1}, origin, {1, 3, 1}));
    EXPECT_FALSE(VectorExtensions::IsBigger({1, 3, 1}, origin, {4, 1, 1}));
    EXPECT_FALSE(VectorExtensions::IsBigger({3, 1, 1}, origin, {1, 1, -1})) << "equal distances";
}

TEST(VectorExtensions, PlaneDifferenceAndSquaredDistance) {
    // The y components are ignored: x gives 5 - 1 = 4 and z gives 2 - 4 = -2.
    EXPECT_EQ(VectorExtensions::Difference2D({5, 7, 2}, {1, -3, 4}), Vector2(4, -2));
    // The result stays squared: 3 in x and -4 in z give 9 + 16 = 25, whatever the heights.
    EXPECT_EQ(VectorExtensions::Distance2D({4, 100, 0}, {1, -50, 4}), 25.0f);
}

TEST(VectorExtensions, RandomPointsLieInTheBoxAndDrawXThenYThenZ) {
    Engine engine{platform::EngineSetup({.seed = 3, .echoLog = false})};
    // The corners are unordered, with the larger x first, and share z 10, so the helper must
    // accept either order and a flat box.
    const Vector3 v1{2, -1, 10};
    const Vector3 v2{-2, 1, 10};
    for (int i = 0; i < 100; ++i) {
        const Vector3 p = VectorExtensions::GetRandomBetween(v1, v2);
        EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= -1 && p.y <= 1 && p.z == 10);
    }

    Random::InitState(9);
    const float rx = Random::Value();
    const float ry = Random::Value();
    const float rz = Random::Value();
    // Reseeding with 9 replays the three values drawn above. An extra draw, or drawing the axes in
    // another order, would change the point and break code that depends on a seed.
    Random::InitState(9);
    const Vector3 p = VectorExtensions::GetRandomBetween({0, 0, 0}, {1, 2, 4});
    EXPECT_EQ(p, Vector3(rx, 2 * ry, 4 * rz));
}

TEST(ColorExtensions, ChannelSettersAndColourExceptAlpha) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtensions::SetR(c, 1), Color(1, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ColorExtensions::SetG(c, 1), Color(0.1f, 1, 0.3f, 0.4f));
    EXPECT_EQ(ColorExtensions::SetB(c, 1), Color(0.1f, 0.2f, 1, 0.4f));
    EXPECT_EQ(ColorExtensions::SetA(c, 1), Color(0.1f, 0.2f, 0.3f, 1));
    // The alpha of c, 0.4, survives, and the 0.6 of the new colour is dropped.
    EXPECT_EQ(ColorExtensions::ChangeColorExceptA(c, {0.9f, 0.8f, 0.7f, 0.6f}),
              Color(0.9f, 0.8f, 0.7f, 0.4f));
}

}  // namespace
