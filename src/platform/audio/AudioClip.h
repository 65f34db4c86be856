#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// Mono 16-bit samples synthesized from a recipe, the first time they are asked for: a run that
// never plays a clip (sim) never pays for its samples.
class AudioClip {
  public:
    static constexpr int kSampleRate = 22050;

    static std::shared_ptr<const AudioClip> Synthesize(std::string name, const SoundRecipe& recipe);

    const std::string& Name() const { return name_; }
    float Length() const { return static_cast<float>(count_) / kSampleRate; }
    const std::vector<int16_t>& Samples() const;

  private:
    AudioClip(std::string name, SoundRecipe recipe, std::size_t count)
        : name_(std::move(name)), recipe_(std::move(recipe)), count_(count) {}

    static std::vector<int16_t> Render(const SoundRecipe& recipe, std::size_t count);

    std::string name_;
    SoundRecipe recipe_;
    std::size_t count_;
    mutable std::optional<std::vector<int16_t>> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
