/*
 * Turns a recipe of tones into 16-bit samples. Synthesize only fixes the sample count, which is
 * enough for Length; Samples renders on the first call and keeps the result. Render adds the tones
 * into a float buffer, then limits and converts the sum.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kTwoPi = 6.283185307179586;

float Wave(Waveform wave, double phase, uint32_t& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * cycle));
        case Waveform::Square:
            return cycle < 0.5 ? 0.8f : -0.8f;
        case Waveform::Triangle:
            // Starts at 1, falls to -1 at half a cycle and rises back.
            return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0) * 0.8f;
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The shift leaves 24 bits, so dividing by 2^23 and subtracting 1 gives values from -1
            // up to just below 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Synthesize(std::string name,
                                                       const SoundRecipe& recipe) {
    float length = std::max(recipe.length, 0.0f);
    for (const Tone& t : recipe.tones)
        length = std::max(length, t.start + std::max(t.duration, 0.0f));
    const auto count = static_cast<std::size_t>(std::ceil(length * kSampleRate));
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), recipe, count));
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!samples_) samples_ = Render(recipe_, count_);
    return *samples_;
}

std::vector<int16_t> AudioClip::Render(const SoundRecipe& recipe, std::size_t count) {
    std::vector<float> mix(count, 0.0f);
    // A fixed seed makes every render of a recipe give the same noise.
    uint32_t noise = 0x1234567u;
    for (const Tone& t : recipe.tones) {
        if (t.duration <= 0.0f) continue;
        const auto first = static_cast<std::size_t>(std::max(t.start, 0.0f) * kSampleRate);
        const auto samples = static_cast<std::size_t>(t.duration * kSampleRate);
        const float endFrequency = t.endFrequency > 0.0f ? t.endFrequency : t.frequency;
        double phase = 0.0;
        for (std::size_t i = 0; i < samples && first + i < count; ++i) {
            const float at = static_cast<float>(i) / kSampleRate;
            const float progress = at / t.duration;
            const float frequency = t.frequency + (endFrequency - t.frequency) * progress;
            // Adding up each sample's share of a cycle keeps the wave continuous while the
            // frequency glides.
            phase += static_cast<double>(frequency) / kSampleRate;
            float envelope = 1.0f;
            if (t.attack > 0.0f && at < t.attack) envelope = at / t.attack;
            const float left = t.duration - at;
            if (t.release > 0.0f && left < t.release) {
                // Squaring makes the fade drop quickly at first: halfway through the release the
                // level is 0.25.
                const float r = left / t.release;
                envelope *= r * r;
            }
            mix[first + i] += Wave(t.wave, phase, noise) * t.volume * envelope;
        }
    }
    std::vector<int16_t> pcm(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A soft limiter keeps chords from clipping harshly.
        const float v = std::tanh(mix[i]);
        // tanh stays within ±1, so the result is at most 32000 in size and fits int16_t.
        pcm[i] = static_cast<int16_t>(std::lround(v * 32000.0f));
    }
    return pcm;
}

}  // namespace platform
