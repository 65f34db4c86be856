#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// The game's stock sounds. Each is synthesized once per engine and shared; `name` is the
// clip's name (what observers of played sounds see).
class SoundLibrary {
  public:
    static AudioClipRef Click(const std::string& name = "click");
    static AudioClipRef Coin(const std::string& name = "coin");
    static AudioClipRef Whoosh(const std::string& name = "whoosh");
    static AudioClipRef Slice(const std::string& name = "slice");
    static AudioClipRef Hit(const std::string& name = "hit");
    static AudioClipRef Merge(const std::string& name = "merge");
    static AudioClipRef WinJingle(const std::string& name = "win");
    static AudioClipRef FailTone(const std::string& name = "fail");
    // About eight seconds of a bright chord loop, meant to be played with loop on.
    static AudioClipRef MusicLoop(const std::string& name = "music");
};

}  // namespace platform
