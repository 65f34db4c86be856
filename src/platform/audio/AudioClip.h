#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One note of a recipe: a wave gliding from frequency to endFrequency, with a short attack and
// an exponential-looking release so it never clicks.
struct Tone {
    float start = 0.0f;     // seconds
    float duration = 0.1f;  // seconds
    float frequency = 440.0f;
    float endFrequency = 0.0f;  // 0: no glide
    Waveform wave = Waveform::Sine;
    float volume = 0.5f;
    float attack = 0.005f;
    float release = 0.05f;
};

// Tones mixed together; the clip lasts until the last tone ends (or `length` if longer).
struct SoundRecipe {
    std::vector<Tone> tones;
    float length = 0.0f;
};

// Mono 16-bit samples synthesized from a recipe.
class AudioClip {
  public:
    static constexpr int kSampleRate = 22050;

    static std::shared_ptr<const AudioClip> Synthesize(std::string name, const SoundRecipe& recipe);

    const std::string& Name() const { return name_; }
    float Length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    const std::vector<int16_t>& Samples() const { return samples_; }

  private:
    AudioClip(std::string name, std::vector<int16_t> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

    std::string name_;
    std::vector<int16_t> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
