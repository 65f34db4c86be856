/*
 * Plays, fades and switches sounds through an AudioManager in a small scene, and checks the
 * volume, the state of the sources and the names reported as played. The fixture builds the scene
 * in a callback, so the manager exists once Open has loaded it. The played list gathers names from
 * the module's play event, while volumes are read from the source that belongs to each sound. A
 * stored master volume has to be set before Open or applied with ChangeVolume.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioModule.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "shell/AudioManager.h"

using namespace platform;

namespace {

Sound Named(std::string name, float volume, bool loop = false) {
    Sound sound;
    sound.name = name;
    sound.volume = volume;
    sound.loop = loop;
    sound.clip = SoundLibrary::Click(name);
    return sound;
}

// A scene holding one audio manager with a click, a quiet pad and two pieces of music.
class AudioManagerTest : public ::testing::Test {
  protected:
    AudioManagerTest() {
        engine.Module<StoreModule>();
        // Subscribed before a scene is loaded, so that sounds started while one opens would be
        // recorded too.
        AudioModule::Get().OnPlay += [this](const std::string& name) { played.push_back(name); };
        engine.RegisterScene(1, "Audio", [this](Scene&) {
            SceneObject* object = SceneObject::Create("AudioManager");
            object->AddComponent<AudioSource>();  // a source of its own, not a sound's
            AudioManager* manager = object->AddComponent<AudioManager>();
            manager->sounds = {Named("buttonClick", 0.8f), Named("pad", 0.3f, true),
                               Named("backgroundMusic1", 0.5f, true),
                               Named("backgroundMusic2", 0.5f, true)};
            // Points to the manager of the scene loaded last; before Open there is none to use.
            audio = manager;
        });
    }
    // The frame after the load lets the components start. The tests touch the sources after it,
    // not before.
    void Open() {
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
    }
    // Throws on an unknown name, which fails the test with that name in the message. The reference
    // is good as long as the scene stays loaded and its list of sounds is not resized.
    Sound& Get(const std::string& name) {
        for (Sound& s : audio->sounds)
            if (s.name == name) return s;
        throw std::runtime_error("no sound " + name);
    }

    std::vector<std::string> played;
    Engine engine{platform::EngineSetup({.seed = 3, .echoLog = false})};
    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, EverySoundPlaysAtItsVolumeTimesTheMasterVolume) {
    Store::SetFloat("soundVolume", 0.5f);
    Open();
    // 0.8 of its own volume times 0.5 of the master volume gives 0.4.
    EXPECT_FLOAT_EQ(Get("buttonClick").source->Volume(), 0.4f);
    EXPECT_TRUE(Get("pad").source->loop);
    EXPECT_EQ(Get("pad").source->clip, Get("pad").clip);

    Store::SetFloat("soundVolume", 1.0f);
    audio->ChangeVolume();
    EXPECT_FLOAT_EQ(Get("buttonClick").source->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(Get("pad").source->Volume(), 0.3f);
}

TEST_F(AudioManagerTest, PlayAndStopGoByTheExactNameAndIgnoreUnknownOnes) {
    Open();
    // Differs from "buttonClick" in its first letter alone, so this must find nothing.
    audio->Play("ButtonClick");
    audio->Play("nothing");
    audio->Stop("pad");
    EXPECT_TRUE(played.empty());
    audio->Play("buttonClick");
    audio->Play("buttonClick");
    EXPECT_EQ(played, (std::vector<std::string>{"buttonClick", "buttonClick"}));
    audio->Stop("buttonClick");
    EXPECT_FALSE(Get("buttonClick").source->IsPlaying());
}

TEST_F(AudioManagerTest, TheDefaultBackgroundPicksOneOfTwoAndASameNameSwitchChangesNothing) {
    Open();
    audio->setBackgroundSound(true, "");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0] == "backgroundMusic1" || played[0] == "backgroundMusic2") << played[0];
    EXPECT_EQ(audio->currentBackground, played[0]);

    // Copied, because the switch below changes currentBackground while the old name is still
    // needed to check that its track stopped.
    const std::string current = audio->currentBackground;
    audio->setBackgroundSound(false, current);
    EXPECT_EQ(played.size(), 1u);

    audio->setBackgroundSound(false, "pad");
    EXPECT_EQ(audio->currentBackground, "pad");
    EXPECT_FALSE(Get(current).source->IsPlaying());
    EXPECT_TRUE(Get("pad").source->IsPlaying());
}

TEST_F(AudioManagerTest, TheDefaultBackgroundDrawsEitherTrack) {
    Open();
    std::set<std::string> heard;
    // Were the draw even, one track would be missed by all 40 picks with a chance of 2 in 2 to the
    // 40th. The fixed seed makes the result the same on each run.
    for (int i = 0; i < 40; ++i)
        audio->setBackgroundSound(true, "");
    for (const std::string& name : played)
        heard.insert(name);
    EXPECT_EQ(heard, (std::set<std::string>{"backgroundMusic1", "backgroundMusic2"}));
}

TEST_F(AudioManagerTest, AFadeInClimbsInSteps0f005EveryTenthOfASecondAndStandsStillInPause) {
    Open();
    audio->FadeIn("pad");
    Sound& pad = Get("pad");
    EXPECT_FLOAT_EQ(pad.source->Volume(), 0.05f) << "the first step comes before the start";
    EXPECT_TRUE(pad.source->IsPlaying());
    EXPECT_TRUE(pad.isFadingIn);

    // A full second at time scale 0 must add no step, so the fade waits in scaled time.
    Time::SetTimeScaleAndFixedStep(0.0f);
    engine.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(pad.source->Volume(), 0.05f);

    Time::SetTimeScaleAndFixedStep(1.0f);
    // Three frames are a tenth of a second, which is one step: 0.05 becomes 0.10.
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(pad.source->Volume(), 0.10f);
    engine.RunFrames(12);
    // Twelve more frames add four steps, 0.10 + 4 × 0.05 = 0.30. The tolerance allows for the
    // rounding of repeated float additions.
    EXPECT_NEAR(pad.source->Volume(), 0.30f, 1e-5f) << "six steps in about 0.6 s";
}

TEST_F(AudioManagerTest, AFadeOutLowersTheVolumeAndCancelsAFadeIn) {
    Open();
    audio->FadeIn("pad");
    engine.RunFrames(3);
    audio->FadeOut("pad");
    Sound& pad = Get("pad");
    // The flags change within the call, before another frame runs, so the two fades never pull on
    // the volume together.
    EXPECT_FALSE(pad.isFadingIn);
    EXPECT_TRUE(pad.isFadingOut);
    engine.RunSeconds(1.0);
    // Compared exactly: the fade has to end at zero and not at a small remainder or below it.
    EXPECT_EQ(pad.source->Volume(), 0.0f);
    EXPECT_TRUE(pad.source->IsPlaying()) << "a fade-out leaves the source playing";
}

}  // namespace
