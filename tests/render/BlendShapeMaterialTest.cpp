/*
 * Checks how a skinned mesh bends by blend shape weights and how a mesh renderer's material list
 * reaches the frame. In the first half a box with two shapes is given weights, baked and measured
 * by its highest and rightmost vertices. In the second half a two-part body is drawn through
 * BuildFrame and the names of the drawn materials are compared. Each fixture owns an engine with a
 * fixed seed, which must exist before scene objects are created or frames are built.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// A box whose shape 0 lifts its top face by 1 and whose shape 1 widens it along x by 2.
MeshRef MorphingBox() {
    Mesh mesh = Mesh::Box();
    std::vector<Vector3> lift(mesh.vertices.size(), Vector3(0.0f));
    std::vector<Vector3> widen(mesh.vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Vertices at the bottom keep a zero offset, so the box stretches upwards instead of
        // moving as a whole.
        if (mesh.vertices[i].y > 0.0f) lift[i].y = 1.0f;
        // Both sides move outwards by 2, so at full weight the right side goes from 0.5 to 2.5.
        widen[i].x = mesh.vertices[i].x > 0.0f ? 2.0f : -2.0f;
    }
    mesh.AddBlendShape("lift", lift);
    mesh.AddBlendShape("widen", widen);
    return MakeMesh(std::move(mesh));
}

float Top(const Mesh& mesh) {
    // The start value lies far below the test boxes, so the first vertex replaces it; a mesh
    // without vertices would return it unchanged.
    float top = -1e9f;
    for (const Vector3& v : mesh.vertices)
        top = std::max(top, v.y);
    return top;
}

float Right(const Mesh& mesh) {
    float right = -1e9f;
    for (const Vector3& v : mesh.vertices)
        right = std::max(right, v.x);
    return right;
}

class SkinnedMeshTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so the engine has to stay above the component
    // that is created in it.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    SkinnedMesh* skin = SceneObject::Create("Sword")->AddComponent<SkinnedMesh>(MorphingBox());
};

TEST_F(SkinnedMeshTest, WeightsBlendTheMorphTargetsInPercent) {
    EXPECT_EQ(skin->BlendShapeCount(), 2);
    EXPECT_FLOAT_EQ(Top(skin->BakedMesh()), 0.5f);

    skin->SetBlendShapeWeight(0, 40.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 40.0f);
    // 40 percent of the lift of 1 on top of 0.5 gives 0.9, and x stays as it was.
    EXPECT_NEAR(Top(skin->BakedMesh()), 0.9f, 1e-5f);
    EXPECT_NEAR(Right(skin->BakedMesh()), 0.5f, 1e-5f);

    skin->SetBlendShapeWeight(1, 50.0f);
    EXPECT_NEAR(Top(skin->BakedMesh()), 0.9f, 1e-5f);
    // Half of the widening by 2 on top of 0.5 gives 1.5; the lift set before still counts.
    EXPECT_NEAR(Right(skin->BakedMesh()), 1.5f, 1e-5f);

    // Going back to 0.5 shows that a bake starts from the shared vertices and does not pile up on
    // the last bake.
    skin->SetBlendShapeWeight(0, 0.0f);
    EXPECT_NEAR(Top(skin->BakedMesh()), 0.5f, 1e-5f);
    // The shared mesh itself never changes.
    EXPECT_FLOAT_EQ(Top(*skin->SharedMesh()), 0.5f);
}

TEST_F(SkinnedMeshTest, WeightsAreClampedToTheirRange) {
    skin->SetBlendShapeWeight(0, 200.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 100.0f);
    EXPECT_NEAR(Top(skin->BakedMesh()), 1.5f, 1e-5f);
    skin->SetBlendShapeWeight(0, -30.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(SkinnedMeshTest, AnIndexWithoutAShapeLogsAndChangesNothing) {
    std::vector<std::string> errors;
    engine.AddLogObserver([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    // The comma operator bakes first and then reads the revision, so the number belongs to an
    // up-to-date mesh.
    const uint64_t revision = (skin->BakedMesh(), skin->DrawnRevision());
    // The box has shapes 0 and 1, so 2 is the first index past the end and -1 lies before the
    // start.
    skin->SetBlendShapeWeight(2, 50.0f);
    skin->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(2), 0.0f);
    // Baking again gives a wrongly accepted weight the chance to show up as a new revision.
    skin->BakedMesh();
    EXPECT_EQ(skin->DrawnRevision(), revision);
}

TEST_F(SkinnedMeshTest, TheDrawnMeshFollowsEveryChangeOnce) {
    RenderModule& render = RenderModule::Get();
    engine.HeadlessFrame();
    const uint64_t before = render.BuildFrame().meshes.at(0).revision;
    EXPECT_EQ(render.BuildFrame().meshes.at(0).revision, before);  // nothing changed
    skin->SetBlendShapeWeight(0, 10.0f);
    const RenderFrame& frame = render.BuildFrame();
    EXPECT_NE(frame.meshes.at(0).revision, before);
    // 10 percent of the lift gives 0.5 + 0.1.
    EXPECT_NEAR(Top(*frame.meshes.at(0).mesh), 0.6f, 1e-5f);
}

class MaterialTest : public ::testing::Test {
  protected:
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const Material red{"Red", {1.0f, 0.0f, 0.0f, 1.0f}};
    const Material steel{"Steel", {0.7f, 0.7f, 0.75f, 1.0f}, {0, 0, 0, 1}, 1.0f, 0.8f};
    const Material grey{"Grey", {0.5f, 0.5f, 0.5f, 1.0f}};

    // A body of two parts (sub-meshes) with a material each.
    MeshRenderer* TwoPartBody() {
        Mesh mesh = Mesh::Box();
        // The last argument makes the sphere a sub-mesh of its own, so it can take the second
        // material.
        mesh.Append(Mesh::Sphere(0.5f, 8, 6), glm::translate(Matrix4(1.0f), Vector3(0, 1, 0)),
                    true);
        auto* renderer =
            SceneObject::Create("Body")->AddComponent<MeshRenderer>(MakeMesh(std::move(mesh)));
        renderer->materials = {red, steel};
        return renderer;
    }

    // There is one draw per sub-mesh, so a single two-part body yields two names, in the order of
    // its parts.
    std::vector<std::string> DrawnMaterials() {
        std::vector<std::string> names;
        for (const MeshDraw& d : RenderModule::Get().BuildFrame().meshes)
            names.push_back(d.material->name);
        return names;
    }
};

TEST_F(MaterialTest, ACopiedListChangedAndAssignedBackIsDrawn) {
    MeshRenderer* body = TwoPartBody();
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"Red", "Steel"}));

    std::vector<Material> list = body->materials;
    list[0] = grey;
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"Red", "Steel"}));  // only a copy
    body->materials = list;
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"Grey", "Steel"}));
    // GetMaterial without an index gives the first entry of the list.
    EXPECT_EQ(body->GetMaterial(), grey);
}

TEST_F(MaterialTest, ASubMeshPastTheListUsesTheLastMaterial) {
    MeshRenderer* body = TwoPartBody();
    body->materials = {grey};
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"Grey", "Grey"}));
    body->materials.clear();
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"", ""}));  // the default material
}

TEST_F(MaterialTest, HiddenAndDestroyedRenderersAreNotDrawn) {
    MeshRenderer* body = TwoPartBody();
    SceneObject* other = SceneObject::Create("Other");
    other->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box()), grey);
    body->Owner().SetActive(false);
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"Grey"}));
    body->Owner().SetActive(true);
    Destroy(other);
    // A frame runs between Destroy and the check, so the object need not vanish at once.
    engine.HeadlessFrame();
    EXPECT_EQ(DrawnMaterials(), (std::vector<std::string>{"Red", "Steel"}));
}

}  // namespace
