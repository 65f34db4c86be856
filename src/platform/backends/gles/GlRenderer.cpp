/*
 * Renders a RenderFrame with OpenGL ES 3 and keeps mesh buffers on the GPU between frames. Draw
 * sets the frame number, the view-projection matrix and the draw call counter, then runs the
 * passes back to front: sky, opaque meshes, transparent meshes, effects, vignette, interface. The
 * passes read those shared members and rely on the depth and blend state Draw has set, so they
 * belong inside it. Mesh data reaches the GPU on first use through Resident and Upload, and
 * EvictMeshes frees what has gone unused. Construction, drawing and destruction need the GL
 * context current; Forget is for a context that is already lost.
 */
#include "platform/backends/gles/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/backends/gles/GlShaders.h"
#include "platform/core/Log.h"

namespace platform::gles {

namespace {

// Counted in drawn frames, not time. The test is strict and runs on every 30th frame, so an unused
// mesh goes 91 to 120 frames after its last use.
constexpr int64_t kMeshKeepFrames = 90;

// An index past the vertices would make the driver read outside the buffers.
bool Drawable(const Mesh& mesh) {
    for (uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) return false;
    }
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const SubMesh sub = mesh.GetSubMesh(s);
        // Negative values are refused before the casts, which would turn them into huge sizes.
        // With 12 indices, start 6 and count 6 pass; count 7 does not.
        if (sub.indexStart < 0 || sub.indexCount < 0 ||
            static_cast<std::size_t>(sub.indexStart) + static_cast<std::size_t>(sub.indexCount) >
                mesh.indices.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

GlRenderer::GlRenderer()
    : mesh_(shaders::kMeshVertex, shaders::kMeshFragment, "mesh"),
      effect_(shaders::kEffectVertex, shaders::kEffectFragment, "effect"),
      vignette_(shaders::kVignetteVertex, shaders::kVignetteFragment, "vignette"),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment, "sky") {
    // Locations stay fixed once a program is linked, so one lookup serves every frame. The values
    // are positional: their order has to follow the members of MeshUniforms.
    meshUniforms_ = MeshUniforms{mesh_.Uniform("uViewProjection"),
                                 mesh_.Uniform("uModel"),
                                 mesh_.Uniform("uNormalMatrix"),
                                 mesh_.Uniform("uColor"),
                                 mesh_.Uniform("uEmission"),
                                 mesh_.Uniform("uSurface"),
                                 mesh_.Uniform("uLightDirection"),
                                 mesh_.Uniform("uLightColor"),
                                 mesh_.Uniform("uAmbient"),
                                 mesh_.Uniform("uCameraPosition"),
                                 mesh_.Uniform("uFog"),
                                 mesh_.Uniform("uZenith")};
    effectViewProjection_ = effect_.Uniform("uViewProjection");
    vignetteColor_ = vignette_.Uniform("uColor");
    vignetteShape_ = vignette_.Uniform("uShape");

    glGenVertexArrays(1, &effectVao_);
    glGenBuffers(1, &effectVbo_);
    // The vertex array records each attribute pointer together with the buffer bound at that
    // moment, so the buffer is bound before the pointers are set.
    glBindVertexArray(effectVao_);
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(EffectVertex, uv)));

    // The corners are (-1,-1), (3,-1) and (-1,3). The long edge passes through (1,1), so the whole
    // -1 to 1 square lies inside and the rest is clipped.
    const float quad[] = {-1, -1, 3, -1, -1, 3};  // one triangle over the screen
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

// After Forget the map is empty and the names are 0, which the GL delete calls ignore.
GlRenderer::~GlRenderer() {
    for (auto& [id, gpu] : meshes_) {
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ibo);
        glDeleteVertexArrays(1, &gpu.vao);
    }
    glDeleteBuffers(1, &effectVbo_);
    glDeleteVertexArrays(1, &effectVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &quadVao_);
}

// Interleaves position and normal as six floats per vertex, the layout Resident describes to GL. A
// refused mesh leaves buffers and counts untouched and is skipped by DrawMeshes. Resident records
// its revision all the same, so the error is logged once per upload attempt, not every frame.
void GlRenderer::Upload(GpuMesh& gpu, const Mesh& mesh, bool sameLayout) {
    gpu.valid = Drawable(mesh);
    if (!gpu.valid) {
        Log::Error("a mesh with " + std::to_string(mesh.vertices.size()) +
                   " vertices has indices or sub-meshes outside it; it is not drawn");
        return;
    }
    vertexScratch_.resize(mesh.vertices.size() * 6);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        // A vertex without a normal gets one pointing up.
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        float* v = &vertexScratch_[i * 6];
        v[0] = p.x, v[1] = p.y, v[2] = p.z, v[3] = n.x, v[4] = n.y, v[5] = n.z;
    }
    const auto bytes = static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float));
    // The index buffer binding is part of the vertex array's state, so the vertex array comes
    // first; otherwise the binding below would land in another mesh's array.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    if (sameLayout) {
        // Equal vertex counts make the byte size match the existing storage, so it can be
        // overwritten without reallocating.
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertexScratch_.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, bytes, vertexScratch_.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
    }
    gpu.vertexCount = mesh.vertices.size();
    gpu.indexCount = mesh.indices.size();
}

// Looks a mesh up by id, creating its GL objects on first sight and uploading again when the
// revision differs. The use stamp is renewed on every call, also for a mesh that is not drawable.
GlRenderer::GpuMesh& GlRenderer::Resident(const MeshDraw& draw) {
    auto [it, created] = meshes_.try_emplace(draw.meshId);
    GpuMesh& gpu = it->second;
    if (created) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glEnableVertexAttribArray(0);
        // The stride is 24 bytes, with the normal 12 bytes in. This is set once: later uploads
        // replace the data but keep the buffer names.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        Upload(gpu, *draw.mesh, false);
        gpu.revision = draw.revision;
    } else if (gpu.revision != draw.revision) {
        const bool same = gpu.vertexCount == draw.mesh->vertices.size() &&
                          gpu.indexCount == draw.mesh->indices.size();
        Upload(gpu, *draw.mesh, same);
        gpu.revision = draw.revision;
    }
    gpu.lastUsed = frameNumber_;
    return gpu;
}

// Called twice per frame; the alpha test below puts each mesh in exactly one of the two passes.
void GlRenderer::DrawMeshes(const RenderFrame& frame, bool transparent) {
    glUseProgram(mesh_.Id());
    const MeshUniforms& u = meshUniforms_;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection_[0][0]);
    glUniform3fv(u.lightDirection, 1, &frame.light.direction[0]);
    const Vector3 light = Vector3(frame.light.color) * frame.light.intensity;
    glUniform3fv(u.lightColor, 1, &light[0]);
    glUniform3fv(u.ambient, 1, &frame.ambient[0]);
    glUniform3fv(u.cameraPosition, 1, &frame.cameraPosition[0]);
    // The same clear and sky colours feed the horizon and zenith of DrawSky; the fourth component
    // carries the fog density.
    glUniform4f(u.fog, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b,
                frame.fogDensity);
    glUniform3fv(u.zenith, 1, &frame.skyColor[0]);
    // Opaque meshes in scene order; see-through ones farthest first, so nearer ones blend over.
    order_.clear();
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        if ((frame.meshes[i].material->color.a < 0.999f) == transparent) order_.push_back(i);
    }
    if (transparent) {
        // Measured from the camera to the mesh origin, the translation column of the model matrix.
        // The stable sort keeps scene order for equal distances.
        const auto distance = [&](std::size_t i) {
            return glm::distance(Vector3(frame.meshes[i].model[3]), frame.cameraPosition);
        };
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::size_t a, std::size_t b) { return distance(a) > distance(b); });
    }
    GLuint boundVao = 0;
    const Material* boundMaterial = nullptr;
    for (std::size_t index : order_) {
        const MeshDraw& draw = frame.meshes[index];
        GpuMesh& gpu = Resident(draw);
        if (!gpu.valid) continue;
        if (gpu.vao != boundVao) {
            glBindVertexArray(gpu.vao);
            boundVao = gpu.vao;
        }
        glUniformMatrix4fv(u.model, 1, GL_FALSE, &draw.model[0][0]);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // halves the normal's x. The model matrix has to be invertible, so no axis may have zero
        // scale.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        // Uniforms persist in the program between draws, so consecutive meshes sharing a material,
        // compared by address, set them once.
        if (draw.material != boundMaterial) {
            const Material& m = *draw.material;
            glUniform4fv(u.color, 1, &m.color[0]);
            glUniform3fv(u.emission, 1, &m.emission[0]);
            glUniform2f(u.surface, m.metallic, m.smoothness);
            boundMaterial = draw.material;
        }
        const SubMesh sub = draw.mesh->GetSubMesh(draw.subMesh);
        if (sub.indexCount <= 0) continue;
        // The last argument is a byte offset into the bound index buffer: indexStart 6 gives 24.
        glDrawElements(GL_TRIANGLES, sub.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(sub.indexStart) *
                                                     sizeof(uint32_t)));
        ++drawCalls_;
    }
}

// Gathers ribbons and billboards into one triangle list and a single draw call. Ribbon vertices
// must come in threes, or the billboards after them would be split across wrong triangles.
void GlRenderer::DrawEffects(const RenderFrame& frame) {
    effectVertices_.clear();
    const auto push = [&](const Vector3& p, const Color& c, float u, float v) {
        effectVertices_.push_back(EffectVertex{{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}, {u, v}});
    };
    // Ribbons carry -1 as texture coordinates, outside the 0 to 1 range of billboards.
    for (const RibbonVertex& v : frame.ribbons)
        push(v.position, v.color, -1.0f, -1.0f);
    // glm indexes column first, so these read the first two rows of the view matrix: the camera's
    // right and up axes in world space, provided the view has no scale.
    const Vector3 right(frame.view[0][0], frame.view[1][0], frame.view[2][0]);
    const Vector3 up(frame.view[0][1], frame.view[1][1], frame.view[2][1]);
    for (const Billboard& b : frame.billboards) {
        const Vector3 r = right * (b.size * 0.5f);
        const Vector3 u = up * (b.size * 0.5f);
        push(b.position - r - u, b.color, 0, 0);
        push(b.position + r - u, b.color, 1, 0);
        push(b.position + r + u, b.color, 1, 1);
        push(b.position - r - u, b.color, 0, 0);
        push(b.position + r + u, b.color, 1, 1);
        push(b.position - r + u, b.color, 0, 1);
    }
    if (effectVertices_.empty()) return;
    glUseProgram(effect_.Id());
    glUniformMatrix4fv(effectViewProjection_, 1, GL_FALSE, &viewProjection_[0][0]);
    glBindVertexArray(effectVao_);
    // The array buffer binding is not part of the vertex array, so the upload has to bind it
    // itself.
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(effectVertices_.size() * sizeof(EffectVertex)),
                 effectVertices_.data(), GL_STREAM_DRAW);
    // Effects are tested against mesh depth but do not hide one another. Writing must be switched
    // back on, because glClear obeys the mask and the next frame's depth clear would otherwise do
    // nothing.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effectVertices_.size()));
    glDepthMask(GL_TRUE);
    ++drawCalls_;
}

void GlRenderer::DrawSky(const RenderFrame& frame) {
    glUseProgram(sky_.Id());
    const Matrix4 inverse = glm::inverse(viewProjection_);
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(sky_.Uniform("uCameraPosition"), 1, &frame.cameraPosition[0]);
    glUniform3fv(sky_.Uniform("uHorizon"), 1, &frame.clearColor[0]);
    glUniform3fv(sky_.Uniform("uZenith"), 1, &frame.skyColor[0]);
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

// Blends over the scene with the blend function Draw set for the transparent pass.
void GlRenderer::DrawVignette(const RenderFrame& frame) {
    const Vignette& v = frame.vignette;
    if (!v.enabled || v.intensity <= 0.0f) return;
    glUseProgram(vignette_.Id());
    glUniform4fv(vignetteColor_, 1, &v.color[0]);
    glUniform2f(vignetteShape_, v.intensity, v.smoothness);
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GlRenderer::EvictMeshes() {
    if (frameNumber_ % 30 != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // At frame 120, a mesh last used in frame 29 is 91 frames old and goes; one from frame 30
        // stays.
        if (frameNumber_ - it->second.lastUsed > kMeshKeepFrames) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// A program that failed to build has id 0, so one failure is enough to make this false. It is also
// false after Forget.
bool GlRenderer::Ready() const {
    return mesh_.Id() && effect_.Id() && vignette_.Id() && sky_.Id();
}

// Drops the names without GL calls, since in a new context the same numbers could belong to other
// objects. The programs and fixed buffers are created only in the constructor, so drawing again
// takes a new renderer.
void GlRenderer::Forget() {
    for (GlProgram* program : {&mesh_, &effect_, &vignette_, &sky_})
        program->Forget();
    meshes_.clear();
    effectVao_ = effectVbo_ = quadVao_ = quadVbo_ = 0;
    ui_.Forget();
}

// Returns the number of draw calls, including those reported by the interface. The frame number
// advances first, so meshes are stamped with the current frame.
int GlRenderer::Draw(const RenderFrame& frame) {
    ++frameNumber_;
    drawCalls_ = 0;
    viewProjection_ = frame.projection * frame.view;
    // The whole surface is cleared to the colour beside the screen; the sky then covers the
    // game's screen, where everything else is drawn.
    glViewport(0, 0, frame.deviceWidth, frame.deviceHeight);
    glClearColor(frame.besideScreen.r, frame.besideScreen.g, frame.besideScreen.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(frame.viewportX, frame.viewportY, frame.width, frame.height);
    // Switching the depth test off also stops depth writes, so the sky leaves the cleared depth
    // for the meshes.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawSky(frame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // Meshes wind outward faces counter-clockwise in world space; the left-handed camera shows
    // them clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawMeshes(frame, false);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(frame, true);
    DrawEffects(frame);
    glDisable(GL_DEPTH_TEST);
    // The vignette colours the scene's edges; the interface stays clear on top of it.
    DrawVignette(frame);
    drawCalls_ += ui_.Draw(frame.ui, frame.width, frame.height, frameNumber_);
    glBindVertexArray(0);
    // Runs after the passes, so no mesh reference from Resident is still in use when entries are
    // erased.
    EvictMeshes();
    return drawCalls_;
}

}  // namespace platform::gles
