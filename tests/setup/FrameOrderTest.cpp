#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderModule.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

class DrawRecorder final : public RenderDevice {
  public:
    explicit DrawRecorder(Journal* journal) : journal_(journal) {}
    void Draw(const RenderFrame&) override { journal_->push_back("render"); }
    int DrawCalls() const override { return 0; }
    bool ReadPixels(int, int, std::vector<uint8_t>&) override { return false; }

  private:
    Journal* journal_;
};

// Starts from an empty store and reports each commit as successful, so a note stands for one batch
// handed over by the engine.
class CommitRecorder final : public StoreBackend {
  public:
    explicit CommitRecorder(Journal* journal) : journal_(journal) {}
    StoreValues Load() override { return {}; }
    bool Commit(const StoreBatch&, StoreError&) override {
        journal_->push_back("store commit");
        return true;
    }

  private:
    Journal* journal_;
};

// Notes each hook it gets, and from its start on a sequence step, a tween step and a save
// on every frame, so that one frame shows every phase that reaches a component.
class PhaseProbe final : public Component {
  public:
    explicit PhaseProbe(Journal* journal) : journal_(journal) {}
    void Start() override {
        Note(Input::GetMouseButtonDown(0) ? "start, the press already read" : "start");
        StartSequence(EveryFrame());
        Tween::To(
            this, [this] { return value_; },
            [this](float v) {
                value_ = v;
                Note("tween");
            },
            1.0f, 10.0f);
    }
    void OnTriggerEnter(Collider&) override { Note("physics trigger"); }
    void Update() override {
        Note("update");
        // The frame count differs from frame to frame, so there is a changed value to commit each
        // time.
        Store::SetInt("frames", Time::FrameCount());
    }
    void LateUpdate() override { Note("late update"); }
    void Animated() { Note("animation"); }

  private:
    // Waits before its first note, so the frame that starts the sequence shows no "sequence" and
    // the next one does.
    Sequence EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note("sequence");
        }
    }
    void Note(const char* what) { journal_->push_back(what); }

    Journal* journal_;
    float value_ = 0.0f;
};

TEST(FrameOrderTest, TheSetUpEngineRunsEveryPhaseOfAFrameInItsOrder) {
    Journal journal;
    Engine engine{EngineSetup(
        {.seed = 1,
         .echoLog = false,
         .store = [&journal] { return std::make_unique<CommitRecorder>(&journal); },
         .renderDevice = [&journal] { return std::make_unique<DrawRecorder>(&journal); }})};
    SceneObject* probe = SceneObject::Create("Probe");
    auto* phases = probe->AddComponent<PhaseProbe>(&journal);
    // A clip whose event at its start notes the animation phase of the first frame.
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip{"Hold", 1.0f, false, {}, {}};
    clip.events.push_back(AnimationEvent::Call(0.0f, phases, &PhaseProbe::Animated));
    controller->states = {{"Hold", clip}};
    probe->AddComponent<Animator>(controller);
    probe->AddComponent<BoxCollider>()->SetIsTrigger(true);
    probe->AddComponent<Rigidbody>()->SetIsKinematic(true);
    SceneObject::Create("Wall")->AddComponent<BoxCollider>();
    // An interface element under the pointer, which the interface gives the press it routes.
    RectTransform* panel = RectTransform::Create("Panel", &Canvas::Create("Canvas")->Owner());
    panel->Place(Vector2(0.0f), Vector2(100000.0f));
    panel->Owner().AddComponent<Image>();
    panel->Owner().AddComponent<EventTrigger>()->Add(EventTriggerType::PointerDown) +=
        [&journal] { journal.push_back("interface press"); };
    InputModule::Get().PointerDown(10.0f, 10.0f);

    engine.HeadlessFrame();
    EXPECT_EQ(journal,
              (Journal{"interface press", "start, the press already read", "physics trigger",
                       "update", "tween", "animation", "late update", "render", "store commit"}));
    journal.clear();
    engine.HeadlessFrame();
    EXPECT_EQ(journal,
              (Journal{"update", "sequence", "tween", "late update", "render", "store commit"}));
}

// Within a phase the modules run in the order the setup adds them, and the engine tears them down
// in the reverse order, so each one's place is pinned here: the input module reads the pointer
// that the interface routes in the same phase, the store opens last (after `connect`, whose
// observers hear a save moved aside) and closes first, and moving any other is a decision to make
// here too, not by accident.
TEST(FrameOrderTest, TheSetupAddsEveryModuleInFrameOrder) {
    Engine engine{EngineSetup({.echoLog = false})};
    EXPECT_EQ(engine.ModuleNames(),
              (std::vector<std::string>{
                  "platform::InputModule", "platform::UiModule", "platform::PhysicsModule",
                  "platform::TweenModule", "platform::AnimationModule", "platform::RenderModule",
                  "platform::DebugDrawModule", "platform::AudioModule", "platform::HapticsModule",
                  "platform::AnalyticsModule", "platform::SocialModule", "platform::StoreModule"}));
}

}  // namespace
