/*
 * Runs a currency wallet inside a small scene without a display and checks its balances, their
 * saved form and the coins and icons that fly to the counter. Loading the scene builds a fresh
 * wallet, while the store belongs to the engine and carries saved balances from one load to the
 * next. Values that a test puts in the store before opening the scene are therefore what the
 * wallet loads. Amounts change either at once through an update or later, when a thrown coin or a
 * burst icon finishes its flight, so those tests advance the engine by frames or seconds before
 * they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/CurrenciesHandler.h"
#include "economy/CurrencyAdder.h"
#include "helpers/VectorExtensions.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

// A scene with a wallet of coins and diamonds: a counter at the top right of the canvas, a
// world camera, and a camera on the interface plane for positions of interface elements.
class WalletTest : public ::testing::Test {
  protected:
    // The scene is only registered here. Build runs when a test loads scene 1, which leaves room
    // to prepare the store first.
    WalletTest() {
        engine.Module<InputModule>();
        engine.Module<StoreModule>();
        engine.RegisterScene(1, "Wallet", [this](Scene&) { Build(); });
    }

    // Runs again for each load of the scene, so the wallet member always refers to the wallet
    // built last.
    void Build() {
        SceneObject* world = SceneObject::Create("Main Camera");
        world->SetTag("MainCamera");
        world->SetPosition({0.0f, 5.0f, -10.0f});
        Camera* cam = world->AddComponent<Camera>();

        // Looks at z = 0, where the interface lies in screen pixels, framing exactly the screen.
        SceneObject* ui = SceneObject::Create("CanvasCamera");
        Camera* canvasCam = ui->AddComponent<Camera>();
        // Half the screen height divided by the tangent of half the field of view gives the
        // distance at which the view is 1920 units tall. At 60 degrees, for example, that is 960 /
        // 0.577, or about 1663.
        const float distance = 960.0f / std::tan(glm::radians(canvasCam->FieldOfView()) * 0.5f);
        ui->SetPosition({540.0f, 960.0f, -distance});
        // The interface plane lies exactly at the computed distance, so the far plane has to be
        // beyond it or the plane would be cut off.
        canvasCam->SetFarClipPlane(distance * 2.0f);

        Canvas* canvas = Canvas::Create("Canvas");
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
        RectTransform* counter = RectTransform::Create("CoinCounter", &canvas->Owner());
        // Anchored to the top right corner. On a canvas of 1080 by 1920 the offset below puts the
        // counter at (880, 1820).
        counter->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        counter->SetAnchoredPosition({-200.0f, -100.0f});
        Text* text = counter->Owner().AddComponent<Text>();
        RectTransform* layer = RectTransform::Create("Icons", &canvas->Owner());
        // The layer covers the whole canvas, so the local position of an icon inside it can be
        // compared with a canvas point.
        layer->Stretch();

        // The currencies are filled in after AddComponent has returned, so their saved balances
        // cannot be loaded during that call, only afterwards.
        wallet = SceneObject::Create("Wallet")->AddComponent<CurrenciesHandler>();
        for (CurrencyTypes type : {CurrencyTypes::Coins, CurrencyTypes::Diamond}) {
            CurrenciesHandler::Currency record;
            record.name = type == CurrencyTypes::Coins ? "Coins" : "Diamonds";
            record.type = type;
            record.icon = Sprite::Coin(64.0f);
            record.iconTarget = &counter->Owner();
            // Diamonds get no text, so the tests also run the wallet with a currency that has no
            // counter to update.
            if (type == CurrencyTypes::Coins) record.amountText = text;
            // Each thrown coin is built by this function. Its Rigidbody also serves as the mark by
            // which a test finds the coins in the scene.
            record.coinTemplate = Template([](SceneObject* parent) {
                SceneObject* coin = SceneObject::Create("Coin", parent);
                coin->AddComponent<BoxCollider>();
                coin->AddComponent<Rigidbody>();
                return coin;
            });
            wallet->currencies.push_back(std::move(record));
        }
        wallet->floatingIcon = Template([](SceneObject* parent) {
            RectTransform* icon = RectTransform::Create("FlyingIcon", parent);
            icon->Owner().AddComponent<Image>();
            return &icon->Owner();
        });
        wallet->floatingIconLayer = &layer->Owner();
        wallet->cam = cam;
        wallet->canvasCam = canvasCam;
        wallet->canvas = canvas;
    }

    // The extra frame lets the new scene run once before a test acts on it. Calling this again
    // replaces the scene but keeps the stored balances.
    void Open() {
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
    }
    int64_t Coins() { return wallet->GetAmount(CurrencyTypes::Coins); }
    // Looks the counter up by name each time, because a pointer kept from an earlier scene would
    // be stale after a reload.
    std::string Counter() {
        return engine.ActiveScene().FindObject("CoinCounter")->GetComponent<Text>()->text;
    }

    Engine engine{platform::EngineSetup({.seed = 11, .echoLog = false})};
    // Turns false once the wallet it refers to is destroyed, which the replacement test relies on.
    Ref<CurrenciesHandler> wallet;
};

TEST_F(WalletTest, CreationLoadsTheSavedBalanceAndShowsItWithoutSavingAgain) {
    Store::SetString("Currency_Coins", "1234567");
    // Leaves the store with nothing pending, so a pending write after the load could only come
    // from the wallet.
    engine.GetModule<StoreModule>()->Commit();
    // Loads without the extra frame of Open: balance and counter have to be right as soon as the
    // scene is loaded.
    engine.LoadSceneNow(1);
    EXPECT_EQ(Coins(), 1234567);
    EXPECT_EQ(Counter(), "1.2M");
    EXPECT_EQ(wallet->GetAmount(CurrencyTypes::Diamond), 0);
    EXPECT_FALSE(engine.GetModule<StoreModule>()->HasPendingWrites());
    // Reading a balance that was never saved gives 0 but must not create its key.
    EXPECT_FALSE(Store::HasKey("Currency_Diamond"));
    EXPECT_EQ(wallet->GetCurrencyName(CurrencyTypes::Diamond), "Diamonds");
    EXPECT_EQ(CurrenciesHandler::GetInstance(), wallet.Get());
}

// A charge larger than the balance goes through: 10 - 30 leaves -20, which is shown and stored.
// Callers that must not overspend have to ask CanBuy first.
TEST_F(WalletTest, SpendingHasNoFloorAndIsSaved) {
    Store::SetString("Currency_Coins", "10");
    Open();
    wallet->UpdateCurrency(-30, CurrencyTypes::Coins, false, false);
    EXPECT_EQ(Coins(), -20);
    EXPECT_EQ(Counter(), "-20");
    EXPECT_EQ(Store::GetString("Currency_Coins"), "-20");
}

TEST_F(WalletTest, CreditsAndChargesStopAtTheLimitsWithOneLineEach) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t balance;
        int64_t change;
        int64_t result;
        bool logged;
    };
    // A line is expected only where part of the change is lost. kMax - 5 plus 5 lands exactly on
    // the limit and loses nothing, and kMax plus kMin is -1, which fits.
    const Case cases[] = {
        {kMax, 1, kMax, true},   {kMax - 5, 10, kMax, true},  {kMax - 5, 5, kMax, false},
        {kMax, kMin, -1, false}, {kMin + 5, -10, kMin, true}, {kMin, -1, kMin, true},
        {kMin, kMax, -1, false},
    };
    Open();
    std::vector<std::string> lines;
    const int observer =
        Log::AddObserver([&](LogLevel, const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        // Moves the balance to the starting value by applying the difference. The rows are ordered
        // so that this subtraction stays in range; a row starting near kMin directly after one
        // ending at kMax would overflow here.
        wallet->UpdateCurrency(c.balance - Coins(), CurrencyTypes::Coins);
        lines.clear();
        wallet->UpdateCurrency(c.change, CurrencyTypes::Coins);
        EXPECT_EQ(Coins(), c.result) << c.balance << " + " << c.change;
        EXPECT_EQ(Store::GetString("Currency_Coins"), std::to_string(c.result)) << "saved as shown";
        EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.balance << " + " << c.change;
    }
    // The observer writes to a local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    Log::RemoveObserver(observer);
}

// A negative balance can arise and be saved during play, but it does not survive the next load:
// the wallet starts at 0 instead.
TEST_F(WalletTest, ASavedBalanceBelowZeroReadsAsZeroWithOneLine) {
    Store::SetString("Currency_Coins", "-20");
    std::vector<std::string> lines;
    const int observer =
        Log::AddObserver([&](LogLevel, const std::string& line) { lines.push_back(line); });
    Open();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Counter(), "0");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Currency_Coins\" is -20"), std::string::npos) << lines[0];
    EXPECT_EQ(Store::GetString("Currency_Coins"), "0") << "written back";
    // The second load finds the corrected "0" in the store, so it has nothing to report.
    Open();
    EXPECT_EQ(lines.size(), 1u) << "reported once, not in every scene";
    wallet->UpdateCurrency(5, CurrencyTypes::Coins);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "5");
    Log::RemoveObserver(observer);
}

// An exact match is enough to buy. A balance of -5 cannot pay even a price of 0, because the
// comparison is made with the negative number itself.
TEST_F(WalletTest, CanBuyComparesTheBalanceAsAFloat) {
    struct Case {
        int64_t balance;
        float price;
        bool canBuy;
    };
    Open();
    for (const Case c : {Case{10, 10.0f, true}, Case{9, 10.0f, false}, Case{10, 9.5f, true},
                         Case{-5, 0.0f, false}}) {
        wallet->UpdateCurrency(c.balance - Coins(), CurrencyTypes::Coins);
        EXPECT_EQ(wallet->CanBuy(c.price, CurrencyTypes::Coins), c.canBuy)
            << c.balance << " for " << c.price;
    }
}

// The wallet-wide event fires while the old balance is still in place, and the action for one
// currency after the new one is set. A listener that displays the balance therefore belongs on the
// second.
TEST_F(WalletTest, ChangeListenersSeeTheBalanceBeforeAndAfterInThatOrder) {
    Store::SetString("Currency_Coins", "5");
    Open();
    std::vector<std::string> seen;
    wallet->OnCurrencyChanged += [&] { seen.push_back("before " + std::to_string(Coins())); };
    wallet->AddCurrencyOnChangedAction(CurrencyTypes::Coins,
                                       [&] { seen.push_back("after " + std::to_string(Coins())); });
    wallet->UpdateCurrency(7, CurrencyTypes::Coins);
    EXPECT_EQ(seen, (std::vector<std::string>{"before 5", "after 12"}));
    wallet->UpdateCurrency(1, CurrencyTypes::Diamond);
    // The last entry also shows that the action registered for coins did not run for a diamond
    // change, as it would have added an "after" line.
    EXPECT_EQ(seen.back(), "before 12") << "the wallet-wide event runs for every currency";
}

// At most 20 coins are thrown, each carrying an equal whole share. For 45 that is 45 / 20 = 2 per
// coin, so 40 are credited and 5 are lost. Zero and negative amounts throw nothing.
TEST_F(WalletTest, ThrownCoinsShareTheAmountAndDropTheRemainder) {
    struct Case {
        int64_t amount;
        bool isFake;
        int coins;
        int64_t credited;
    };
    for (const Case c :
         {Case{5, false, 5, 5}, Case{0, false, 0, 0}, Case{-3, false, 0, 0},
          Case{100, false, 20, 100}, Case{100, true, 20, 0}, Case{45, false, 20, 40}}) {
        // A new scene starts with an empty pool, so the count belongs to this row alone. The
        // balance is carried over through the store, which is why credits are measured against the
        // amount before the throw.
        Open();
        const int64_t before = Coins();
        wallet->Spawn3DCurrency(c.amount, CurrencyTypes::Coins, {0.0f, 2.0f, 0.0f}, c.isFake);
        EXPECT_EQ(wallet->currencies[0].spawnedObjs.Count(), c.coins) << c.amount;
        EXPECT_EQ(Coins(), before) << "nothing is credited before a coin lands";
        // Long enough for the longest rest of 1.6 s and the icon's flight after it.
        engine.RunSeconds(2.5);
        EXPECT_EQ(Coins() - before, c.credited) << c.amount << (c.isFake ? " fake" : "");
        EXPECT_EQ(Store::GetString("Currency_Coins", "0"), std::to_string(Coins()));
    }
}

// Each coin rests between 1.1 s and 1.6 s, then hides and hands over to an icon that starts
// where the coin was on the canvas.
TEST_F(WalletTest, AThrownCoinWaitsThenHidesAndItsIconStartsWhereItWas) {
    Open();
    wallet->Spawn3DCurrency(20, CurrencyTypes::Coins, {0.0f, 2.0f, 0.0f});
    const std::vector<Rigidbody*> coins = engine.ActiveScene().FindObjectsOfType<Rigidbody>();
    ASSERT_EQ(coins.size(), 20u);
    Canvas* canvas = engine.ActiveScene().FindObjectOfType<Canvas>();
    Camera* cam = engine.ActiveScene().FindObject("Main Camera")->GetComponent<Camera>();
    SceneObject* counter = engine.ActiveScene().FindObject("CoinCounter");
    // The counter lies on the interface plane and is projected with the canvas camera; the coins
    // are in the world and need the main camera. Mixing the two would give unrelated canvas
    // points.
    const Vector3 target = Wexa::Helpers::VectorExtensions::WorldToCanvasPoint(
        counter->Position(), *canvas,
        engine.ActiveScene().FindObject("CanvasCamera")->GetComponent<Camera>());
    double first = 0.0;
    double last = 0.0;
    int hidden = 0;
    // 60 frames at 30 per second cover 2 s, past the latest moment at which a coin may hide.
    for (int frame = 1; frame <= 60; ++frame) {
        // Remembers which coins were visible before the frame, so that a coin is examined only in
        // the frame in which it disappears.
        std::vector<bool> was;
        for (Rigidbody* coin : coins)
            was.push_back(coin->Owner().ActiveSelf());
        engine.HeadlessFrame();
        for (std::size_t i = 0; i < coins.size(); ++i) {
            if (!was[i] || coins[i]->Owner().ActiveSelf()) continue;
            if (hidden++ == 0) first = frame / 30.0;
            last = frame / 30.0;
            const Vector3 start = Wexa::Helpers::VectorExtensions::WorldToCanvasPoint(
                coins[i]->Owner().Position(), *canvas, cam);
            // Its first step of flight has moved it by less than a hundredth of the way.
            const float slack = 0.01f * glm::distance(target, start) + 0.5f;
            const auto& icons = engine.ActiveScene().FindObject("Icons")->Children();
            EXPECT_TRUE(std::any_of(icons.begin(), icons.end(),
                                    [&](const auto& icon) {
                                        // Inactive icons are skipped, because only one in flight
                                        // can have taken over from the coin.
                                        return icon->ActiveSelf() &&
                                               glm::distance(icon->LocalPosition(), start) < slack;
                                    }))
                << "frame " << frame;
        }
    }
    EXPECT_EQ(hidden, 20) << "every coin hides once its icon takes over";
    EXPECT_GE(first, 1.1 - 1e-9);
    // Hiding is noticed at the end of a frame, so the last coin may appear up to one frame later
    // than its 1.6 s.
    EXPECT_LE(last, 1.6 + 1.0 / 30.0);
}

TEST_F(WalletTest, BurstIconsStartAtTheGivenPointOfTheInterface) {
    Open();
    const Vector3 from(200.0f, 300.0f, 0.0f);
    // A frame of no time: the burst's first step stays on the starting point.
    engine.Frame(0.0);
    wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, from, true);
    Canvas* canvas = engine.ActiveScene().FindObjectOfType<Canvas>();
    Camera* canvasCam = engine.ActiveScene().FindObject("CanvasCamera")->GetComponent<Camera>();
    const Vector3 expected =
        Wexa::Helpers::VectorExtensions::WorldToCanvasPoint(from, *canvas, canvasCam);
    const auto& icons = engine.ActiveScene().FindObject("Icons")->Children();
    // Even an amount of 1 sends two icons, and both must start at the same point.
    ASSERT_EQ(icons.size(), 2u);
    for (const auto& icon : icons)
        EXPECT_LT(glm::distance(icon->LocalPosition(), expected), 0.5f);
}

// Icons stay busy 1.5 s of game clock after they are handed out, coins 3 s, whether or not
// their flight is over.
TEST_F(WalletTest, ThePoolsKeepIconsBusyForOneAndAHalfSecondsAndCoinsForThree) {
    // Each row repeats a spawn after a delay. Too early, the first objects are still busy and the
    // pool doubles, from 2 icons to 4 or from 5 coins to 10; later they are reused and the count
    // stays the same.
    struct Case {
        bool coins;
        double again;
        int count;
    };
    for (const Case c :
         {Case{false, 1.4, 4}, Case{false, 1.6, 2}, Case{true, 2.9, 10}, Case{true, 3.1, 5}}) {
        Open();
        auto spawn = [&] {
            if (c.coins) {
                wallet->Spawn3DCurrency(5, CurrencyTypes::Coins, {0.0f, 2.0f, 0.0f});
            } else {
                wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true);
            }
        };
        spawn();
        engine.RunSeconds(c.again);
        spawn();
        const int count =
            c.coins ? wallet->currencies[0].spawnedObjs.Count() : wallet->icons.Count();
        EXPECT_EQ(count, c.count) << (c.coins ? "coins " : "icons ") << c.again;
    }
}

TEST_F(WalletTest, ABurstFliesTwoIconsAndOnlyTheFirstFlightCredits) {
    Open();
    // The returned handle follows the flight that credits, which lets the loop below stop on the
    // frame in which the amount should arrive.
    const SequenceHandle crediting =
        wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true);
    EXPECT_EQ(wallet->icons.Count(), 2);
    int frames = 0;
    // The limit of 120 frames keeps a flight that never ends from hanging the test.
    while (crediting.IsRunning() && frames < 120) {
        EXPECT_EQ(Coins(), 0);
        engine.HeadlessFrame();
        ++frames;
    }
    EXPECT_EQ(Coins(), 1) << "credited on the frame its icon lands";
    engine.RunSeconds(2.0);
    // By now the second icon has landed as well, and the balance has not moved again.
    EXPECT_EQ(Coins(), 1);

    wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true, true);
    engine.RunSeconds(2.0);
    EXPECT_EQ(Coins(), 1) << "a fake burst credits nothing";
}

// Landed icons are switched off but keep their last position, so the end point of the flight can
// still be read from them.
TEST_F(WalletTest, AnIconEndsOnItsCounter) {
    Open();
    wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {200.0f, 300.0f, 0.0f}, true);
    engine.RunSeconds(2.0);
    Canvas* canvas = engine.ActiveScene().FindObjectOfType<Canvas>();
    SceneObject* counter = engine.ActiveScene().FindObject("CoinCounter");
    const Vector2 expected = canvas->ScreenToCanvasPoint(Vector2(counter->Position()));
    for (const auto& child : engine.ActiveScene().FindObject("Icons")->Children()) {
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_NEAR(child->LocalPosition().x, expected.x, 0.5f);
        EXPECT_NEAR(child->LocalPosition().y, expected.y, 0.5f);
    }
}

// At time scale 0 the game clock stands still, yet both kinds of flight finish: 20 from the coins
// and 1 from the burst make 21.
TEST_F(WalletTest, FlightsRunOnInRealTimeDuringPause) {
    Open();
    Time::SetTimeScaleAndFixedStep(0.0f);
    wallet->Spawn3DCurrency(20, CurrencyTypes::Coins, {0.0f, 2.0f, 0.0f});
    wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true);
    engine.RunSeconds(2.5);
    EXPECT_EQ(Coins(), 21);
}

// The flights follow real time while the pool follows the game clock: 0.6 s at three times the
// speed is 1.8 s, more than the 1.5 s an icon stays busy.
TEST_F(WalletTest, AtTimeScaleThreeAFlyingIconIsHandedOutAgainAfterHalfASecond) {
    Open();
    Time::SetTimeScaleAndFixedStep(3.0f);
    wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true);
    engine.RunSeconds(0.6);
    wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true);
    EXPECT_EQ(wallet->icons.Count(), 2) << "1.8 s of game clock freed both busy icons";
    engine.RunSeconds(2.0);
    // The icons were reused for the second burst, and that must not cancel or overwrite the first
    // burst's amount.
    EXPECT_EQ(Coins(), 2) << "each flight credits its own amount";
}

// An amount is credited on landing only, so leaving the scene while coins and icons are under way
// loses it.
TEST_F(WalletTest, AFlightCutShortByASceneChangeIsNeverCredited) {
    Open();
    wallet->Spawn3DCurrency(10, CurrencyTypes::Coins, {0.0f, 2.0f, 0.0f});
    wallet->Spawn2DCurrency(5, CurrencyTypes::Coins, {540.0f, 960.0f, 0.0f}, true);
    // Ten frames are a third of a second, well before the first coin stops resting at 1.1 s.
    engine.RunFrames(10);
    SceneManager::LoadScene(1);
    engine.RunSeconds(3.0);
    EXPECT_EQ(Coins(), 0);
    // Not even a zero was saved, so the abandoned flights did not touch the store after the
    // change.
    EXPECT_FALSE(Store::HasKey("Currency_Coins"));
}

// The most recent wallet wins: within a frame the earlier one is destroyed and its reference turns
// false.
TEST_F(WalletTest, ALaterWalletReplacesTheRegisteredOne) {
    Open();
    Ref<CurrenciesHandler> first = wallet;
    SceneObject* other = SceneObject::Create("Other");
    auto* second = other->AddComponent<CurrenciesHandler>();
    engine.HeadlessFrame();
    EXPECT_FALSE(first);
    EXPECT_EQ(CurrenciesHandler::GetInstance(), second);

    Open();
    EXPECT_EQ(CurrenciesHandler::GetInstance(), wallet.Get()) << "found in the new scene";
}

// The amount goes through the scene's wallet and is saved at once. The key uses "Diamond", not the
// display name "Diamonds", so renaming a currency on screen does not affect saves.
TEST_F(WalletTest, TheAdderGivesAThousandOfItsCurrency) {
    Open();
    CurrencyAdder* adder = SceneObject::Create("Adder")->AddComponent<CurrencyAdder>();
    adder->currencyType = CurrencyTypes::Diamond;
    adder->AddCurrency();
    EXPECT_EQ(wallet->GetAmount(CurrencyTypes::Diamond), 1000);
    EXPECT_EQ(Store::GetString("Currency_Diamond"), "1000");
}

}  // namespace
