// One fixed step of a pile of N touching bodies (N = 10, 100, 1000) while it is awake: through the
// engine (transforms in, step, motion out, trigger contacts to the components) against raw Bullet
// stepping the same pile, and the same pile with a trigger on each body reaching into its
// neighbours; a pile at rest through the engine; heap allocations per step (operator new and
// Bullet's own allocator, both counted below). Ratios and the growth over N from the medians.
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
#include "Growth.h"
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

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 300;

// Where the i-th body of a pile of `count` starts: three layers of a square, just apart.
Vector3 PilePosition(int i, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count / 3.0)));
    const int layer = i / (side * side);
    const int cell = i % (side * side);
    return {static_cast<float>(cell % side) * 1.01f, 0.5f + static_cast<float>(layer) * 1.01f,
            static_cast<float>(cell / side) * 1.01f};
}

// A pile of touching bodies on a ground, with or without a trigger on each body that reaches
// into its neighbours.
struct Pile {
    Pile(int count, bool triggers) {
        auto* ground = SceneObject::Create("Ground");
        ground->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 200.0f));
        for (int i = 0; i < count; ++i) {
            auto* piece = SceneObject::Create("Piece");
            piece->SetPosition(PilePosition(i, count));
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<Rigidbody>();
            if (!triggers) continue;
            auto* sensor = SceneObject::Create("Sensor", piece);
            auto* box = sensor->AddComponent<BoxCollider>();
            box->SetSize(Vector3(1.6f));
            box->SetIsTrigger(true);
            box->SetTriggerMask(LayerMask::Of(0));
            sensor->SetLayer(9);
        }
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    PhysicsModule& physics = PhysicsModule::Get();
};

// The same pile on Bullet alone, with the engine's shapes, groups and settings.
struct RawPile {
    // Two objects are paired only if each one's mask holds the other's group. Bodies accept both
    // groups, while the ground and the triggers accept bodies only, so the triggers never pair
    // with the ground they dip into.
    static constexpr int kBodyGroup = 1 << 6;
    static constexpr int kStaticGroup = 1 << 7;

    explicit RawPile(int count)
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        groundShape = std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100));
        ground.setCollisionShape(groundShape.get());
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground.forceActivationState(ISLAND_SLEEPING);  // a static shape that does not move rests
        world.addCollisionObject(&ground, kStaticGroup, kBodyGroup);
        bodyShape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia(0, 0, 0);
        bodyShape->calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < count; ++i) {
            const Vector3 p = PilePosition(i, count);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, bodyShape.get(), inertia));
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setDamping(0.0f, 1.0f - std::exp(-0.05f));
            body->setSleepingThresholds(0.8f, 1.0f);
            world.addRigidBody(body.get(), kBodyGroup, kBodyGroup | kStaticGroup);
            bodies.push_back(std::move(body));
        }
    }

    ~RawPile() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::unique_ptr<btBoxShape> groundShape;
    std::unique_ptr<btBoxShape> bodyShape;
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// A fresh pile for each repetition, timed over steps that end before any body could fall asleep
// (two seconds at rest): left running, a small pile would soon be measured asleep.
constexpr int kAwakeSteps = 50;

void BM_RawPileStepAwake(benchmark::State& state) {
    RawPile pile(static_cast<int>(state.range(0)));
    pile.world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state)
        pile.world.stepSimulation(kStep, 0, kStep);
}

void CountAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_PileStepAwake(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), false);
    pile.physics.Step(kStep);
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        pile.physics.Step(kStep);
    CountAllocations(state, before);
}

void BM_PileWithTriggersStepAwake(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), true);
    pile.physics.Step(kStep);
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        pile.physics.Step(kStep);
    CountAllocations(state, before);
}

void BM_PileStepAtRest(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)), true);
    for (int s = 0; s < 6 * kSettleSteps; ++s)
        pile.physics.Step(kStep);
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        pile.physics.Step(kStep);
    CountAllocations(state, before);
}

void AwakeSweep(benchmark::internal::Benchmark* b) {
    b->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(kAwakeSteps);
    b->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_RawPileStepAwake)->Apply(AwakeSweep);
BENCHMARK(BM_PileStepAwake)->Apply(AwakeSweep);
BENCHMARK(BM_PileWithTriggersStepAwake)->Apply(AwakeSweep);
BENCHMARK(BM_PileStepAtRest)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints, after the table, the engine's awake step over raw Bullet's and the one with triggers over
// the one without, size by size, and each benchmark's growth over the sizes, all from the medians
// of the repetitions.
class PileReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string& size = run.run_name.args;
            medians_[run.run_name.function_name][std::stoi(size)] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Ratio("BM_PileStepAwake", "BM_RawPileStepAwake", "engine / raw Bullet, awake pile");
        Ratio("BM_PileWithTriggersStepAwake", "BM_PileStepAwake",
              "with a trigger on each body / without, awake pile");
        for (const auto& [name, sizes] : medians_) {
            std::vector<std::pair<double, double>> points;
            std::printf("%s:", name.c_str());
            for (const auto& [size, time] : sizes) {
                std::printf("  %d bodies %.1f us", size, time);
                points.emplace_back(size, time);
            }
            if (points.size() > 1) std::printf("  growth exponent %.2f", GrowthExponent(points));
            std::printf("\n");
        }
    }

  private:
    void Ratio(const std::string& over, const std::string& under, const char* what) {
        if (!medians_.count(over) || !medians_.count(under)) return;
        std::printf("%s:", what);
        for (const auto& [size, time] : medians_[over]) {
            if (medians_[under].count(size))
                std::printf("  %d bodies %.2f", size, time / medians_[under][size]);
        }
        std::printf("\n");
    }

    std::map<std::string, std::map<int, double>> medians_;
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
