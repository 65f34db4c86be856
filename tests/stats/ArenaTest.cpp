/*
 * Opens a small arena in a headless engine, taps on world positions and checks what each tap does
 * to health, log lines and the diamond balance. Open stores the attack value and loads scene 1,
 * whose registered callback runs Build, so the value has to be in place before the load. Build
 * fills near, far and offLayer, which are therefore usable only after Open. Tap projects a world
 * position through the main camera and feeds it to the input module. Diamonds won are credited
 * later than the hit that wins them, so tests of the balance must let time run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/kit/MetaWallet.h"
#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "stats/EnemyBehaviour.h"
#include "stats/PlayerBehaviour.h"
#include "stats/StatsHandler.h"

using namespace platform;
using Wexa::Stats::EnemyBehaviour;
using Wexa::Stats::StatTypes;

namespace {

// A camera looking down +z at an enemy of 10 health 10 units away, one about 158 away, an enemy
// off the "Enemy" layer and a bare collider on it; the player deals 5 × the attack value.
class ArenaTest : public ::testing::Test {
  protected:
    ArenaTest() {
        input = &engine.Module<InputModule>();
        engine.Module<StoreModule>();
        Log::AddObserver([this](LogLevel, const std::string& line) { lines.push_back(line); });
        engine.RegisterScene(1, "Arena", [this](Scene&) { Build(); });
    }

    // The attack value is written first because Build copies it into the stat during the load. The
    // log is cleared last, so lines holds just what a test's own taps produce.
    void Open(float attackValue) {
        attack = attackValue;
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
        lines.clear();
    }

    // The two flags vary one condition at a time: a target without the layer still has its
    // EnemyBehaviour, and one without the behaviour can still be hit through its collider. The
    // component's maxHp is set before the scene's first frame, and hp reads the same 10 once Open
    // returns.
    SceneObject* Target(const std::string& name, Vector3 at, bool enemyLayer, bool enemy) {
        SceneObject* object = SceneObject::Create(name);
        object->SetPosition(at);
        if (enemyLayer) object->SetLayer(LayerMask::NameToLayer("Enemy"));
        object->AddComponent<BoxCollider>();
        if (enemy) object->AddComponent<EnemyBehaviour>()->maxHp = 10.0f;
        return object;
    }

    void Build() {
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->SetPosition({0.0f, 1.0f, -5.0f});
        Camera* camera = cameraObject->AddComponent<Camera>();
        Canvas* canvas = Canvas::Create("Canvas");
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
        content::BuildMetaWallet(*canvas, *camera, {CurrencyTypes::Diamond});

        auto db = std::make_shared<Wexa::Stats::StatsDB>();
        // With no level bought, a stat's effect is its base value, so the attack passed here is
        // itself the damage factor; the ceiling just has to lie above it.
        db->stats.push_back(std::make_shared<Wexa::Stats::Stat>("Attack", "", nullptr, 10, attack,
                                                                attack + 1.0f, StatTypes::Attack));
        db->stats[0]->Init();
        SceneObject::Create("StatsHandler")
            ->AddComponent<Wexa::Stats::StatsHandler>(CurrencyTypes::Diamond)
            ->statsDB = db;

        near = Target("Near", {0.0f, 1.0f, 5.0f}, true, true);
        // The line from the camera to this target crosses z = 5 at x = 30 × 10 / 155, about 1.94,
        // between Near at 0 and OffLayer at 3, so neither stands in the way of a tap on it.
        far = Target("Far", {30.0f, 1.0f, 150.0f}, true, true);
        offLayer = Target("OffLayer", {3.0f, 1.0f, 5.0f}, false, true);
        Target("Bare", {-3.0f, 1.0f, 5.0f}, true, false);

        auto* player = SceneObject::Create("Player")->AddComponent<Wexa::Stats::PlayerBehaviour>();
        player->baseDamage = 5.0f;
        player->cam = camera;
    }

    Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Press and release get a frame each, so the press is seen before it ends and the next Tap
    // counts as a new one.
    void Tap(Vector3 world) {
        const Vector2 at = ScreenOf(world);
        input->PointerDown(at.x, at.y);
        engine.HeadlessFrame();
        input->PointerUp(at.x, at.y);
        engine.HeadlessFrame();
    }
    static float Hp(SceneObject* object) { return object->GetComponent<EnemyBehaviour>()->hp; }
    int64_t Diamonds() {
        return CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Diamond);
    }

    Engine engine{EngineSetup({.seed = 5, .echoLog = false})};
    InputModule* input = nullptr;
    std::vector<std::string> lines;
    float attack = 1.0f;
    Ref<SceneObject> near;
    Ref<SceneObject> far;
    Ref<SceneObject> offLayer;
};

TEST_F(ArenaTest, ATapDealsTheBaseDamageTimesTheAttackValueAndLogsIt) {
    Open(1.5f);
    EXPECT_FLOAT_EQ(Hp(near), 10.0f);
    // 5 × 1.5 takes 7.5 of the 10 health and leaves 2.5.
    Tap(near->Position());
    EXPECT_FLOAT_EQ(Hp(near), 2.5f);
    EXPECT_EQ(lines, std::vector<std::string>{"8"}) << "7.5 as a unit text";
}

TEST_F(ArenaTest, AnEnemyAtExactlyNothingDropsTenDiamondsAndIsWholeAgain) {
    Open(1.0f);
    Tap(near->Position());
    EXPECT_FLOAT_EQ(Hp(near), 5.0f);
    // The second 5 brings the health to exactly 0, which already counts as a win: the enemy is
    // back at 10 within the same tap.
    Tap(near->Position());
    EXPECT_FLOAT_EQ(Hp(near), 10.0f);
    EXPECT_EQ(Diamonds(), 0) << "credited when the diamonds reach the counter";
    engine.RunSeconds(4.0);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Store::GetString("Currency_Diamond"), "10");
}

TEST_F(ArenaTest, TheDiamondsOfAWinSpringFromOneUnitAboveTheEnemy) {
    Open(1.0f);
    Tap(near->Position());
    const Vector2 at = ScreenOf(near->Position());
    input->PointerDown(at.x, at.y);
    engine.HeadlessFrame();  // the second tap wins; the diamonds have not moved yet
    const Vector3 above = near->Position() + Vector3(0.0f, 1.0f, 0.0f);
    // Build itself adds no Rigidbody to the targets, so a search by that type picks out the drops.
    const std::vector<Rigidbody*> diamonds = FindObjectsOfType<Rigidbody>();
    ASSERT_EQ(diamonds.size(), 10u);
    for (const Rigidbody* diamond : diamonds)
        EXPECT_LT(glm::distance(diamond->Owner().Position(), above), 1e-4f);
}

TEST_F(ArenaTest, TapsTooFarAwayOffTheEnemyLayerOrOnABareColliderDoNothing) {
    Open(1.0f);
    // Far has both the layer and the behaviour, so distance alone spares it; the next taps meet a
    // wrong layer, a missing EnemyBehaviour and empty space.
    Tap(far->Position());
    Tap(offLayer->Position());
    Tap({-3.0f, 1.0f, 5.0f});
    Tap({0.0f, 8.0f, 5.0f});
    EXPECT_FLOAT_EQ(Hp(far), 10.0f);
    EXPECT_FLOAT_EQ(Hp(offLayer), 10.0f);
    EXPECT_FLOAT_EQ(Hp(near), 10.0f);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ArenaTest, HoldingDealsDamageOnceAndEachNewPressAgain) {
    Open(1.0f);
    const Vector2 at = ScreenOf(near->Position());
    input->PointerDown(at.x, at.y);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(Hp(near), 5.0f);
    input->PointerUp(at.x, at.y);
    engine.HeadlessFrame();
    // A second hit takes the remaining 5 and restores the enemy, so 10 at the end means two hits
    // in all; the check for 5 above rules out that none landed.
    input->PointerDown(at.x, at.y);
    engine.HeadlessFrame();
    input->PointerUp(at.x, at.y);
    engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(Hp(near), 10.0f);
}

}  // namespace
