/*
 * Checks vignettes, particle bursts, trails, debug lines and the notice by the frame data they
 * produce, so no picture is ever read back. A test changes a component, runs frames where time has
 * to pass, then calls BuildFrame and reads the billboards, ribbons, vignette or interface items in
 * it. Frame counts stand in for seconds throughout, so the lifetimes set here and the numbers
 * passed to RunFrames have to be changed together.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderModule.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Volume.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

class EffectsTest : public ::testing::Test {
  protected:
    // Must stay above the reference below: members are initialised in the order they are declared,
    // and RenderModule::Get() is asked for the module only once this engine exists.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    RenderModule& render = RenderModule::Get();
};

TEST_F(EffectsTest, VignetteVolumesBlendByWeightInPriorityOrder) {
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.0f);
    EXPECT_FALSE(render.CurrentVignette().enabled);

    // The first argument is the layer and the second the priority; the weight is left out and
    // starts at 0, so the volume has no effect until a test raises it. At weight 0.5 the blend
    // goes halfway from nothing to 0.7, which is 0.35.
    Volume* flash = Volume::CreateTemporary(3, 100.0f, Vignette{.intensity = 0.7f});
    EXPECT_EQ(flash->Owner().Layer(), 3);
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.0f);  // created at weight 0
    flash->weight = 0.5f;
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.35f);
    EXPECT_EQ(render.CurrentVignette().color, Color(0, 0, 0, 1));  // the default colour
    EXPECT_FLOAT_EQ(render.BuildFrame().vignette.intensity, 0.35f);

    // A lower priority blends first, so the higher one is laid over it.
    Volume* base = Volume::CreateTemporary(0, 1.0f, Vignette{.intensity = 0.2f}, 1.0f);
    // The base brings the intensity to 0.2 at full weight, then the flash goes half of the way
    // from there to 0.7, giving 0.45. Blended the other way round, the base at weight 1 would
    // cover the flash and leave 0.2.
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.2f + (0.7f - 0.2f) * 0.5f);
    flash->weight = 1.0f;
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.7f);

    // With the base out of the blend the flash works on 0 alone, so a weight of 2 taken as it
    // stands would give 1.4 instead of 0.7.
    base->SetEnabled(false);
    flash->weight = 2.0f;  // weights beyond 1 count as 1
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.7f);

    // A frame is run between destroying the object and asking for the vignette again.
    Destroy(&flash->Owner());
    engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(render.CurrentVignette().intensity, 0.0f);
}

TEST_F(EffectsTest, ABurstRisesSpreadsFadesAndEnds) {
    SceneObject* spot = SceneObject::Create("Spot");
    spot->SetPosition({1.0f, 2.0f, 3.0f});
    auto* effect = spot->AddComponent<ParticleEffect>();
    effect->startColor = {1.0f, 0.2f, 0.1f, 1.0f};
    effect->burstCount = 30;
    effect->lifetime = 1.0f;
    engine.HeadlessFrame();
    EXPECT_FALSE(effect->IsPlaying());

    // The burst is there as soon as Play returns, with no frame in between, and a particle that
    // has not aged yet still has exactly the start colour.
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    ASSERT_EQ(effect->Particles().size(), 30u);
    EXPECT_EQ(render.BuildFrame().billboards.size(), 30u);
    EXPECT_EQ(render.BuildFrame().billboards[0].color, Color(1.0f, 0.2f, 0.1f, 1.0f));

    engine.RunFrames(10);
    // meanY adds up a thirtieth of each height and so ends as the average. The other two keep the
    // largest value: one particle away from x 1 is enough for the spread, while an alpha below 1
    // means that the whole burst has begun to fade.
    float meanY = 0.0f, spreadX = 0.0f, alpha = 0.0f;
    for (const auto& p : effect->Particles()) {
        meanY += p.position.y / 30.0f;
        spreadX = std::max(spreadX, std::abs(p.position.x - 1.0f));
        alpha = std::max(alpha, effect->ColorOf(p).a);
    }
    EXPECT_GT(meanY, 2.1f);  // risen from y 2
    EXPECT_GT(spreadX, 0.05f);
    EXPECT_LT(alpha, 1.0f);

    // Forty frames have passed since Play by then, so a frame must last more than about 0.031 s
    // for the 1.25 s to be over.
    engine.RunFrames(30);  // past the longest life (1.25 s)
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(render.BuildFrame().billboards.empty());
}

TEST_F(EffectsTest, ABurstStandsStillWhileTimeIsStoppedAndStopEndsIt) {
    auto* effect = SceneObject::Create("Spot")->AddComponent<ParticleEffect>();
    engine.HeadlessFrame();
    effect->Play();
    // Kept as a copy, to compare with the same particle after five frames at time scale 0.
    const Vector3 before = effect->Particles()[0].position;
    Time::SetTimeScale(0.0f);
    engine.RunFrames(5);
    EXPECT_EQ(effect->Particles()[0].position, before);
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(EffectsTest, TheSameSeedAndPlaysGiveTheSameBursts) {
    // Each run has an engine of its own with the same seed and returns the position by value,
    // since the effect it was read from goes when the lambda ends.
    const auto run = [] {
        Engine local{platform::EngineSetup({.seed = 1, .echoLog = false})};
        auto* effect = SceneObject::Create("Spot")->AddComponent<ParticleEffect>();
        local.HeadlessFrame();
        effect->Play();
        local.RunFrames(3);
        return effect->Particles()[5].position;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(EffectsTest, ATrailFollowsTheObjectWhileEmittingAndFadesAway) {
    SceneObject* blade = SceneObject::Create("Blade");
    auto* trail = blade->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->emitting = false;
    for (int i = 0; i < 5; ++i) {
        blade->Translate({0.2f, 0.0f, 0.0f});
        engine.HeadlessFrame();
    }
    EXPECT_TRUE(trail->Points().empty());

    trail->emitting = true;
    // Each frame that moves the emitting object adds one point. Six points make five segments of
    // two triangles, so 5 * 6 = 30 ribbon vertices, and the newest point lies where the object is
    // now.
    for (int i = 0; i < 6; ++i) {
        blade->Translate({0.2f, 0.0f, 0.0f});
        engine.HeadlessFrame();
    }
    ASSERT_EQ(trail->Points().size(), 6u);
    EXPECT_FLOAT_EQ(trail->Points().back().position.x, blade->Position().x);
    EXPECT_EQ(render.BuildFrame().ribbons.size(), 5u * 6u);  // two triangles per segment

    // Standing still adds no points; the old ones age out after `time`.
    trail->emitting = false;
    // Ten frames have to outlast the trail's 0.3 s; a longer `time` needs more of them.
    engine.RunFrames(10);
    EXPECT_TRUE(trail->Points().empty());

    trail->emitting = true;
    blade->Translate({0.2f, 0.0f, 0.0f});
    engine.HeadlessFrame();
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
}

TEST_F(EffectsTest, DebugLinesAreDrawnForTheirFrameOrTheirDurationAsThinStrips) {
    // Without a duration a line lasts for its own frame, while the second is given 0.5 s. Each
    // becomes two triangles, six vertices, and the first two vertices of a strip lie across it, so
    // their distance is its width.
    Debug::DrawLine({0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}, Color(1.0f, 0.0f, 0.0f, 1.0f));
    Debug::DrawLine({0.0f, 1.0f, 5.0f}, {0.0f, 2.0f, 5.0f}, Color(1.0f), 0.5f);
    const auto& strips = render.BuildFrame().ribbons;
    ASSERT_EQ(strips.size(), 2u * 6u);
    EXPECT_EQ(strips[0].color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(glm::distance(strips[0].position, strips[1].position), 0.04f, 1e-5f);

    engine.HeadlessFrame();
    EXPECT_EQ(render.BuildFrame().ribbons.size(), 6u) << "only the lasting line is left";
    // Together with the frame above this makes 16 frames, enough to use up the 0.5 s of the second
    // line.
    engine.RunFrames(15);
    EXPECT_TRUE(render.BuildFrame().ribbons.empty());
}

}  // namespace

namespace {

// Both effects have the same settings and play in the same frame of one seeded engine, so a seed
// shared by all effects would make their first particles leave alike.
TEST(ParticleSeedTest, TwoEffectsPlayedTogetherBurstDifferently) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    auto* a = SceneObject::Create("A")->AddComponent<ParticleEffect>();
    auto* b = SceneObject::Create("B")->AddComponent<ParticleEffect>();
    a->Play();
    b->Play();
    EXPECT_NE(a->Particles()[0].velocity, b->Particles()[0].velocity);
}

TEST_F(EffectsTest, ANoticeIsDrawnOverTheInterfaceAtTheTopUntilItIsCleared) {
    engine.Module<InputModule>().SetScreenSize(540, 960);
    render.notice = "Progress can't be saved: disk full";
    const UiDrawList& ui = render.BuildFrame().ui;
    ASSERT_GE(ui.items.size(), 2u);
    // The notice adds its panel and then its text at the very end of the list, which is why they
    // are looked for from the back. The scene has no canvas, so the list is empty once the notice
    // is cleared.
    const UiDraw& panel = ui.items[ui.items.size() - 2];
    const UiDraw& text = ui.items.back();
    EXPECT_EQ(panel.shape, UiShape::Rect);
    EXPECT_EQ(text.shape, UiShape::Text);
    EXPECT_EQ(text.text, "Progress can't be saved: disk full");
    EXPECT_GT(text.min.y, 960.0f * 0.95f) << "along the top edge";
    EXPECT_LE(text.max.y, 960.0f);
    EXPECT_GE(text.min.x, 0.0f);
    EXPECT_LE(text.max.x, 540.0f);

    render.notice.clear();
    EXPECT_TRUE(render.BuildFrame().ui.items.empty());
}

TEST_F(EffectsTest, ABurstOverTheInterfaceIsDrawnAfterItWhereTheCameraSeesIt) {
    engine.Module<InputModule>().SetScreenSize(540, 960);
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    eye->SetPosition({0.0f, 0.0f, -10.0f});
    Canvas* canvas = Canvas::Create("Canvas");
    canvas->Owner().AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.2f, 1.0f);  // opaque
    SceneObject* at = SceneObject::Create("Burst");
    at->SetPosition({1.0f, 2.0f, 0.0f});
    auto* over = at->AddComponent<ParticleEffect>();
    over->overInterface = true;
    auto* among = SceneObject::Create("Plain")->AddComponent<ParticleEffect>();
    engine.HeadlessFrame();
    over->Play();
    among->Play();

    const RenderFrame& frame = render.BuildFrame();
    EXPECT_EQ(frame.billboards.size(), among->Particles().size()) << "only the plain burst";
    const std::size_t count = over->Particles().size();
    // The opaque image accounts for the one item more than the particles. It also has to be an
    // ASSERT: with fewer items than particles the unsigned subtraction in the loop below would
    // wrap round.
    ASSERT_GE(frame.ui.items.size(), count + 1);
    const Vector3 centre = camera->WorldToScreenPoint(at->Position());
    for (std::size_t i = frame.ui.items.size() - count; i < frame.ui.items.size(); ++i) {
        const UiDraw& dot = frame.ui.items[i];
        EXPECT_EQ(dot.shape, UiShape::Circle);
        const Vector2 mid = (dot.min + dot.max) * 0.5f;
        EXPECT_LT(glm::distance(mid, Vector2(centre)), 5.0f) << "at the burst, as it starts";
        EXPECT_GT(dot.max.x - dot.min.x, 1.0f) << "sized by its distance";
    }
}

}  // namespace
