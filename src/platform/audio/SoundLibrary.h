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
    // A long slice ending in a heavy thump: something cut clean off.
    static AudioClipRef Sever(const std::string& name = "sever");
    // A dry knock with a short scrape: a blade biting into something hard.
    static AudioClipRef Chop(const std::string& name = "chop");
    // A crack, then a falling rumble of debris.
    static AudioClipRef Shatter(const std::string& name = "shatter");
    static AudioClipRef Merge(const std::string& name = "merge");
    static AudioClipRef WinJingle(const std::string& name = "win");
    static AudioClipRef FailTone(const std::string& name = "fail");
    static AudioClipRef Pop(const std::string& name = "pop");
    static AudioClipRef Clink(const std::string& name = "clink");
    static AudioClipRef Tick(const std::string& name = "tick");
    // Two soft falling notes: a control that cannot be used now.
    static AudioClipRef Refuse(const std::string& name = "refuse");
    // Coins dropped on a counter and a solid knock: something bought.
    static AudioClipRef Purchase(const std::string& name = "purchase");
    // Three notes climbing fast to a held fifth: something grew stronger.
    static AudioClipRef PowerUp(const std::string& name = "powerUp");
    // A bright arpeggio over a shimmer: something raised to its next level.
    static AudioClipRef Sparkle(const std::string& name = "sparkle");
    // A click dropping into a low clunk: something locked into place.
    static AudioClipRef Lock(const std::string& name = "lock");
    // A clunk lifting into a light click: something let go.
    static AudioClipRef Unlock(const std::string& name = "unlock");
    // A short padded knock: a blow landed.
    static AudioClipRef Thump(const std::string& name = "thump");
    // A heavy blow, a falling groan and a chime: a foe knocked out.
    static AudioClipRef Knockout(const std::string& name = "knockout");
    // About eight seconds of a bright chord loop, meant to be played with loop on.
    static AudioClipRef MusicLoop(const std::string& name = "music");
    // About eight seconds of a driving minor loop at a faster beat, meant to be played looping.
    static AudioClipRef RunLoop(const std::string& name = "runLoop");
    // About eight seconds of slow, soft chords over a walking bass, meant to be played looping.
    static AudioClipRef CalmLoop(const std::string& name = "calmLoop");
    // About eight seconds of drums and a stomping bass, meant to be played looping.
    static AudioClipRef MarchLoop(const std::string& name = "marchLoop");
};

}  // namespace platform
