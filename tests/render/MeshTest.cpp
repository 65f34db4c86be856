/*
 * Checks the geometry of the procedural shapes and the editing of a mesh: appending parts,
 * copying, and adding blend shapes. One parameterised test runs the same triangle and normal
 * checks over five shapes, while the remaining tests build their meshes directly. Each test
 * creates an engine before it makes a mesh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Core.h"
#include "platform/render/Mesh.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

struct ShapeCase {
    std::string name;
    // The shape is kept as a function so that the mesh is made inside the test, after its engine,
    // and not when the parameters are listed.
    std::function<Mesh()> make;
};

// GoogleTest finds this by argument type and uses it to print the parameter, so it must stay in
// the namespace of ShapeCase.
void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

class ProceduralShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle of a convex shape centred on the origin faces away from the origin, and its
// vertices carry unit normals: a flipped or missing face would show as a hole or a dark patch.
TEST_P(ProceduralShapeTest, TrianglesAreValidAndFaceOutwards) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const Mesh mesh = GetParam().make();
    ASSERT_GT(mesh.indices.size(), 0u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    // A failed ASSERT ends the test here, so the lookups below cannot read past the vertices.
    for (uint32_t index : mesh.indices)
        ASSERT_LT(index, mesh.vertices.size());
    for (const Vector3& n : mesh.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[t]];
        const Vector3 b = mesh.vertices[mesh.indices[t + 1]];
        const Vector3 c = mesh.vertices[mesh.indices[t + 2]];
        // The cross product follows the order of the indices, so swapping two of them would turn
        // it around.
        const Vector3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-9f) continue;  // a pole's sliver
        // The centre of the triangle stands for the outward direction. A face at x = 0.5 pointing
        // to +x gives a positive product, a flipped one a negative; the small tolerance allows for
        // rounding.
        EXPECT_GE(glm::dot(face, (a + b + c) / 3.0f), -1e-6f) << "triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ProceduralShapeTest,
    ::testing::Values(ShapeCase{"Box", [] { return Mesh::Box(Vector3(1.0f, 2.0f, 3.0f)); }},
                      ShapeCase{"Sphere", [] { return Mesh::Sphere(0.5f, 12, 8); }},
                      ShapeCase{"Cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 10); }},
                      ShapeCase{"Capsule", [] { return Mesh::Capsule(0.5f, 2.0f, 12); }},
                      ShapeCase{"Gem", [] { return Mesh::Gem(0.5f, 0.8f, 8); }}),
    [](const auto& info) { return info.param.name; });

TEST(MeshTest, AppendMovesThePartAndCanStartANewSubMesh) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    Mesh sword = Mesh::Box(Vector3(0.2f, 2.0f, 0.05f));
    // Noted before Append, which lengthens the index list.
    const std::size_t bladeIndices = sword.indices.size();
    const Mesh hilt = Mesh::Cylinder(0.1f, 0.5f, 8);
    // The blade spans y -1 to 1. The hilt, 0.5 high and moved down by 1.25, spans -1.5 to -1, so
    // they meet at -1.
    sword.Append(hilt, glm::translate(Matrix4(1.0f), Vector3(0.0f, -1.25f, 0.0f)), true);

    ASSERT_EQ(sword.SubMeshCount(), 2);
    EXPECT_EQ(sword.GetSubMesh(0).indexCount, static_cast<int>(bladeIndices));
    EXPECT_EQ(sword.GetSubMesh(1).indexStart, static_cast<int>(bladeIndices));
    EXPECT_EQ(sword.GetSubMesh(1).indexCount, static_cast<int>(hilt.indices.size()));
    for (int i = sword.GetSubMesh(1).indexStart; i < static_cast<int>(sword.indices.size()); ++i) {
        const Vector3 v = sword.vertices[sword.indices[static_cast<std::size_t>(i)]];
        EXPECT_LE(v.y, -0.99f);  // the hilt sits below the blade
    }

    Mesh merged = Mesh::Box();
    // Without the last argument the part joins the existing sub-mesh.
    merged.Append(Mesh::Box(), glm::translate(Matrix4(1.0f), Vector3(2.0f, 0.0f, 0.0f)));
    EXPECT_EQ(merged.SubMeshCount(), 1);
    EXPECT_EQ(merged.GetSubMesh(0).indexCount, static_cast<int>(merged.indices.size()));
}

TEST(MeshTest, ACopyIsADifferentMeshForCaches) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const Mesh a = Mesh::Box();
    const Mesh b = a;
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(a.vertices, b.vertices);
}

TEST(MeshTest, ABlendShapeOfTheWrongLengthIsRefusedWithALine) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    std::vector<std::string> errors;
    engine.AddLogObserver([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    Mesh mesh = Mesh::Box();
    // Three offsets do not match the box's vertex count, so the result is -1 and no shape is
    // stored.
    EXPECT_EQ(mesh.AddBlendShape("short", std::vector<Vector3>(3)), -1);
    EXPECT_TRUE(mesh.blendShapes.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("short"), std::string::npos);
    // The refused shape used up no index, so this one becomes 0.
    EXPECT_EQ(mesh.AddBlendShape("ok", std::vector<Vector3>(mesh.vertices.size())), 0);
    EXPECT_EQ(mesh.BlendShapeIndex("ok"), 0);
}

}  // namespace
