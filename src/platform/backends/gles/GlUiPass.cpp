/*
 * Turns a list of interface items into triangles and draws them with one shader program. Draw
 * walks the list in order: AddQuad appends six vertices for a quad, and a batch records which run
 * of vertices goes with which texture, so the vertices are uploaded once and drawn batch by batch.
 * Picture and text pixels become textures on first use, stay in two caches by id, and leave
 * through Evict when unused. Once the GL context is gone, Forget has to come before destruction.
 */
#include "platform/backends/gles/GlUiPass.h"

#include <cmath>
#include <cstddef>

#include "platform/backends/gles/GlShaders.h"

namespace platform::gles {

namespace {
constexpr int64_t kTextureKeepFrames = 120;
}  // namespace

GlUiPass::GlUiPass() : program_(shaders::kUiVertex, shaders::kUiFragment, "ui") {
    screenUniform_ = program_.Uniform("uScreen");
    // glUniform1i writes to the program in use, so the program is bound first. The sampler stays
    // on unit 0, the unit Draw activates before binding.
    glUseProgram(program_.Id());
    glUniform1i(program_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer stores the currently bound array buffer in the vertex array, so the
    // buffer is bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, local));
    attribute(4, 2, offsetof(Vertex, half));
    attribute(5, 2, offsetof(Vertex, shape));
    attribute(6, 4, offsetof(Vertex, clip));
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    // A batch opened by a plain shape still needs a texture name; this single white texel fills
    // that place.
    white_ = Upload(white, 1, 1);
}

GlUiPass::~GlUiPass() {
    for (auto* cache : {&images_, &texts_}) {
        for (auto& [key, texture] : *cache)
            glDeleteTextures(1, &texture.id);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

GLuint GlUiPass::Upload(const uint8_t* rgba, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps, and with just level 0 uploaded the texture
    // would be incomplete; GL_LINEAR avoids that.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint GlUiPass::TextureOf(std::unordered_map<uint64_t, Texture>& cache, const UiDraw& item,
                           int64_t frame) {
    if (!item.pixels || item.pixelWidth <= 0 || item.pixelHeight <= 0) return 0;
    Texture& texture = cache[item.imageId];
    // Pixels are uploaded once per id: later pixels under an id still in the cache are ignored, so
    // changed content needs a new id.
    if (texture.id == 0) texture.id = Upload(item.pixels, item.pixelWidth, item.pixelHeight);
    texture.lastUsed = frame;
    return texture.id;
}

void GlUiPass::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const UiDraw& item,
                       float mode) {
    const Vector2 centre = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    const Vector4 clip = item.clipped ? Vector4(item.clipMin, item.clipMax) : Vector4(0.0f);
    // A turned item turns about its rectangle's centre (a label's text with it).
    const Vector2 pivot = (item.min + item.max) * 0.5f;
    const float cosine = std::cos(item.rotation);
    const float sine = std::sin(item.rotation);
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector2 offset(x - pivot.x, y - pivot.y);
        const Vector2 turned = pivot + Vector2(cosine * offset.x - sine * offset.y,
                                               sine * offset.x + cosine * offset.y);
        // The position is turned but the local offset is not, so it stays in the quad's own
        // upright frame: for a 40 by 20 quad it runs from (-20, -10) to (20, 10).
        Vertex vertex{{turned.x, turned.y},
                      {u, v},
                      {item.color.r, item.color.g, item.color.b, item.color.a},
                      {x - centre.x, y - centre.y},
                      {half.x, half.y},
                      {mode, item.cornerRadius},
                      {clip.x, clip.y, clip.z, clip.w}};
        vertices_.push_back(vertex);
    };
    // Picture rows run top first: v grows downwards.
    corner(min.x, min.y, uvMin.x, uvMax.y);
    corner(max.x, min.y, uvMax.x, uvMax.y);
    corner(max.x, max.y, uvMax.x, uvMin.y);
    corner(min.x, min.y, uvMin.x, uvMax.y);
    corner(max.x, max.y, uvMax.x, uvMin.y);
    corner(min.x, max.y, uvMin.x, uvMin.y);
}

int GlUiPass::Draw(const UiDrawList& list, int width, int height, int64_t frame) {
    if (list.items.empty() || program_.Id() == 0) return 0;
    vertices_.clear();
    std::vector<Batch>& batches = batches_;
    batches.clear();
    const auto add = [&](GLuint texture) {
        // Runs after AddQuad, so the last six vertices are the quad just added. Extending the open
        // batch when the texture matches keeps batches contiguous and in list order.
        const std::size_t first = vertices_.size() - 6;
        if (!batches.empty() && batches.back().texture == texture) {
            batches.back().count += 6;
        } else {
            batches.push_back(Batch{texture, first, 6});
        }
    };
    for (const UiDraw& item : list.items) {
        switch (item.shape) {
            case UiShape::Rect:
            case UiShape::RoundedRect:
            case UiShape::Circle: {
                const float mode = item.shape == UiShape::Rect          ? 0.0f
                                   : item.shape == UiShape::RoundedRect ? 1.0f
                                                                        : 2.0f;
                AddQuad(item.min, item.max, Vector2(0.0f), Vector2(1.0f), item, mode);
                // Shapes need no texture: they join whatever batch is open.
                if (batches.empty()) {
                    batches.push_back(Batch{white_, vertices_.size() - 6, 6});
                } else {
                    batches.back().count += 6;
                }
                break;
            }
            case UiShape::Image: {
                const GLuint texture = TextureOf(images_, item, frame);
                // Leaving before AddQuad matters: six vertices outside any batch would make the
                // next extension of the open batch cover the wrong run.
                if (!texture) break;
                AddQuad(item.min, item.max, item.uvMin, item.uvMax, item, 3.0f);
                add(texture);
                break;
            }
            case UiShape::Text: {
                const GLuint texture = TextureOf(texts_, item, frame);
                if (!texture) break;
                const int w = item.pixelWidth;
                const int h = item.pixelHeight;
                const float boxWidth = item.max.x - item.min.x;
                const float x = item.align == UiTextAlign::Left ? item.min.x
                                : item.align == UiTextAlign::Right
                                    ? item.max.x - w
                                    : item.min.x + (boxWidth - w) * 0.5f;
                // Whole pixel positions keep the texels aligned with the screen, so linear
                // filtering does not blur an unturned text. A 40 pixel text centred in a box from
                // 0 to 101 starts at 30.5, rounded to 31.
                const Vector2 min(std::round(x), std::round((item.min.y + item.max.y - h) * 0.5f));
                const Vector2 max = min + Vector2(w, h);
                const Color c = item.color;
                // Light text gets a soft drop shadow so it reads over any background.
                if (0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f) {
                    // The shadow is added first so that the text covers it. The offset goes right
                    // and down, as y grows upwards: 1 pixel at font size 24, 2 at 48, and at least
                    // 1 for small sizes.
                    UiDraw shadow = item;
                    shadow.color = Color(0.0f, 0.0f, 0.0f, 0.35f * c.a);
                    const Vector2 offset =
                        Vector2(1.0f, -1.0f) * std::max(1.0f, std::round(item.fontSize / 24.0f));
                    AddQuad(min + offset, max + offset, Vector2(0.0f), Vector2(1.0f), shadow, 3.0f);
                    add(texture);
                }
                AddQuad(min, max, Vector2(0.0f), Vector2(1.0f), item, 3.0f);
                add(texture);
                break;
            }
        }
    }
    // Textures used in this call carry the current frame number, so eviction cannot delete a name
    // that a batch is about to bind.
    Evict(images_, frame);
    Evict(texts_, frame);
    if (vertices_.empty()) return 0;
    glUseProgram(program_.Id());
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so glBufferData needs it set here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches) {
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glBindVertexArray(0);
    return static_cast<int>(batches.size());
}

void GlUiPass::Evict(std::unordered_map<uint64_t, Texture>& cache, int64_t frame) {
    if (frame % 60 != 0) return;
    for (auto it = cache.begin(); it != cache.end();) {
        // Reached on frames divisible by 60. A texture last used at frame 60 is 120 frames old at
        // 180 and stays; it goes at 240.
        if (frame - it->second.lastUsed > kTextureKeepFrames) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void GlUiPass::Forget() {
    program_.Forget();
    // GL ignores zero in its delete calls and the caches are emptied below, so the destructor's
    // own deletes have no effect afterwards.
    vao_ = vbo_ = white_ = 0;
    images_.clear();
    texts_.clear();
}

}  // namespace platform::gles
