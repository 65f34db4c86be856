// A frame of 300 lit meshes and 200 interface elements at 540x960 off screen, drawn by the
// engine, against a bare loop that issues the same draws with raw OpenGL ES calls.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/backends/gles/GlProgram.h"
#include "platform/backends/gles/GlShaders.h"
#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/sdl/SdlText.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

// Draws one scene in two ways and compares what each costs. EngineScene builds it from scene
// objects and components, while RawScene fills its buffers once and replays the draws in Draw().
// Both take places, colours and rectangles from the same small functions, so a change there moves
// both sides together. A benchmark calls SharedWindow() before it builds a scene, since GL objects
// need a current context, and runs one unmeasured frame first to keep the uploads out of the
// figures. In the loops that draw, glFinish() ends each frame, so the time covers the drawing and
// not just the queuing of commands.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kMeshes = 300;
// Together with the labels these make the 200 elements. RawScene stores the shapes' vertices first
// and the labels' after them, so its draw offsets depend on this count.
constexpr int kShapes = 180;
constexpr int kLabels = 20;

sdl::Window& SharedWindow() {
    // The static is initialised on the first call and lives until the program ends, so the
    // benchmarks share one window and one context.
    static std::unique_ptr<sdl::Window> window = [] {
        std::string error;
        auto w = sdl::Window::Open({"bench", kWidth, kHeight, true}, error);
        if (!w) std::fprintf(stderr, "no offscreen OpenGL ES context: %s\n", error.c_str());
        return w;
    }();
    return *window;
}

// Both scenes pick from this list by index modulo its size, so the 300 meshes use each of the five
// shapes 60 times.
std::vector<MeshRef> Shapes() {
    return {MakeMesh(Mesh::Box(Vector3(0.8f))), MakeMesh(Mesh::Sphere(0.45f, 16, 12)),
            MakeMesh(Mesh::Gem(0.45f, 0.7f, 8)), MakeMesh(Mesh::Cylinder(0.35f, 0.9f, 16)),
            MakeMesh(Mesh::Capsule(0.3f, 1.0f, 12))};
}

// Fills rows of 15 along x, 1.2 apart in z, each mesh turned about its own vertical axis. For i =
// 47 the column is 2 and the row 3, which gives x = -5, z = 3.6 and a turn of 799 degrees, the
// same as 79.
Matrix4 PlaceOf(int i) {
    const float x = static_cast<float>(i % 15) - 7.0f;
    const float z = static_cast<float>(i / 15) * 1.2f;
    return glm::rotate(glm::translate(Matrix4(1.0f), Vector3(x, 0.0f, z)),
                       glm::radians(static_cast<float>(i * 17)), Vector3(0, 1, 0));
}

// The three channels cycle with periods 7, 5 and 4, so a colour comes back only after 140 items.
// For i = 9 the remainders are 2, 4 and 1, giving 0.5, 0.65 and 0.35.
Color PaletteOf(int i) {
    return {0.3f + 0.1f * static_cast<float>(i % 7), 0.25f + 0.1f * static_cast<float>(i % 5),
            0.2f + 0.15f * static_cast<float>(i % 4), 1.0f};
}

// For i = 17 the column is 2 and the row 1, so the corner is at (78, 74). The last of the 12 rows
// ends at 442, clear of the labels, which start at 560.
Rect ShapeRectOf(int i) {
    return {10.0f + static_cast<float>(i % 15) * 34.0f, 40.0f + static_cast<float>(i / 15) * 34.0f,
            28.0f, 28.0f};
}

// Four labels a row: i = 7 is column 3 of row 1, at (400, 620), and its right edge at 520 still
// fits the width of 540.
Rect LabelRectOf(int i) {
    return {10.0f + static_cast<float>(i % 4) * 130.0f, 560.0f + static_cast<float>(i / 4) * 60.0f,
            120.0f, 50.0f};
}

// The texts run from "Coins 100" to "Coins 233" and all differ, so no label can reuse the
// rasterised text of another.
std::string LabelTextOf(int i) {
    return "Coins " + std::to_string(100 + i * 7);
}

// The scene through the engine: meshes, a canvas of shapes and labels, a camera.
struct EngineScene {
    std::unique_ptr<Engine> engine;
    std::vector<MeshRef> shapes = Shapes();

    EngineScene() {
        engine = std::make_unique<Engine>(platform::EngineSetup({.seed = 1, .echoLog = false}));
        // The same size as the raw loop's viewport, so both sides fill equally many pixels.
        engine->Module<InputModule>().SetScreenSize(kWidth, kHeight);
        UiModule::Get();
        RenderModule& render = RenderModule::Get();
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        // Eye and target repeat those of the lookAtLH call in RawScene; change both together, or
        // the two sides draw different views.
        cameraObject->SetPosition({0.0f, 9.0f, -9.0f});
        cameraObject->LookAt({0.0f, 0.0f, 8.0f});
        for (int i = 0; i < kMeshes; ++i) {
            SceneObject* o = SceneObject::Create("Mesh" + std::to_string(i));
            const Matrix4 m = PlaceOf(i);
            // The fourth column of the matrix holds the translation. The rotation is not read from
            // it but given again below, so the factor 17 has to stay equal to the one in PlaceOf.
            o->SetPosition(Vector3(m[3]));
            o->SetEulerAngles({0.0f, static_cast<float>((i * 17) % 360), 0.0f});
            o->AddComponent<MeshRenderer>(shapes[static_cast<std::size_t>(i) % shapes.size()],
                                          Material{"M", PaletteOf(i)});
        }
        Canvas* canvas = Canvas::Create("Canvas");
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
        const Vector2 centre(kWidth * 0.5f, kHeight * 0.5f);
        const SpritePtr rounded = Sprite::RoundedRect({28.0f, 28.0f}, 8.0f);
        const SpritePtr circle = Sprite::Circle(28.0f);
        for (int i = 0; i < kShapes; ++i) {
            const Rect r = ShapeRectOf(i);
            RectTransform* t = RectTransform::Create("Shape", &canvas->Owner());
            // The rectangles are measured from a corner of the screen, while the element is placed
            // by the offset of its centre from the middle: the first shape's centre (24, 54)
            // becomes (-246, -426).
            t->Place(r.Center() - centre, r.Size());
            auto* image = t->Owner().AddComponent<Image>();
            // Plain, rounded and circular images take turns, 60 of each, in the order of the modes
            // 0, 1 and 2 that BuildUi gives the raw quads.
            image->sprite = i % 3 == 0 ? nullptr : (i % 3 == 1 ? rounded : circle);
            image->color = PaletteOf(i);
        }
        for (int i = 0; i < kLabels; ++i) {
            const Rect r = LabelRectOf(i);
            RectTransform* t = RectTransform::Create("Label", &canvas->Owner());
            t->Place(r.Center() - centre, r.Size());
            auto* text = t->Owner().AddComponent<Text>();
            text->text = LabelTextOf(i);
            text->fontSize = 24.0f;
        }
        // Set before the first frame is run; creating the GL device is why SharedWindow() has to
        // come before an EngineScene.
        render.SetDevice(gles::CreateGlesDevice());
        render.SetTextRasterizer(sdl::OpenTextRasterizer());
    }
};

void BM_EngineFrame(benchmark::State& state) {
    SharedWindow();
    EngineScene scene;
    scene.engine->HeadlessFrame();  // uploads meshes and text once
    // Read after the first frame, so the one-time allocations of the scene and its uploads are not
    // counted.
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        scene.engine->HeadlessFrame();
        glFinish();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / frames;
    // To be read beside the raw loop's count, which is 322 for the same picture.
    state.counters["draws/frame"] = RenderModule::Get().Device()->DrawCalls();
}

// The same draws without the engine: buffers made once, uniforms and draw calls per frame.
class RawScene {
  public:
    // Uses the engine's own shader sources, so that a difference in time comes from how the draws
    // are issued and not from different shader work.
    RawScene()
        : mesh_(gles::shaders::kMeshVertex, gles::shaders::kMeshFragment, "raw mesh"),
          ui_(gles::shaders::kUiVertex, gles::shaders::kUiFragment, "raw ui"),
          sky_(gles::shaders::kSkyVertex, gles::shaders::kSkyFragment, "raw sky") {
        for (const MeshRef& shape : Shapes())
            meshes_.push_back(Upload(*shape));
        BuildUi();
        const Matrix4 view = glm::lookAtLH(Vector3(0, 9, -9), Vector3(0, 0, 8), Vector3(0, 1, 0));
        // The cast makes the aspect ratio a float division, 0.5625; in integers 540 / 960 would be
        // 0. The NO variant maps depth to -1..1, the clip range of OpenGL ES.
        const Matrix4 projection = glm::perspectiveLH_NO(
            glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f, 1000.0f);
        viewProjection_ = projection * view;
        // A single triangle that covers the whole clip square: its long edge runs from (3, -1) to
        // (-1, 3) and passes exactly through the corner (1, 1).
        const float screen[] = {-1, -1, 3, -1, -1, 3};
        GLuint buffer = 0;
        glGenVertexArrays(1, &skyVao_);
        glGenBuffers(1, &buffer);
        glBindVertexArray(skyVao_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(screen), screen, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
        for (int i = 0; i < kMeshes; ++i) {
            models_.push_back(PlaceOf(i));
            colors_.push_back(PaletteOf(i));
        }
    }

    // Issues one sky draw, 300 mesh draws, one draw for all shapes and 20 for the labels, and
    // returns their count, 322. The passes must keep this order, as the later ones cover the
    // earlier without a depth test between them and the sky.
    int Draw() {
        int draws = 0;
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // With the depth test off nothing is written to the depth buffer either, so the sky leaves
        // it cleared for the meshes. Blending is switched off because the interface pass of the
        // previous call left it on.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(sky_.Id());
        const Matrix4 inverse = glm::inverse(viewProjection_);
        glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
        glUniform3f(sky_.Uniform("uCameraPosition"), 0.0f, 9.0f, -9.0f);
        glUniform3f(sky_.Uniform("uHorizon"), 0.62f, 0.78f, 0.92f);
        glUniform3f(sky_.Uniform("uZenith"), 0.27f, 0.5f, 0.86f);
        glBindVertexArray(skyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++draws;
        glEnable(GL_DEPTH_TEST);
        glUseProgram(mesh_.Id());
        glUniformMatrix4fv(mesh_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection_[0][0]);
        glUniform3f(mesh_.Uniform("uLightDirection"), -0.3f, -0.85f, 0.4f);
        glUniform3f(mesh_.Uniform("uLightColor"), 1.0f, 0.97f, 0.92f);
        glUniform3f(mesh_.Uniform("uAmbient"), 0.42f, 0.44f, 0.5f);
        glUniform3f(mesh_.Uniform("uCameraPosition"), 0.0f, 9.0f, -9.0f);
        // Locations are looked up once per frame, ahead of the loop, instead of once per mesh.
        const GLint model = mesh_.Uniform("uModel");
        const GLint normal = mesh_.Uniform("uNormalMatrix");
        const GLint color = mesh_.Uniform("uColor");
        const GLint emission = mesh_.Uniform("uEmission");
        const GLint surface = mesh_.Uniform("uSurface");
        for (int i = 0; i < kMeshes; ++i) {
            const RawMesh& m = meshes_[static_cast<std::size_t>(i) % meshes_.size()];
            glBindVertexArray(m.vao);
            glUniformMatrix4fv(model, 1, GL_FALSE, &models_[i][0][0]);
            // The inverse transpose keeps normals perpendicular under any scale. PlaceOf only
            // turns and moves, so here it equals the rotation, but its cost for each mesh is part
            // of the measured frame.
            const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(models_[i])));
            glUniformMatrix3fv(normal, 1, GL_FALSE, &n[0][0]);
            glUniform4fv(color, 1, &colors_[i][0]);
            glUniform3f(emission, 0.0f, 0.0f, 0.0f);
            glUniform2f(surface, 0.0f, 0.5f);
            glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
            ++draws;
        }
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(ui_.Id());
        glUniform2f(ui_.Uniform("uScreen"), kWidth, kHeight);
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        // The vertices do not change, yet they are sent anew each frame: 200 quads of 6 vertices
        // with 18 floats, 86400 bytes. The buffer is bound explicitly because a vertex array does
        // not record the GL_ARRAY_BUFFER binding.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(float)),
                     uiVertices_.data(), GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, white_);
        // The shapes share one texture and so go out in one draw of 1080 vertices. Each label has
        // a texture of its own and needs its own draw; label 3 starts at vertex (180 + 3) * 6 =
        // 1098.
        glDrawArrays(GL_TRIANGLES, 0, kShapes * 6);
        ++draws;
        for (int i = 0; i < kLabels; ++i) {
            glBindTexture(GL_TEXTURE_2D, labels_[static_cast<std::size_t>(i)]);
            glDrawArrays(GL_TRIANGLES, (kShapes + i) * 6, 6);
            ++draws;
        }
        glBindVertexArray(0);
        return draws;
    }

  private:
    struct RawMesh {
        GLuint vao = 0;
        GLsizei indexCount = 0;
    };

    // Interleaves position and normal, 24 bytes a vertex with the normal at byte 12. The mesh must
    // have a normal for every vertex, as both are read with the same index.
    static RawMesh Upload(const Mesh& mesh) {
        std::vector<float> v;
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            v.insert(v.end(), {mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z,
                               mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z});
        }
        RawMesh m;
        GLuint buffers[2];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(2, buffers);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                     GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be made while m.vao is bound; Draw
        // then needs to bind only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
        glBindVertexArray(0);
        m.indexCount = static_cast<GLsizei>(mesh.indices.size());
        return m;
    }

    static GLuint Texture(int width, int height, uint8_t value) {
        std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height * 4), value);
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // The default filter reads mipmaps, and with only level 0 uploaded the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return id;
    }

    // Quads in the interface shader's layout: position, uv, colour, local, half, shape, clip.
    void Quad(const Rect& r, const Color& c, float mode) {
        const Vector2 centre = r.Center();
        const Vector2 half = r.Size() * 0.5f;
        // Two triangles, each corner as x, y, u, v in units of the rectangle; v runs against y.
        const float corners[6][4] = {{0, 0, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 0},
                                     {0, 0, 0, 1}, {1, 1, 1, 0}, {0, 1, 0, 0}};
        for (const auto& k : corners) {
            const float x = r.x + k[0] * r.width, y = r.y + k[1] * r.height;
            // Must stay at 18 floats in this order, matching the sizes in BuildUi. The local
            // position runs from -14 to 14 for a 28 unit shape, and the 8 is the number
            // EngineScene passes to RoundedRect.
            uiVertices_.insert(uiVertices_.end(),
                               {x, y, k[2], k[3], c.r, c.g, c.b, c.a, x - centre.x, y - centre.y,
                                half.x, half.y, mode, 8.0f, 0, 0, 0, 0});
        }
    }

    void BuildUi() {
        for (int i = 0; i < kShapes; ++i)
            Quad(ShapeRectOf(i), PaletteOf(i), static_cast<float>(i % 3));
        for (int i = 0; i < kLabels; ++i) {
            Quad(LabelRectOf(i), Color(1.0f), 3.0f);
            // A uniformly filled texture takes the place of the text, so the raw side rasterises
            // nothing.
            labels_.push_back(Texture(110, 28, 200));
        }
        white_ = Texture(1, 1, 255);
        glGenVertexArrays(1, &uiVao_);
        glGenBuffers(1, &uiVbo_);
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        // Floats per attribute, 18 in all; the running offset gives 0, 2, 4, 8, 10, 12 and 14. A
        // change to Quad's layout has to be repeated here and in the stride.
        const int sizes[7] = {2, 2, 4, 2, 2, 2, 4};
        std::size_t offset = 0;
        for (GLuint a = 0; a < 7; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, 18 * sizeof(float),
                                  reinterpret_cast<void*>(offset * sizeof(float)));
            offset += static_cast<std::size_t>(sizes[a]);
        }
        glBindVertexArray(0);
    }

    gles::GlProgram mesh_;
    gles::GlProgram ui_;
    gles::GlProgram sky_;
    GLuint skyVao_ = 0;
    std::vector<RawMesh> meshes_;
    std::vector<Matrix4> models_;
    std::vector<Color> colors_;
    Matrix4 viewProjection_{1.0f};
    std::vector<float> uiVertices_;
    std::vector<GLuint> labels_;
    GLuint white_ = 0;
    GLuint uiVao_ = 0;
    GLuint uiVbo_ = 0;
};

void BM_RawGlFrame(benchmark::State& state) {
    SharedWindow();
    RawScene scene;
    int draws = scene.Draw();
    for (auto _ : state) {
        draws = scene.Draw();
        glFinish();
    }
    state.counters["draws/frame"] = draws;
}

// Both in turns within one loop, so that drifts of the machine hit both alike: the engine's
// frame time over the raw loop's, and beside it the engine's own share of a frame, collecting the
// frame from the scene (no GL).
void BM_EngineOverRawRatio(benchmark::State& state) {
    SharedWindow();
    EngineScene engineScene;
    RawScene raw;
    RenderModule& render = RenderModule::Get();
    engineScene.engine->HeadlessFrame();
    raw.Draw();
    // Waits for the first frames of both sides, so that their work does not run into the first
    // timed span.
    glFinish();
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{}, collectTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        raw.Draw();
        // Without this wait the raw loop's unfinished GPU work would be charged to the engine's
        // span.
        glFinish();
        const auto t1 = Clock::now();
        engineScene.engine->HeadlessFrame();
        glFinish();
        const auto t2 = Clock::now();
        // Collects the frame a second time on its own, outside the engine's span, so it does not
        // enter the ratio. The benchmark's own time per iteration covers all three spans.
        benchmark::DoNotOptimize(render.BuildFrame().meshes.size());
        const auto t3 = Clock::now();
        rawTime += t1 - t0;
        engineTime += t2 - t1;
        collectTime += t3 - t2;
    }
    // A ratio of totals, so the iteration count cancels out: 3 ms against 2 ms a frame gives 1.5.
    state.counters["ratio"] = std::chrono::duration<double>(engineTime).count() /
                              std::chrono::duration<double>(rawTime).count();
    state.counters["collect_us"] = std::chrono::duration<double, std::micro>(collectTime).count() /
                                   static_cast<double>(state.iterations());
}

// The engine's side alone: collecting the frame from the scene, no GL.
void BM_CollectFrame(benchmark::State& state) {
    // Needed although the loop does no drawing, because building the scene creates a GL device and
    // the first frame draws.
    SharedWindow();
    EngineScene scene;
    scene.engine->HeadlessFrame();
    RenderModule& render = RenderModule::Get();
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(render.BuildFrame().meshes.size());
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_RawGlFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The ratio is taken anew in each of five repetitions, and only aggregates such as the median and
// the deviation are printed.
BENCHMARK(BM_EngineOverRawRatio)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CollectFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
