/*
 * Checks how sounds are made and how a source plays them. The source tests run against a real
 * Engine whose headless frames move time on, once without an output device and once with SDL's
 * dummy driver, so both must agree on when a clip ends. OnPlay records the names of the started
 * clips. The clip tests look at synthesized samples and lengths directly, and at the stock sounds
 * of SoundLibrary.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// A 0.5 s tone.
AudioClipRef HalfSecond() {
    return AudioClip::Synthesize("tone", SoundRecipe{{Tone{0.0f, 0.5f, 440.0f}}});
}

// Runs every case twice: silent (no device) and through SDL_mixer's dummy driver.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (GetParam()) {
            // The final 0 keeps a driver that the environment already names.
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            auto device = sdl::OpenAudio();
            // Skipping returns from SetUp at once, so source stays null; the test body does not
            // run after a skip in SetUp.
            if (!device) GTEST_SKIP() << "SDL's dummy audio driver cannot be opened";
            // The device is in place before the source exists, so everything a test plays goes
            // through it.
            AudioModule::Get().SetDevice(std::move(device));
        }
        AudioModule::Get().OnPlay += [this](const std::string& name) { played.push_back(name); };
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>(HalfSecond());
    }

    // Declared before the other members, so the engine exists when SetUp asks for the AudioModule
    // and is destroyed after them.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    std::vector<std::string> played;
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, AClipPlaysForItsLengthInRealTime) {
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(played, std::vector<std::string>{"tone"});
    Time::SetTimeScale(0.0f);  // a paused game does not hold the sound back
    // A headless frame is 1/30 s, so 14 frames make 0.467 s, just short of the 0.5 s clip.
    engine.RunFrames(14);
    EXPECT_TRUE(source->IsPlaying());
    engine.HeadlessFrame();  // 15 frames: 0.5 s
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, PlayRestartsAPlayingSourceAndStopEndsIt) {
    source->Play();
    engine.RunFrames(10);
    // Without a restart the clip would have ended after 15 frames. Starting again at frame 10
    // moves the end to frame 25, so it still plays at frame 20.
    source->Play();
    engine.RunFrames(10);
    EXPECT_TRUE(source->IsPlaying());  // 20 frames in total, 10 since the restart
    EXPECT_EQ(played.size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, PitchChangesTheLengthAndLoopsNeverEnd) {
    // Double pitch halves the clip to 0.25 s, or 7.5 frames, so it is over after 8.
    source->pitch = 2.0f;
    source->Play();
    engine.RunFrames(8);
    EXPECT_FALSE(source->IsPlaying());

    source->pitch = 1.0f;
    source->loop = true;
    source->Play();
    // 100 frames are 3.33 s, more than six passes of the clip.
    engine.RunFrames(100);
    EXPECT_TRUE(source->IsPlaying());
    // Deactivating the owner ends even a looping sound.
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, VolumeIsKeptInRangeAndReadsBack) {
    source->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    source->Play();
    // 0.4 - 0.45 is below zero and is held at 0; the 3.0 further down is held at 1. Neither change
    // ends the sound, so silence is not the same as stopped.
    source->SetVolume(source->Volume() - 0.45f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_P(AudioSourceTest, ASourceWithoutAClipDoesNothing) {
    // Play without a clip must return quietly and raise no OnPlay, which is why the list of names
    // stays empty.
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(played.empty());
}

// The lambda gives the two runs readable names in place of the default /0 and /1.
INSTANTIATE_TEST_SUITE_P(Output, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DummyDevice" : "Silent"; });

TEST(AudioClipTest, ARecipeLastsUntilItsLastToneAndIsTheSameEveryTime) {
    // The second tone starts at 0.2 s and lasts 0.3 s, so the recipe ends at 0.5 s. The check
    // allows one sample of rounding.
    SoundRecipe recipe{{Tone{0.0f, 0.1f, 440.0f}, Tone{0.2f, 0.3f, 660.0f, 330.0f, Waveform::Saw}}};
    const AudioClipRef a = AudioClip::Synthesize("a", recipe);
    const AudioClipRef b = AudioClip::Synthesize("b", recipe);
    EXPECT_NEAR(a->Length(), 0.5f, 1.0f / AudioClip::kSampleRate);
    EXPECT_EQ(a->Samples(), b->Samples());
    // The gap between the tones is silent; the tones are not.
    const auto& s = a->Samples();
    // 0.15 s is midway between the end of the first tone at 0.1 s and the start of the second at
    // 0.2 s.
    EXPECT_EQ(s[static_cast<std::size_t>(0.15f * AudioClip::kSampleRate)], 0);
    int16_t loudest = 0;
    for (int16_t v : s)
        loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(v)));
    EXPECT_GT(loudest, 5000);

    // An explicit length beyond the last tone stretches the clip to it.
    recipe.length = 2.0f;
    EXPECT_NEAR(AudioClip::Synthesize("long", recipe)->Length(), 2.0f, 1e-3f);
    EXPECT_EQ(AudioClip::Synthesize("empty", SoundRecipe{})->Length(), 0.0f);
}

TEST(AudioClipTest, StockSoundsAreMadeOncePerEngineUnderTheirNames) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const AudioClipRef coin = SoundLibrary::Coin();
    EXPECT_EQ(coin, SoundLibrary::Coin());
    EXPECT_EQ(coin->Name(), "coin");
    EXPECT_EQ(SoundLibrary::Click("buttonClick")->Name(), "buttonClick");
    // The three loops must run for about 8 s or more, while the effects below have to stay between
    // 0.05 s and 1.5 s.
    for (const AudioClipRef& loop :
         {SoundLibrary::MusicLoop(), SoundLibrary::CalmLoop(), SoundLibrary::MarchLoop()})
        EXPECT_GT(loop->Length(), 7.9f) << loop->Name();
    for (const AudioClipRef& clip :
         {SoundLibrary::Whoosh(), SoundLibrary::Slice(), SoundLibrary::Hit(), SoundLibrary::Sever(),
          SoundLibrary::Chop(), SoundLibrary::Shatter(), SoundLibrary::Merge(),
          SoundLibrary::WinJingle(), SoundLibrary::FailTone(), SoundLibrary::Purchase(),
          SoundLibrary::PowerUp(), SoundLibrary::Sparkle(), SoundLibrary::Lock(),
          SoundLibrary::Unlock(), SoundLibrary::Thump(), SoundLibrary::Knockout()}) {
        EXPECT_GT(clip->Length(), 0.05f) << clip->Name();
        EXPECT_LT(clip->Length(), 1.5f) << clip->Name();
    }
}

}  // namespace
