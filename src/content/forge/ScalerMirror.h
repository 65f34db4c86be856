#pragma once

#include "platform/core/Core.h"
#include "platform/ui/Canvas.h"

namespace content {

// Keeps an overlay canvas scaled like the level canvas, which the shell rescales at its start.
class ScalerMirror : public platform::Component {
  public:
    platform::Ref<platform::CanvasScaler> source;

    void LateUpdate() override;
};

}  // namespace content
