// One fixed physics step of a board of 300 resting bodies with 40 triggers touching them: through
// the engine (transforms in, step, motion out, trigger stays to the components) against raw
// Bullet stepping the same world, and heap allocations in a steady step (operator new and
// Bullet's own allocator, both counted below).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Core.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/setup/EngineSetup.h"

namespace {
// The partner of CountedMalloc in Bullet's allocator hooks. It only frees: allocations are
// counted, releases are not.
void CountedFree(void* p) {
    std::free(p);
}
}  // namespace

using namespace platform;

namespace {

constexpr int kBodies = 300;
constexpr int kTriggers = 40;
constexpr int kColumns = 20;
// The bodies are one unit wide, so this leaves a gap of 0.5 between neighbours and each rests on
// the ground alone.
constexpr float kSpacing = 1.5f;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 300;  // long enough for the bodies to come to rest

Vector3 BodyPosition(int i) {
    return {(static_cast<float>(i % kColumns) - kColumns / 2) * kSpacing, 0.5f,
            (static_cast<float>(i / kColumns) - 7) * kSpacing};
}
// Each trigger encloses one body, spread over the board.
Vector3 TriggerPosition(int j) {
    // The integer division gives a stride of 7, so the last trigger, 39, is on body 273, still
    // within the 300. A trigger reaches 0.6 from its centre and the next body begins at 1.0, so it
    // touches no second body.
    return BodyPosition(j * (kBodies / kTriggers));
}

struct EngineBoard {
    EngineBoard() {
        auto* ground = SceneObject::Create("Ground");
        ground->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(60.0f, 1.0f, 60.0f));
        for (int i = 0; i < kBodies; ++i) {
            auto* piece = SceneObject::Create("Piece");
            piece->SetPosition(BodyPosition(i));
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<Rigidbody>();
        }
        for (int j = 0; j < kTriggers; ++j) {
            auto* zone = SceneObject::Create("Zone");
            zone->SetPosition(TriggerPosition(j));
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetSize(Vector3(1.2f));
            box->SetIsTrigger(true);
        }
        // 300 steps of 0.02 s are six simulated seconds, run here so that the benchmark's loop
        // sees only the settled board.
        for (int s = 0; s < kSettleSteps; ++s)
            physics.Step(kStep);
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    // Must stay below engine: members are initialised in the order of declaration, and Get takes
    // no engine, so one has to exist already.
    PhysicsModule& physics = PhysicsModule::Get();
};

// The same world on Bullet alone, with the same shapes, groups and settings.
struct RawBoard {
    // Two objects are paired only if each one's mask holds the other's group. Bodies accept both
    // groups, while the ground and the triggers accept bodies only, so the triggers never pair
    // with the ground they dip into.
    static constexpr int kBodyGroup = 1 << 6;
    static constexpr int kStaticGroup = 1 << 7;

    RawBoard()
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes the bounds of active objects only. The ground and the triggers are
        // put to sleep for this reason, and so need their transforms set before they are added to
        // the world.
        world.setForceUpdateAllAabbs(false);
        // Bullet's box takes half extents: 30, 0.5, 30 is the 60 by 1 by 60 ground of EngineBoard.
        groundShape = std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30));
        ground.setCollisionShape(groundShape.get());
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground.forceActivationState(ISLAND_SLEEPING);  // a static shape that does not move rests
        world.addCollisionObject(&ground, kStaticGroup, kBodyGroup);
        bodyShape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        // Computed once, since all bodies share one shape and one mass.
        btVector3 inertia(0, 0, 0);
        bodyShape->calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kBodies; ++i) {
            const Vector3 p = BodyPosition(i);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, bodyShape.get(), inertia));
            // With no motion state to take a position from, the body has to be placed by hand,
            // before the world computes its first bounds.
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            // Bullet scales the spin by (1 - damping) to the power of the step time. This value
            // makes that e^(-0.05 * time), a loss of about 4.9% per second; linear motion is not
            // damped.
            body->setDamping(0.0f, 1.0f - std::exp(-0.05f));
            world.addRigidBody(body.get(), kBodyGroup, kBodyGroup | kStaticGroup);
            bodies.push_back(std::move(body));
        }
        triggerShape = std::make_unique<btBoxShape>(btVector3(0.6f, 0.6f, 0.6f));
        for (int j = 0; j < kTriggers; ++j) {
            const Vector3 p = TriggerPosition(j);
            auto trigger = std::make_unique<btCollisionObject>();
            trigger->setCollisionShape(triggerShape.get());
            // Overlaps with a trigger are still detected, but they push nothing.
            trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                       btCollisionObject::CF_STATIC_OBJECT);
            trigger->forceActivationState(ISLAND_SLEEPING);
            trigger->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            world.addCollisionObject(trigger.get(), kStaticGroup, kBodyGroup);
            triggers.push_back(std::move(trigger));
        }
        // With 0 as the most substeps, Bullet advances by exactly the time given, in one step,
        // instead of collecting time and interpolating. Each call is thus one step, as in
        // EngineBoard.
        for (int s = 0; s < kSettleSteps; ++s)
            world.stepSimulation(kStep, 0, kStep);
    }

    // The world keeps plain pointers to objects it does not own. Bodies, triggers and ground are
    // declared after it and so destroyed before it; they have to be taken out first, or the
    // world's destructor would reach freed objects.
    ~RawBoard() {
        for (auto& t : triggers)
            world.removeCollisionObject(t.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }

    // The world is built from the addresses of the four members above it, so they must be declared
    // before it and outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::unique_ptr<btBoxShape> groundShape;
    std::unique_ptr<btBoxShape> bodyShape;
    std::unique_ptr<btBoxShape> triggerShape;
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btCollisionObject>> triggers;
};

void BM_RawBulletStep(benchmark::State& state) {
    RawBoard board;
    for (auto _ : state)
        board.world.stepSimulation(kStep, 0, kStep);
}
BENCHMARK(BM_RawBulletStep)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EngineFixedStep(benchmark::State& state) {
    EngineBoard board;
    long steps = 0;
    // Read after the board has been built and settled, so only the timed steps count. Bullet's
    // allocations are included through the hooks set in main.
    const long before = AllocationCount();
    for (auto _ : state) {
        board.physics.Step(kStep);
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_EngineFixedStep)->Repetitions(5)->ReportAggregatesOnly(true);

// A pile of touching bodies, each carrying a trigger that reaches into its neighbours, stepped
// until it rests: the cost of one step, awake and at rest, by the pile's size.
struct Pile {
    explicit Pile(int count) {
        auto* ground = SceneObject::Create("Ground");
        ground->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 200.0f));
        // Chooses a square base that gives about three layers. For 100 bodies, sqrt(33.3) rounds
        // up to 6, so the layers hold 36, 36 and 28; for 10 the side is 2, with layers of 4, 4 and
        // 2.
        const int side = static_cast<int>(std::ceil(std::sqrt(count / 3.0)));
        for (int i = 0; i < count; ++i) {
            const int layer = i / (side * side);
            const int cell = i % (side * side);
            auto* piece = SceneObject::Create("Piece");
            // The step of 1.01 leaves a gap of 0.01 between unit boxes, so no pair starts out
            // overlapping and being pushed apart.
            piece->SetPosition(Vector3(static_cast<float>(cell % side) * 1.01f,
                                       0.5f + static_cast<float>(layer) * 1.01f,
                                       static_cast<float>(cell / side) * 1.01f));
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<Rigidbody>();
            // A child of the piece, so the trigger moves along with its body.
            auto* sensor = SceneObject::Create("Sensor", piece);
            auto* box = sensor->AddComponent<BoxCollider>();
            // Reaches 0.8 from the centre, while a side neighbour begins at 0.51, so the trigger
            // goes 0.29 deep into it.
            box->SetSize(Vector3(1.6f));
            box->SetIsTrigger(true);
            box->SetTriggerMask(LayerMask::Of(0));
            // The sensors' own layer is not in the mask of layer 0 given to their triggers.
            sensor->SetLayer(9);
        }
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    PhysicsModule& physics = PhysicsModule::Get();
};

// A fresh pile for each repetition, timed over steps that end before any body could fall asleep
// (two seconds at rest): left running, a small pile would soon be measured asleep.
constexpr int kAwakeSteps = 50;

void BM_PileStepAwake(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)));
    // One untimed step absorbs the work of the first contact. With the kAwakeSteps that follow,
    // the pile has run 51 steps, or 1.02 s, when the timing ends.
    pile.physics.Step(kStep);
    for (auto _ : state)
        pile.physics.Step(kStep);
}
// The iteration count is fixed because the library would otherwise choose its own and could run
// past the awake phase.
BENCHMARK(BM_PileStepAwake)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kAwakeSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PileStepAtRest(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)));
    // 1800 steps are 36 simulated seconds. No iteration count is set for this benchmark, as it
    // measures a pile already at rest however many steps follow.
    for (int s = 0; s < 6 * kSettleSteps; ++s)
        pile.physics.Step(kStep);
    for (auto _ : state)
        pile.physics.Step(kStep);
}
BENCHMARK(BM_PileStepAtRest)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints, after the table, the engine's step over raw Bullet's and each pile's step as a ratio to
// the smallest pile of its kind, all from the medians of the repetitions.
class PileReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string name = run.run_name.function_name;
            const std::string& size = run.run_name.args;
            // The two board benchmarks take no argument and are kept by name alone; the piles are
            // kept by name and size.
            if (size.empty()) {
                steps_[name] = run.GetAdjustedCPUTime();
                continue;
            }
            // Accepts a size with or without a name before it: "count:100" is read after the
            // colon, and in a plain "100" the failed find gives npos, which plus 1 wraps to 0, the
            // start of the text.
            medians_[name][std::stoi(size.substr(size.find(':') + 1))] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A filter on the command line can leave out either benchmark. Without the check,
        // operator[] would add the absent one as 0 and the ratio would be meaningless.
        if (steps_.count("BM_EngineFixedStep") && steps_.count("BM_RawBulletStep"))
            std::printf("engine fixed step / raw Bullet step (medians): %.2f\n",
                        steps_["BM_EngineFixedStep"] / steps_["BM_RawBulletStep"]);
        for (const auto& [name, sizes] : medians_) {
            // The map is sorted by size, so its first entry is the smallest pile that ran, and a
            // name is stored only together with a size, so there is one. The times are in
            // microseconds because the pile benchmarks set that unit.
            const double smallest = sizes.begin()->second;
            for (const auto& [size, time] : sizes)
                std::printf("%s %d bodies: %.1f us, x%.2f of %d\n", name.c_str(), size, time,
                            time / smallest, sizes.begin()->first);
        }
    }

  private:
    std::map<std::string, std::map<int, double>> medians_;
    std::map<std::string, double> steps_;
};

}  // namespace

int main(int argc, char** argv) {
    // Set before any benchmark builds a world, so that the blocks Bullet releases through
    // CountedFree are ones it got from CountedMalloc.
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    benchmark::Initialize(&argc, argv);
    PileReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
