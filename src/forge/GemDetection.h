#pragma once

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

class Gem;

// A piece model's detector: tells its piece whether it touches another piece or an upgrade slot.
class GemDetection : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

  private:
    // The detector's parent is its model, the model's parent the piece.
    Gem* Piece() const;
    // How far the piece's centre is from a slot, across the board.
    static float AcrossDistance(const Gem& piece, const platform::SceneObject& slot);
};
