#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/backends/gles/GlProgram.h"
#include "platform/backends/gles/GlUiPass.h"
#include "platform/render/RenderFrame.h"

namespace platform::gles {

// Everything the renderer makes on one GL context (programs, buffers, the meshes and textures
// uploaded from the frames) and the drawing of a frame with them. Made again on a new context.
class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the context cannot build the shaders.
    bool Ready() const;
    // Returns the draw calls issued.
    int Draw(const RenderFrame& frame);
    // The context is gone: every name is let go without deleting, so nothing is left to free.
    void Forget();

  private:
    struct EffectVertex {
        float position[3];
        float color[4];
        float uv[2];
    };
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        uint64_t revision = 0;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        int64_t lastUsed = 0;
        bool valid = false;  // every index and sub-mesh range inside the mesh
    };
    struct MeshUniforms {
        GLint viewProjection, model, normalMatrix, color, emission, surface, lightDirection,
            lightColor, ambient, cameraPosition, fog, zenith;
    };

    GpuMesh& Resident(const MeshDraw& draw);
    void Upload(GpuMesh& gpu, const Mesh& mesh, bool sameLayout);
    void DrawMeshes(const RenderFrame& frame, bool transparent);
    void DrawEffects(const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void DrawVignette(const RenderFrame& frame);
    void EvictMeshes();

    GlProgram mesh_;
    GlProgram effect_;
    GlProgram vignette_;
    GlProgram sky_;
    MeshUniforms meshUniforms_{};
    GLint effectViewProjection_ = -1;
    GLint vignetteColor_ = -1;
    GLint vignetteShape_ = -1;
    GLuint effectVao_ = 0;
    GLuint effectVbo_ = 0;
    GLuint quadVao_ = 0;
    GLuint quadVbo_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::vector<EffectVertex> effectVertices_;
    std::vector<float> vertexScratch_;
    std::vector<std::size_t> order_;
    GlUiPass ui_;
    Matrix4 viewProjection_{1.0f};
    int64_t frameNumber_ = 0;
    int drawCalls_ = 0;
};

}  // namespace platform::gles
