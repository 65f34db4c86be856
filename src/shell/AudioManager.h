#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "shell/Sound.h"

// Plays the scene's sounds by name, each on its own source at its volume × the master volume.
class AudioManager : public platform::Component {
  public:
    std::vector<Sound> sounds;
    std::string currentBackground;

    void Play(std::string_view name);
    void Stop(std::string_view name);
    void FadeIn(std::string_view name);
    void FadeOut(std::string_view name);
    void setBackgroundSound(bool isDefault, std::string_view name);
    void ChangeVolume();

    void Awake() override;

  private:
    Sound* Find(std::string_view name);
    platform::Sequence FadeInSequence(std::size_t index);
    platform::Sequence FadeOutSequence(std::size_t index);
};
