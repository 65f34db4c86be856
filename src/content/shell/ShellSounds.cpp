/*
 * Builds the table of playable sounds, pairing each name with a clip that SoundLibrary makes for
 * that name, plus volume, looping and pitch. ShellSounds fills the fixed entries through Named,
 * then hands the vector to AddMergeSounds, which appends one entry per merge grade. Nothing is
 * cached here: each call makes its clips again and returns a new vector that the caller owns.
 */
#include "content/shell/ShellSounds.h"

#include <cmath>
#include <string>

#include "forge/Gem.h"
#include "platform/audio/SoundLibrary.h"
#include "shell/AudioNames.h"
#include "shell/Feedback.h"

using platform::SoundLibrary;

namespace content {

namespace {

// Name and clip come by value and are moved into the sound. AddMergeSounds passes its string as an
// lvalue and so hands over a copy. The defaults describe a one-shot at unchanged pitch, so music
// has to ask for looping explicitly.
Sound Named(std::string name, platform::AudioClipRef clip, float volume, bool loop = false,
            float pitch = 1.0f) {
    Sound sound;
    sound.name = std::move(name);
    sound.clip = std::move(clip);
    sound.volume = volume;
    sound.loop = loop;
    sound.pitch = pitch;
    return sound;
}

}  // namespace

// A merge into grade 2 plays at its own pitch; each grade above rises a whole tone.
void AddMergeSounds(std::vector<Sound>& sounds) {
    // Starts at 2, so grade 1 gets no merge sound; raising Gem::kMaxGrade adds entries without a
    // change here.
    for (int grade = 2; grade <= Gem::kMaxGrade; ++grade) {
        // The grade number is appended to the shared prefix, so grade 3 ends in "3" and no two
        // grades share a name.
        const std::string name = std::string(Feedback::merge) + std::to_string(grade);
        // A whole tone is two semitones, each a factor of 2^(1/12). Grade 2 gives 2^0 = 1.0, grade
        // 3 gives 2^(2/12), about 1.122, and grade 4 about 1.26.
        const float pitch = std::pow(2.0f, 2.0f * static_cast<float>(grade - 2) / 12.0f);
        sounds.push_back(Named(name, SoundLibrary::Merge(name), 0.8f, false, pitch));
    }
}

std::vector<Sound> ShellSounds() {
    // Kept as a std::string so that the numbered variants below can be formed with +.
    const std::string music(AudioNames::backgroundMusic);
    // Looping entries stay at 0.3 to 0.35 volume, while one-shots run from 0.5 to 1.0 and so stand
    // out over the music. The "2" variant plays at 0.89, roughly a whole tone lower.
    std::vector<Sound> sounds{
        Named("buttonClick", SoundLibrary::Click("buttonClick"), 0.9f),
        Named(music, SoundLibrary::MusicLoop(music), 0.35f, true),
        Named(music + "1", SoundLibrary::MusicLoop(music + "1"), 0.35f, true),
        Named(music + "2", SoundLibrary::MusicLoop(music + "2"), 0.35f, true, 0.89f),
        Named(std::string(AudioNames::growUp), SoundLibrary::Merge(std::string(AudioNames::growUp)),
              0.9f),
        Named(std::string(AudioNames::levelComplete),
              SoundLibrary::WinJingle(std::string(AudioNames::levelComplete)), 1.0f),
        Named(std::string(AudioNames::pickup), SoundLibrary::Pop(std::string(AudioNames::pickup)),
              0.7f),
        Named(std::string(AudioNames::wrongDoor),
              SoundLibrary::FailTone(std::string(AudioNames::wrongDoor)), 0.9f),
        Named(std::string(Feedback::forgeMusic),
              SoundLibrary::MusicLoop(std::string(Feedback::forgeMusic)), 0.3f, true),
        Named(std::string(Feedback::runMusic),
              SoundLibrary::RunLoop(std::string(Feedback::runMusic)), 0.3f, true),
        Named(std::string(Feedback::slotSet), SoundLibrary::Clink(std::string(Feedback::slotSet)),
              0.8f),
        Named(std::string(Feedback::coinTick), SoundLibrary::Tick(std::string(Feedback::coinTick)),
              0.5f),
        Named(std::string(Feedback::refused), SoundLibrary::Refuse(std::string(Feedback::refused)),
              0.6f),
        Named(std::string(Feedback::cut), SoundLibrary::Slice(std::string(Feedback::cut)), 0.8f),
        Named(std::string(Feedback::sever), SoundLibrary::Sever(std::string(Feedback::sever)),
              0.9f),
        Named(std::string(Feedback::punch), SoundLibrary::Hit(std::string(Feedback::punch)), 1.0f),
        Named(std::string(Feedback::blockCut), SoundLibrary::Chop(std::string(Feedback::blockCut)),
              0.8f),
        Named(std::string(Feedback::blockBreak),
              SoundLibrary::Shatter(std::string(Feedback::blockBreak)), 0.9f),
        Named(std::string(Feedback::armoryMusic),
              SoundLibrary::CalmLoop(std::string(Feedback::armoryMusic)), 0.3f, true),
        Named(std::string(Feedback::arenaMusic),
              SoundLibrary::MarchLoop(std::string(Feedback::arenaMusic)), 0.3f, true),
        Named(std::string(Feedback::levelStart),
              SoundLibrary::Whoosh(std::string(Feedback::levelStart)), 0.7f),
        Named(std::string(Feedback::oreBought),
              SoundLibrary::Purchase(std::string(Feedback::oreBought)), 0.8f),
        Named(std::string(Feedback::statBought),
              SoundLibrary::PowerUp(std::string(Feedback::statBought)), 0.8f),
        Named(std::string(Feedback::cardEquipped),
              SoundLibrary::Lock(std::string(Feedback::cardEquipped)), 0.9f),
        Named(std::string(Feedback::cardUnequipped),
              SoundLibrary::Unlock(std::string(Feedback::cardUnequipped)), 0.8f),
        Named(std::string(Feedback::cardEnhanced),
              SoundLibrary::Sparkle(std::string(Feedback::cardEnhanced)), 0.9f),
        Named(std::string(Feedback::arenaHit), SoundLibrary::Thump(std::string(Feedback::arenaHit)),
              0.8f),
        Named(std::string(Feedback::arenaKill),
              SoundLibrary::Knockout(std::string(Feedback::arenaKill)), 1.0f),
    };
    // Added after the list because their number follows from Gem::kMaxGrade.
    AddMergeSounds(sounds);
    return sounds;
}

}  // namespace content
