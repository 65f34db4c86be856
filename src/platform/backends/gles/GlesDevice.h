#pragma once

#include <memory>

#include "platform/render/RenderFrame.h"

namespace platform::gles {

// The OpenGL ES 3 renderer. Needs a current GL context; null (with a log line) when the
// context cannot run its shaders. A lost context is let go and a new one built on (RenderDevice).
std::unique_ptr<RenderDevice> CreateGlesDevice();

}  // namespace platform::gles
