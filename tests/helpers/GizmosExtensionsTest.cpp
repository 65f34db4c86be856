/*
 * Checks that a debug cube is drawn as the wireframe of a rotated, scaled box. The expected
 * corners are computed independently from the position and three rotated edge vectors, then the
 * recorded debug lines are matched against them. Matching ignores the order in which the lines
 * were drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "helpers/GizmosExtensions.h"
#include "platform/core/Core.h"
#include "platform/render/DebugDraw.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Wexa::Helpers::GizmosExtensions;

namespace {

// Rotation leaves small float errors, so points are compared by distance and not for equality.
bool Near(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-4f;
}

TEST(GizmosExtensions, DrawCubeDrawsTheTwelveEdgesOfTheTurnedBox) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const Vector3 pos{1, 2, 3};
    const Vector3 scale{2, 4, 6};
    const Quaternion rot = EulerToQuaternion({0, 90, 0});
    GizmosExtensions::DrawCube(pos, scale, rot);

    const std::vector<DebugLine>& lines = Debug::Lines();
    ASSERT_EQ(lines.size(), 12u);

    // Turned 90° about y: x edges run along ∓z, z edges along x.
    const Vector3 ex = rot * Vector3(2, 0, 0);
    // The rotation is about y, so this edge keeps its direction and needs no turning.
    const Vector3 ey{0, 4, 0};
    const Vector3 ez = rot * Vector3(0, 0, 6);
    std::vector<Vector3> corners;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f})
                corners.push_back(pos + ex * sx + ey * sy + ez * sz);

    std::map<int, int> linesPerCorner;
    std::map<int, int> linesPerLength;
    for (const DebugLine& line : lines) {
        for (int i = 0; i < 8; ++i) {
            if (Near(line.start, corners[i]) || Near(line.end, corners[i])) ++linesPerCorner[i];
        }
        // The three side lengths differ, so rounding the length to 2, 4 or 6 tells which axis an
        // edge belongs to; a box has four of each.
        ++linesPerLength[static_cast<int>(std::lround(glm::distance(line.start, line.end)))];
        const Vector3 d = line.end - line.start;
        // Each line must also run in the positive direction of its edge vector; a reversed line
        // would fail.
        EXPECT_TRUE(Near(d, ex) || Near(d, ey) || Near(d, ez)) << "one edge vector per line";
    }
    EXPECT_EQ(linesPerLength, (std::map<int, int>{{2, 4}, {4, 4}, {6, 4}}));
    ASSERT_EQ(linesPerCorner.size(), 8u);
    // Twelve lines have 24 ends, which makes three at each of the eight corners.
    for (auto [corner, count] : linesPerCorner)
        EXPECT_EQ(count, 3) << "corner " << corner;

    engine.HeadlessFrame();
    EXPECT_TRUE(Debug::Lines().empty()) << "drawn for one frame";
}

}  // namespace
