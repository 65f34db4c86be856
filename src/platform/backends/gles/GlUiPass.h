#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/backends/gles/GlProgram.h"
#include "platform/render/UiDrawList.h"

namespace platform::gles {

// Draws the interface list: shapes in one batch, split only where the texture changes.
class GlUiPass {
  public:
    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Returns the draw calls issued.
    int Draw(const UiDrawList& list, int width, int height, int64_t frame);
    // The context is gone: every name is let go without deleting.
    void Forget();

  private:
    struct Vertex {
        float position[2];
        float uv[2];
        float color[4];
        float local[2];
        float half[2];
        float shape[2];
        float clip[4];
    };
    struct Batch {
        GLuint texture;
        std::size_t first;
        std::size_t count;
    };
    struct Texture {
        GLuint id = 0;
        // The frame of the last use, which Evict compares with the current one.
        int64_t lastUsed = 0;
    };

    // The texture of a picture or of a text's pixels, from the cache of its kind; 0 without
    // pixels.
    static GLuint TextureOf(std::unordered_map<uint64_t, Texture>& cache, const UiDraw& item,
                            int64_t frame);
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const UiDraw& item,
                 float mode);
    void Evict(std::unordered_map<uint64_t, Texture>& cache, int64_t frame);
    static GLuint Upload(const uint8_t* rgba, int width, int height);

    GlProgram program_;
    GLint screenUniform_ = -1;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint white_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::unordered_map<uint64_t, Texture> images_;
    std::unordered_map<uint64_t, Texture> texts_;
};

}  // namespace platform::gles
