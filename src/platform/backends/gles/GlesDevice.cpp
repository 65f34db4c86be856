/*
 * Offers the renderer as a RenderDevice and carries it across the loss of a GL context. Drawing
 * goes straight to the current GlRenderer; with none, a frame counts zero draw calls and a pixel
 * read fails. Restoring builds a fresh renderer on the context then current and drops it again if
 * it is not ready.
 */
#include "platform/backends/gles/GlesDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/backends/gles/GlRenderer.h"
#include "platform/core/Log.h"

namespace platform::gles {

namespace {

// The renderer of the current context; while the context is lost there is none and nothing is
// drawn or read.
class GlesDevice final : public RenderDevice {
  public:
    GlesDevice() : renderer_(std::make_unique<GlRenderer>()) {}

    bool Ready() const { return renderer_ && renderer_->Ready(); }
    void Draw(const RenderFrame& frame) override {
        drawCalls_ = renderer_ ? renderer_->Draw(frame) : 0;
    }
    int DrawCalls() const override { return drawCalls_; }
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) override;

    void ContextLost() override {
        // Forget comes before the reset: otherwise the renderer's destructor would delete names
        // that belong to a context no longer there.
        if (renderer_) renderer_->Forget();
        renderer_.reset();
        drawCalls_ = 0;
    }
    bool ContextRestored() override {
        ContextLost();
        renderer_ = std::make_unique<GlRenderer>();
        if (Ready()) return true;
        renderer_.reset();
        return false;
    }

  private:
    std::unique_ptr<GlRenderer> renderer_;
    int drawCalls_ = 0;
};

bool GlesDevice::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
    if (!renderer_ || width <= 0 || height <= 0) return false;
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // The output is touched after the read has succeeded, so a failure leaves the caller's buffer
    // as it was.
    rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // GL delivers the bottom row first; with height 3, output row 0 comes from row 2.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    rgba.data() + static_cast<std::size_t>(y) * row);
    }
    return true;
}

}  // namespace

std::unique_ptr<RenderDevice> CreateGlesDevice() {
    auto device = std::make_unique<GlesDevice>();
    if (!device->Ready()) {
        Log::Error("the OpenGL ES renderer cannot start: its shaders did not build");
        return nullptr;
    }
    return device;
}

}  // namespace platform::gles
