/*
 * Plays clips through SDL_mixer on a fixed set of channels. Play gets a copy of the clip resampled
 * for the device rate and pitch, starts it on a free channel and returns a voice number. SetVolume
 * and Stop turn that number back into a channel and do nothing once another sound has taken it.
 * Resampled copies stay cached until the device is destroyed.
 */
#include "platform/backends/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform::sdl {

namespace {

constexpr int kChannels = 32;

class SdlAudioDevice final : public AudioDevice {
  public:
    SdlAudioDevice(int rate, int outputChannels) : rate_(rate), outputChannels_(outputChannels) {
        Mix_AllocateChannels(kChannels);
        voices_.assign(kChannels, -1);
    }
    ~SdlAudioDevice() override {
        // The mixer reads straight from the chunks, so playback stops before they are freed, and
        // they are freed before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : chunks_)
            Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClipRef& clip, float volume, float pitch, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip, pitch);
        if (!chunk) return -1;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return -1;
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        // The remainder by kChannels is the channel and the rest is a generation: channel 5 in
        // generation 3 is voice 101, and 101 % 32 is 5 again. A reused channel thus gets a new
        // number and old voices stop matching.
        const int voice = channel + kChannels * nextGeneration_++;
        voices_[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        const int channel = Channel(voice);
        if (channel >= 0)
            Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void Stop(int voice) override {
        const int channel = Channel(voice);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
        voices_[static_cast<std::size_t>(channel)] = -1;
    }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(-1);
        } else {
            Mix_Resume(-1);
        }
    }

  private:
    struct CachedChunk {
        AudioClipRef clip;  // keeps the key's clip alive
        // The mixer chunk points into this buffer without copying it, so it must live, unresized,
        // as long as the chunk. Moving the entry into the map keeps the vector's storage in place.
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    // The channel a voice still owns, or -1 once another sound took it.
    int Channel(int voice) const {
        if (voice < 0) return -1;
        const int channel = voice % kChannels;
        return voices_[static_cast<std::size_t>(channel)] == voice ? channel : -1;
    }

    // The clip resampled to the device's rate and channels at that pitch, made once.
    Mix_Chunk* ChunkFor(const AudioClipRef& clip, float pitch) {
        // The sign of the pitch is dropped, and the lower limit keeps the step below above zero.
        const float rate = std::clamp(std::abs(pitch), 0.1f, 4.0f);
        // Pitches that round to the same hundredth share one entry: 1.001 and 1.004 both use 100.
        const auto key = std::make_pair(clip.get(), static_cast<int>(std::lround(rate * 100.0f)));
        auto it = chunks_.find(key);
        if (it != chunks_.end()) return it->second.chunk;
        const std::vector<int16_t>& in = clip->Samples();
        // Source samples consumed per output frame. If device and clip rates are equal, pitch 2
        // gives step 2, so 1000 samples become 500 frames.
        const double step = static_cast<double>(AudioClip::kSampleRate) * rate / rate_;
        const auto frames = static_cast<std::size_t>(static_cast<double>(in.size()) / step);
        CachedChunk entry;
        entry.clip = clip;
        // An empty clip still gets one silent frame, so the chunk is never zero bytes long.
        entry.samples.resize(std::max<std::size_t>(frames, 1) * outputChannels_);
        for (std::size_t f = 0; f < frames; ++f) {
            const double at = static_cast<double>(f) * step;
            const auto i = static_cast<std::size_t>(at);
            const double t = at - static_cast<double>(i);
            const double a = in[i];
            // Past the last sample the interpolation runs towards silence.
            const double b = i + 1 < in.size() ? in[i + 1] : 0.0;
            const auto v = static_cast<int16_t>(std::lround(a + (b - a) * t));
            for (int c = 0; c < outputChannels_; ++c)
                entry.samples[f * outputChannels_ + static_cast<std::size_t>(c)] = v;
        }
        entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                        static_cast<Uint32>(entry.samples.size() * 2));
        if (!entry.chunk) {
            Log::Error("sound " + clip->Name() + " cannot be loaded: " + Mix_GetError());
            return nullptr;
        }
        return chunks_.emplace(key, std::move(entry)).first->second.chunk;
    }

    int rate_;
    int outputChannels_;
    std::vector<int> voices_;
    int nextGeneration_ = 1;
    std::map<std::pair<const AudioClip*, int>, CachedChunk> chunks_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError() + "; sounds play silently");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device: ") + Mix_GetError() + "; sounds play silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The resampler writes 16-bit samples and divides by the rate, so anything else is refused. A
    // failed query leaves the zeros set above and ends here too.
    if (format != AUDIO_S16SYS || channels < 1 || rate <= 0) {
        Log::Warning("the audio device's format is not 16-bit; sounds play silently");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioDevice>(rate, channels);
}

}  // namespace platform::sdl
