/*
 * Plays clips through the browser's Web Audio. The JavaScript functions share their state in
 * Module.fsAudio: the context, the uploaded buffers by index and the sounding voices by number.
 * fs_audio_open has to succeed before the others are called, and OpenBrowserAudio creates the
 * device only then. BrowserAudio uploads a clip the first time it is played and afterwards passes
 * only its buffer's index.
 */
#include "platform/backends/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/Log.h"

EM_JS(int, fs_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = Module.fsAudio =
        {context : new Context(), clips : [], voices : new Map(), next : 1, paused : false};
    const unlock = function() {
        // The listeners stay for the life of the page, so a later gesture can also wake a context
        // the browser has suspended; a paused game is left silent.
        if (!audio.paused && audio.context.state != 'running') audio.context.resume();
    };
    for (const type of['pointerdown', 'touchend', 'keydown'])
        document.addEventListener(type, unlock, true);
    return 1;
});

// The heap is indexed in 16-bit units, hence the halved address. Dividing by 32768 maps the
// samples to -1 up to just below 1. An empty clip gets one silent sample, since a buffer of length
// zero is not allowed.
EM_JS(int, fs_audio_clip, (const int16_t* samples, int count, int rate), {
    const audio = Module.fsAudio;
    const buffer = audio.context.createBuffer(1, Math.max(count, 1), rate);
    const channel = buffer.getChannelData(0);
    const first = samples >> 1;
    for (let i = 0; i < count; ++i)
        channel[i] = HEAP16[first + i] / 32768;
    audio.clips.push(buffer);
    return audio.clips.length - 1;
});

// A source node can be started only once, so each play builds a new one with its own gain. Voice
// numbers start at 1 and count up without reuse.
EM_JS(int, fs_audio_play, (int clip, float volume, float rate, int loop), {
    const audio = Module.fsAudio;
    const source = audio.context.createBufferSource();
    source.buffer = audio.clips[clip];
    source.playbackRate.value = rate;
    source.loop = loop != 0;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(audio.context.destination);
    const voice = audio.next++;
    audio.voices.set(voice, {source : source, gain : gain});
    source.onended = function() {
        // Runs when the sound ends or is stopped; later calls with this number then find no voice
        // and do nothing.
        audio.voices.delete(voice);
    };
    source.start();
    return voice;
});

EM_JS(void, fs_audio_volume, (int voice, float volume), {
    const playing = Module.fsAudio.voices.get(voice);
    if (playing) playing.gain.gain.value = volume;
});

EM_JS(void, fs_audio_stop, (int voice), {
    const playing = Module.fsAudio.voices.get(voice);
    if (!playing) return;
    Module.fsAudio.voices.delete(voice);
    playing.source.stop();
});

EM_JS(void, fs_audio_pause, (int paused), {
    const audio = Module.fsAudio;
    audio.paused = paused != 0;
    if (audio.paused) {
        // Suspending the context holds the voices where they are, so they go on from there on
        // resume.
        audio.context.suspend();
    } else {
        audio.context.resume();
    }
});

namespace platform::web {

namespace {

class BrowserAudio final : public AudioDevice {
  public:
    int Play(const AudioClipRef& clip, float volume, float pitch, bool loop) override {
        // The sign of the pitch is dropped: -2 plays forward at double speed, and 0 becomes 0.1.
        const float rate = std::clamp(std::abs(pitch), 0.1f, 4.0f);
        return fs_audio_play(BufferFor(clip), volume, rate, loop ? 1 : 0);
    }
    void SetVolume(int voice, float volume) override { fs_audio_volume(voice, volume); }
    void Stop(int voice) override { fs_audio_stop(voice); }
    void SetPaused(bool paused) override { fs_audio_pause(paused ? 1 : 0); }

  private:
    struct Buffer {
        AudioClipRef clip;  // keeps the key's clip alive
        int id = 0;
    };

    // The clip's samples handed to the browser once.
    int BufferFor(const AudioClipRef& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end()) return it->second.id;
        const std::vector<int16_t>& samples = clip->Samples();
        // The samples are copied during the call, so the pointer need not stay valid after it.
        const int id =
            fs_audio_clip(samples.data(), static_cast<int>(samples.size()), AudioClip::kSampleRate);
        buffers_.emplace(clip.get(), Buffer{clip, id});
        return id;
    }

    // Entries are not removed while the device lives. As each holds its clip, a key's address
    // cannot pass to another clip and find the wrong buffer.
    std::map<const AudioClip*, Buffer> buffers_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenBrowserAudio() {
    if (!fs_audio_open()) {
        Log::Warning("no Web Audio in this browser; sounds play silently");
        return nullptr;
    }
    return std::make_unique<BrowserAudio>();
}

}  // namespace platform::web
