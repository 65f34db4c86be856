/*
 * Describes stock sounds as lists of tones and hands them out as shared clips. Each public method
 * passes a name and a recipe function to Cached, which asks the current engine's AudioModule for
 * the clip and runs the recipe only when that name is new. The recipes are pure functions without
 * shared state; they fill Tone by position, in the order start, duration, frequency, endFrequency,
 * wave, volume, attack, release. Pitches are given either in hertz or through Note, and the longer
 * pieces are built in loops over bars and steps.
 */
#include "platform/audio/SoundLibrary.h"

#include <cmath>

#include "platform/audio/AudioModule.h"

namespace platform {

namespace {

// Equal temperament: 12 semitones double the frequency. Note(0) is 440 Hz, Note(-12) is 220 Hz and
// Note(3) is about 523 Hz, the C above; negative arguments go below A4.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// The lambda may capture by reference because CachedClip calls it before returning or not at all.
// The name is the whole key, so two different recipes asked for under one name both give the clip
// that was made first.
AudioClipRef Cached(const std::string& name, SoundRecipe (*recipe)()) {
    return AudioModule::Get().CachedClip(name,
                                         [&] { return AudioClip::Synthesize(name, recipe()); });
}

// A 35 ms falling blip with 12 ms of noise at its front. The inner braces fill the tone list and
// length stays 0, so the clip ends with its longest tone, as in the other recipes written this
// way.
SoundRecipe ClickRecipe() {
    return {{Tone{0.0f, 0.035f, 1800.0f, 1200.0f, Waveform::Triangle, 0.6f, 0.001f, 0.025f},
             Tone{0.0f, 0.012f, 0.0f, 0.0f, Waveform::Noise, 0.15f, 0.0f, 0.01f}}};
}

// Two notes a fourth apart, about 1976 and 2637 Hz. The second starts at 0.06 s, 10 ms before the
// first ends, so there is no gap between them.
SoundRecipe CoinRecipe() {
    return {{Tone{0.0f, 0.07f, Note(26), 0.0f, Waveform::Square, 0.25f, 0.002f, 0.02f},
             Tone{0.06f, 0.22f, Note(31), 0.0f, Waveform::Square, 0.25f, 0.002f, 0.18f}}};
}

// Attack and release take 0.28 of the noise's 0.3 s, so the sound swells and fades with hardly any
// steady part.
SoundRecipe WhooshRecipe() {
    return {{Tone{0.0f, 0.3f, 0.0f, 0.0f, Waveform::Noise, 0.35f, 0.12f, 0.16f},
             Tone{0.0f, 0.3f, 220.0f, 90.0f, Waveform::Sine, 0.2f, 0.1f, 0.15f}}};
}

// The saw falls from 2400 to 700 Hz under the noise and outlasts it by 30 ms.
SoundRecipe SliceRecipe() {
    return {{Tone{0.0f, 0.12f, 0.0f, 0.0f, Waveform::Noise, 0.45f, 0.003f, 0.1f},
             Tone{0.0f, 0.15f, 2400.0f, 700.0f, Waveform::Saw, 0.2f, 0.002f, 0.12f}}};
}

// The noise gives the first 60 ms their edge; the sine dropping to 50 Hz carries the weight after
// it.
SoundRecipe HitRecipe() {
    return {{Tone{0.0f, 0.18f, 160.0f, 50.0f, Waveform::Sine, 0.9f, 0.002f, 0.14f},
             Tone{0.0f, 0.06f, 0.0f, 0.0f, Waveform::Noise, 0.4f, 0.001f, 0.05f}}};
}

// The low sine enters at 0.12 s while the noise and the saw are still fading, which ties the cut
// to the thump. The clip ends at 0.42 s.
SoundRecipe SeverRecipe() {
    return {{Tone{0.0f, 0.22f, 0.0f, 0.0f, Waveform::Noise, 0.5f, 0.003f, 0.18f},
             Tone{0.0f, 0.2f, 3200.0f, 500.0f, Waveform::Saw, 0.22f, 0.002f, 0.16f},
             Tone{0.12f, 0.3f, 120.0f, 40.0f, Waveform::Sine, 0.9f, 0.003f, 0.25f}}};
}

// The scrape comes in 20 ms after the knock, so that the knock is heard first.
SoundRecipe ChopRecipe() {
    return {{Tone{0.0f, 0.09f, 420.0f, 260.0f, Waveform::Triangle, 0.7f, 0.001f, 0.07f},
             Tone{0.0f, 0.05f, 0.0f, 0.0f, Waveform::Noise, 0.45f, 0.001f, 0.04f},
             Tone{0.02f, 0.1f, 1800.0f, 1100.0f, Waveform::Saw, 0.12f, 0.002f, 0.08f}}};
}

// The first two tones are the crack. The debris starts at 0.05 s, before the crack has ended, and
// the noise runs on to 0.65 s.
SoundRecipe ShatterRecipe() {
    return {{Tone{0.0f, 0.06f, 0.0f, 0.0f, Waveform::Noise, 0.7f, 0.0f, 0.05f},
             Tone{0.0f, 0.08f, 900.0f, 300.0f, Waveform::Square, 0.3f, 0.001f, 0.06f},
             Tone{0.05f, 0.6f, 0.0f, 0.0f, Waveform::Noise, 0.3f, 0.02f, 0.5f},
             Tone{0.05f, 0.5f, 110.0f, 45.0f, Waveform::Sine, 0.7f, 0.005f, 0.4f}}};
}

// Glides up a fifth from C to G, then lands on the C above at 0.08 s, 20 ms before the glide ends.
SoundRecipe MergeRecipe() {
    return {{Tone{0.0f, 0.1f, Note(3), Note(10), Waveform::Triangle, 0.5f, 0.004f, 0.04f},
             Tone{0.08f, 0.25f, Note(15), 0.0f, Waveform::Sine, 0.45f, 0.004f, 0.2f}}};
}

SoundRecipe WinJingleRecipe() {
    SoundRecipe r;
    // Semitones from A4: C, E, G and the C an octave above the first.
    const int melody[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        const float at = 0.12f * static_cast<float>(i);
        // The first three notes last 0.14 s but start 0.12 s apart, so each runs 20 ms into the
        // next. The fourth, at 0.36 s, is held for 0.6 s.
        r.tones.push_back(Tone{at, i == 3 ? 0.6f : 0.14f, Note(melody[i]), 0.0f, Waveform::Square,
                               0.22f, 0.004f, i == 3 ? 0.45f : 0.05f});
    }
    // The same C major triad an octave lower, starting and ending with the held last note, so the
    // clip is 0.96 s long.
    for (int semitone : {3, 7, 10})
        r.tones.push_back(
            Tone{0.36f, 0.6f, Note(semitone - 12), 0.0f, Waveform::Triangle, 0.2f, 0.01f, 0.45f});
    return r;
}

// Both tones slide downwards, and the second starts exactly where the first ends. Its drop is the
// larger one, six semitones against two, ending at 220 Hz.
SoundRecipe FailToneRecipe() {
    return {{Tone{0.0f, 0.25f, Note(-2), Note(-4), Waveform::Saw, 0.3f, 0.005f, 0.08f},
             Tone{0.25f, 0.55f, Note(-6), Note(-12), Waveform::Saw, 0.3f, 0.005f, 0.4f}}};
}

SoundRecipe MusicLoopRecipe() {
    SoundRecipe r;
    // Four bars of two seconds. No tone runs past 8 s, the last pads ending exactly there; a later
    // tone would lengthen the clip and put a pause into the loop.
    r.length = 8.0f;
    // I – V – vi – IV in C, one bar of two seconds each: pads, a bass pulse and a light arpeggio.
    const int chords[4][3] = {{-9, -5, -2}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}};
    for (int bar = 0; bar < 4; ++bar) {
        const float start = 2.0f * static_cast<float>(bar);
        // Pads sound an octave below the chord table and fill the whole bar.
        for (int note : chords[bar])
            r.tones.push_back(
                Tone{start, 2.0f, Note(note - 12), 0.0f, Waveform::Triangle, 0.1f, 0.15f, 0.3f});
        // The bass repeats the chord's first note two octaves down, every half second; in the
        // first bar that is Note(-33), about 65 Hz.
        for (int beat = 0; beat < 4; ++beat)
            r.tones.push_back(Tone{start + 0.5f * static_cast<float>(beat), 0.3f,
                                   Note(chords[bar][0] - 24), 0.0f, Waveform::Sine, 0.3f, 0.005f,
                                   0.2f});
        // Eight steps over three chord notes: step % 3 gives 0, 1, 2, 0, 1, 2, 0, 1, and the
        // pattern starts afresh on the first note in each bar.
        for (int step = 0; step < 8; ++step)
            r.tones.push_back(Tone{start + 0.25f * static_cast<float>(step), 0.2f,
                                   Note(chords[bar][step % 3] + 12), 0.0f, Waveform::Square, 0.04f,
                                   0.003f, 0.15f});
    }
    return r;
}

// The rising glide, from 500 to 1100 Hz, is what sets this apart from the falling knocks.
SoundRecipe PopRecipe() {
    return {{Tone{0.0f, 0.08f, 500.0f, 1100.0f, Waveform::Sine, 0.55f, 0.002f, 0.05f}}};
}

// Two ringing notes a fifth apart, with 30 ms of noise for the moment of contact. The higher note
// is quieter and ends first.
SoundRecipe ClinkRecipe() {
    return {{Tone{0.0f, 0.3f, Note(22), 0.0f, Waveform::Triangle, 0.4f, 0.001f, 0.26f},
             Tone{0.0f, 0.22f, Note(29), 0.0f, Waveform::Sine, 0.25f, 0.001f, 0.2f},
             Tone{0.0f, 0.03f, 0.0f, 0.0f, Waveform::Noise, 0.2f, 0.0f, 0.025f}}};
}

// Very short and quiet, at about 3136 Hz.
SoundRecipe TickRecipe() {
    return {{Tone{0.0f, 0.05f, Note(34), 0.0f, Waveform::Square, 0.12f, 0.001f, 0.04f}}};
}

// The second note is three semitones lower and starts 10 ms after the first has ended, so the two
// stay separate.
SoundRecipe RefuseRecipe() {
    return {{Tone{0.0f, 0.09f, Note(-9), 0.0f, Waveform::Triangle, 0.3f, 0.004f, 0.05f},
             Tone{0.1f, 0.14f, Note(-12), 0.0f, Waveform::Triangle, 0.3f, 0.004f, 0.1f}}};
}

SoundRecipe RunLoopRecipe() {
    SoundRecipe r;
    // As in MusicLoopRecipe, the tones must end by 8 s to keep the loop seamless; the last pads
    // end exactly there.
    r.length = 8.0f;
    // i – VI – III – VII in A minor at 150 beats a minute: pads, a pumping bass and a snare hit.
    const int chords[4][3] = {{-12, -9, -5}, {-16, -12, -9}, {-9, -5, -2}, {-14, -10, -7}};
    for (int bar = 0; bar < 4; ++bar) {
        const float start = 2.0f * static_cast<float>(bar);
        for (int note : chords[bar])
            r.tones.push_back(
                Tone{start, 2.0f, Note(note), 0.0f, Waveform::Saw, 0.05f, 0.05f, 0.2f});
        // Eight steps of 0.25 s fill the bar. The bass plays the chord's first note an octave down
        // on each of them.
        for (int step = 0; step < 8; ++step) {
            const float at = start + 0.25f * static_cast<float>(step);
            r.tones.push_back(Tone{at, 0.2f, Note(chords[bar][0] - 12), 0.0f, Waveform::Square,
                                   0.12f, 0.003f, 0.15f});
            // Noise falls on steps 1, 3, 5 and 7, halfway between the half-second beats.
            if (step % 2 == 1)
                r.tones.push_back(
                    Tone{at, 0.08f, 0.0f, 0.0f, Waveform::Noise, 0.12f, 0.001f, 0.07f});
        }
    }
    return r;
}

// Three notes climb a major triad, each starting before the previous one ends, while a low sine
// falling from 180 to 90 Hz sounds from the start as the knock.
SoundRecipe PurchaseRecipe() {
    return {{Tone{0.0f, 0.06f, Note(29), 0.0f, Waveform::Square, 0.2f, 0.002f, 0.04f},
             Tone{0.05f, 0.07f, Note(33), 0.0f, Waveform::Square, 0.2f, 0.002f, 0.05f},
             Tone{0.1f, 0.2f, Note(36), 0.0f, Waveform::Triangle, 0.25f, 0.002f, 0.16f},
             Tone{0.0f, 0.14f, 180.0f, 90.0f, Waveform::Sine, 0.6f, 0.002f, 0.1f}}};
}

SoundRecipe PowerUpRecipe() {
    SoundRecipe r;
    const int climb[] = {0, 4, 7};
    // Adding 3 moves the climb from A to C, giving semitones 3, 7 and 10.
    for (int i = 0; i < 3; ++i)
        r.tones.push_back(Tone{0.07f * static_cast<float>(i), 0.09f, Note(climb[i] + 3), 0.0f,
                               Waveform::Square, 0.18f, 0.003f, 0.05f});
    // The held pair starts at 0.21 s, the next 0.07 s step after the climb: a C and the G a fifth
    // above it.
    r.tones.push_back(Tone{0.21f, 0.35f, Note(15), 0.0f, Waveform::Triangle, 0.3f, 0.004f, 0.28f});
    r.tones.push_back(Tone{0.21f, 0.35f, Note(22), 0.0f, Waveform::Sine, 0.2f, 0.004f, 0.28f});
    return r;
}

SoundRecipe SparkleRecipe() {
    SoundRecipe r;
    const int notes[] = {15, 19, 22, 27, 31};
    // Notes start 0.05 s apart but last 0.25 s, so from 0.2 s all five ring together.
    for (int i = 0; i < 5; ++i)
        r.tones.push_back(Tone{0.05f * static_cast<float>(i), 0.25f, Note(notes[i]), 0.0f,
                               Waveform::Triangle, 0.22f, 0.002f, 0.2f});
    r.tones.push_back(Tone{0.0f, 0.5f, 0.0f, 0.0f, Waveform::Noise, 0.05f, 0.1f, 0.35f});
    // Starts as the first arpeggio note ends and carries the sound on to 0.75 s.
    r.tones.push_back(Tone{0.25f, 0.5f, Note(27), 0.0f, Waveform::Sine, 0.2f, 0.01f, 0.4f});
    return r;
}

// The click ends at 0.03 s and the clunk starts at 0.04 s; the short gap keeps them apart as two
// events.
SoundRecipe LockRecipe() {
    return {{Tone{0.0f, 0.03f, 2400.0f, 1600.0f, Waveform::Triangle, 0.4f, 0.001f, 0.02f},
             Tone{0.04f, 0.16f, 260.0f, 150.0f, Waveform::Sine, 0.7f, 0.002f, 0.12f},
             Tone{0.04f, 0.2f, Note(10), 0.0f, Waveform::Triangle, 0.2f, 0.002f, 0.16f}}};
}

// Lock turned round: the low tone comes first, and both glides rise instead of falling.
SoundRecipe UnlockRecipe() {
    return {{Tone{0.0f, 0.12f, 150.0f, 260.0f, Waveform::Sine, 0.5f, 0.002f, 0.08f},
             Tone{0.1f, 0.04f, 1600.0f, 2400.0f, Waveform::Triangle, 0.35f, 0.001f, 0.03f}}};
}

// Built like HitRecipe but shorter and higher, so it sounds lighter.
SoundRecipe ThumpRecipe() {
    return {{Tone{0.0f, 0.1f, 220.0f, 90.0f, Waveform::Sine, 0.8f, 0.001f, 0.08f},
             Tone{0.0f, 0.04f, 0.0f, 0.0f, Waveform::Noise, 0.3f, 0.001f, 0.03f}}};
}

// Three stages that overlap: the blow at 0 s, a groan sliding down an octave from 0.1 s, and from
// 0.35 s a chime on the same two pitches as ClinkRecipe.
SoundRecipe KnockoutRecipe() {
    return {{Tone{0.0f, 0.2f, 140.0f, 45.0f, Waveform::Sine, 0.9f, 0.001f, 0.16f},
             Tone{0.0f, 0.08f, 0.0f, 0.0f, Waveform::Noise, 0.45f, 0.001f, 0.06f},
             Tone{0.1f, 0.45f, Note(-14), Note(-26), Waveform::Saw, 0.15f, 0.02f, 0.3f},
             Tone{0.35f, 0.5f, Note(22), 0.0f, Waveform::Triangle, 0.25f, 0.003f, 0.4f},
             Tone{0.35f, 0.5f, Note(29), 0.0f, Waveform::Sine, 0.18f, 0.003f, 0.4f}}};
}

SoundRecipe CalmLoopRecipe() {
    SoundRecipe r;
    // The loop rule of the other music holds here: nothing may end after 8 s.
    r.length = 8.0f;
    // vi – IV – I – V in C at 60 beats a minute: soft pads, a walking bass and a bell each bar.
    const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};
    for (int bar = 0; bar < 4; ++bar) {
        const float start = 2.0f * static_cast<float>(bar);
        for (int note : chords[bar])
            r.tones.push_back(
                Tone{start, 2.0f, Note(note - 12), 0.0f, Waveform::Sine, 0.09f, 0.4f, 0.5f});
        // Two beats of one second. The index beat * 2 picks entries 0 and 2, the root and then the
        // fifth of the chord, which makes the bass walk.
        for (int beat = 0; beat < 2; ++beat)
            r.tones.push_back(Tone{start + static_cast<float>(beat), 0.9f,
                                   Note(chords[bar][beat * 2] - 24), 0.0f, Waveform::Triangle,
                                   0.22f, 0.01f, 0.5f});
        // The bell enters between the two bass notes, on the chord's top note an octave up, and
        // ends 0.3 s before the bar does.
        r.tones.push_back(Tone{start + 0.5f, 1.2f, Note(chords[bar][2] + 12), 0.0f,
                               Waveform::Triangle, 0.05f, 0.005f, 1.0f});
    }
    return r;
}

SoundRecipe MarchLoopRecipe() {
    SoundRecipe r;
    r.length = 8.0f;
    // i – i – VI – VII in D minor at 120 beats a minute: kick, snare, a stomping bass, horns.
    const int roots[4] = {-7, -7, -14, -12};
    for (int bar = 0; bar < 4; ++bar) {
        const float start = 2.0f * static_cast<float>(bar);
        r.tones.push_back(
            Tone{start, 2.0f, Note(roots[bar]), 0.0f, Waveform::Saw, 0.05f, 0.08f, 0.3f});
        // Seven semitones above the root is a fifth. With no third in between, the horns sound
        // open.
        r.tones.push_back(
            Tone{start, 2.0f, Note(roots[bar] + 7), 0.0f, Waveform::Saw, 0.04f, 0.08f, 0.3f});
        for (int beat = 0; beat < 4; ++beat) {
            const float at = start + 0.5f * static_cast<float>(beat);
            // The kick sounds on each beat, its fall from 120 to 45 Hz giving the punch.
            r.tones.push_back(Tone{at, 0.15f, 120.0f, 45.0f, Waveform::Sine, 0.5f, 0.001f, 0.12f});
            r.tones.push_back(
                Tone{at, 0.3f, Note(roots[bar] - 12), 0.0f, Waveform::Square, 0.1f, 0.003f, 0.2f});
            // Beats count from 0, so the snare falls on the second and fourth beat of the bar.
            if (beat % 2 == 1)
                r.tones.push_back(
                    Tone{at, 0.1f, 0.0f, 0.0f, Waveform::Noise, 0.18f, 0.001f, 0.08f});
        }
    }
    return r;
}

}  // namespace

// Here and below, a caller's own name gives a separate clip: the same recipe asked for under two
// names is synthesized and cached twice.
AudioClipRef SoundLibrary::Click(const std::string& name) {
    return Cached(name, &ClickRecipe);
}
AudioClipRef SoundLibrary::Coin(const std::string& name) {
    return Cached(name, &CoinRecipe);
}
AudioClipRef SoundLibrary::Whoosh(const std::string& name) {
    return Cached(name, &WhooshRecipe);
}
AudioClipRef SoundLibrary::Slice(const std::string& name) {
    return Cached(name, &SliceRecipe);
}
AudioClipRef SoundLibrary::Hit(const std::string& name) {
    return Cached(name, &HitRecipe);
}
AudioClipRef SoundLibrary::Sever(const std::string& name) {
    return Cached(name, &SeverRecipe);
}
AudioClipRef SoundLibrary::Chop(const std::string& name) {
    return Cached(name, &ChopRecipe);
}
AudioClipRef SoundLibrary::Shatter(const std::string& name) {
    return Cached(name, &ShatterRecipe);
}
AudioClipRef SoundLibrary::Merge(const std::string& name) {
    return Cached(name, &MergeRecipe);
}
AudioClipRef SoundLibrary::WinJingle(const std::string& name) {
    return Cached(name, &WinJingleRecipe);
}
AudioClipRef SoundLibrary::FailTone(const std::string& name) {
    return Cached(name, &FailToneRecipe);
}
AudioClipRef SoundLibrary::Pop(const std::string& name) {
    return Cached(name, &PopRecipe);
}
AudioClipRef SoundLibrary::Clink(const std::string& name) {
    return Cached(name, &ClinkRecipe);
}
AudioClipRef SoundLibrary::Tick(const std::string& name) {
    return Cached(name, &TickRecipe);
}
AudioClipRef SoundLibrary::Refuse(const std::string& name) {
    return Cached(name, &RefuseRecipe);
}
AudioClipRef SoundLibrary::RunLoop(const std::string& name) {
    return Cached(name, &RunLoopRecipe);
}
AudioClipRef SoundLibrary::MusicLoop(const std::string& name) {
    return Cached(name, &MusicLoopRecipe);
}
AudioClipRef SoundLibrary::Purchase(const std::string& name) {
    return Cached(name, &PurchaseRecipe);
}
AudioClipRef SoundLibrary::PowerUp(const std::string& name) {
    return Cached(name, &PowerUpRecipe);
}
AudioClipRef SoundLibrary::Sparkle(const std::string& name) {
    return Cached(name, &SparkleRecipe);
}
AudioClipRef SoundLibrary::Lock(const std::string& name) {
    return Cached(name, &LockRecipe);
}
AudioClipRef SoundLibrary::Unlock(const std::string& name) {
    return Cached(name, &UnlockRecipe);
}
AudioClipRef SoundLibrary::Thump(const std::string& name) {
    return Cached(name, &ThumpRecipe);
}
AudioClipRef SoundLibrary::Knockout(const std::string& name) {
    return Cached(name, &KnockoutRecipe);
}
AudioClipRef SoundLibrary::CalmLoop(const std::string& name) {
    return Cached(name, &CalmLoopRecipe);
}
AudioClipRef SoundLibrary::MarchLoop(const std::string& name) {
    return Cached(name, &MarchLoopRecipe);
}

}  // namespace platform
