/*
 * Gives the stats tests a headless scene built from data they set beforehand. A test fills stats
 * through AddStat and rows directly, then calls Open, which loads scene 1; the registered callback
 * runs Build, which turns both lists into a stat table, a StatsHandler and its interface rows. The
 * accessors go through the handler's instance and are meant for use after Open. Presses are sent
 * to the input module at a button's screen centre, and engine frames of a thirtieth of a second
 * carry them on.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/armory/StatsTab.h"
#include "content/kit/MetaWallet.h"
#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "stats/StatsHandler.h"

// A scene with a wallet of coins and diamonds and one stats handler whose stats and rows the test
// sets before opening it; a finger that presses and holds the rows' buttons; the log's lines.
class StatsFixture : public ::testing::Test {
  protected:
    // What Build copies into a handler's StatUnit, with multiplier going to UITextMultiplier. A
    // row with withButton false has a null holdButton, so Hold and HoldButtonFor must not be used
    // on it.
    struct Row {
        Wexa::Stats::StatTypes statType = Wexa::Stats::StatTypes::Attack;
        float price = 10.0f;
        float offset = 0.0f;
        float multiplier = 1.0f;
        std::string prefix;
        std::string suffix;
        bool unitText = false;
        bool withButton = true;
    };

    StatsFixture() {
        input = &engine.Module<platform::InputModule>();
        engine.Module<platform::StoreModule>();
        platform::Log::AddObserver(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
        // The callback runs at the load and not here, so it sees whatever the test has added by
        // then.
        engine.RegisterScene(1, "Stats", [this](platform::Scene&) { Build(); });
    }

    // A stat of the table: base 1, ceiling 2, ten levels unless the test says otherwise.
    void AddStat(Wexa::Stats::StatTypes type, float base = 1.0f, float ceil = 2.0f,
                 int maxLevel = 10) {
        stats.push_back({type, base, ceil, maxLevel});
    }

    // The scene opens; with `diamonds` saved first when given, so the rows' first refresh sees
    // them.
    void Open(std::optional<int64_t> diamonds = std::nullopt) {
        // Without a value the saved balance stays as it is, which differs from passing 0, as that
        // writes a balance of "0".
        if (diamonds) platform::Store::SetString("Currency_Diamond", std::to_string(*diamonds));
        engine.GetModule<platform::StoreModule>()->Commit();
        // Cleared before the load, so lines also keeps what is logged while the scene opens.
        lines.clear();
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
    }

    Wexa::Stats::StatsHandler& Handler() { return *Wexa::Stats::StatsHandler::GetInstance(); }
    // Build appends units in the order of rows, so i is the row's index there; it is not checked
    // against the size.
    Wexa::Stats::StatsHandler::StatUnit& Unit(int i = 0) {
        return Handler().stats[static_cast<std::size_t>(i)];
    }
    Wexa::Stats::StatUI& RowUI(int i = 0) { return *Unit(i).statUI; }
    Wexa::Stats::HoldButton& Hold(int i = 0) { return *RowUI(i).holdButton; }

    int64_t Diamonds() {
        return CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Diamond);
    }

    // A change of the balance; the rows' refresh before it still sees the old one.
    void Credit(int64_t amount) {
        CurrenciesHandler::GetInstance()->UpdateCurrency(amount, CurrencyTypes::Diamond);
    }

    // The finger goes down on row i's button, stays `seconds` and lifts.
    void HoldButtonFor(double seconds, int i = 0) {
        // The frame after the press already counts as a thirtieth of a second, so that much is
        // taken off the rest: 0.5 s is 1 frame plus 14. The shortest hold is therefore 1/30, which
        // TapButton uses and which leaves 0 s to run.
        const platform::Vector2 at =
            Hold(i).Owner().GetComponent<platform::RectTransform>()->ScreenCenter();
        input->PointerDown(at.x, at.y);
        engine.HeadlessFrame();
        engine.RunSeconds(seconds - 1.0 / 30.0);
        input->PointerUp(at.x, at.y);
        engine.HeadlessFrame();
    }
    void TapButton(int i = 0) { HoldButtonFor(1.0 / 30.0, i); }

    // Counts whole lines that match exactly, not lines that contain the text.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<Row> rows;
    std::vector<std::string> lines;
    // Declared after lines, the engine is destroyed before it, so a line logged during its
    // shutdown still has a vector to go to.
    platform::Engine engine{platform::EngineSetup({.seed = 3, .echoLog = false})};
    // Belongs to the engine; the fixture only borrows it.
    platform::InputModule* input = nullptr;

  private:
    struct StatSpec {
        Wexa::Stats::StatTypes type;
        float base;
        float ceil;
        int maxLevel;
    };

    // Reads stats and rows once per load, so changes made after Open do not reach the scene that
    // is already open.
    void Build() {
        platform::SceneObject* cameraObject = platform::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        platform::Camera* camera = cameraObject->AddComponent<platform::Camera>();
        platform::Canvas* canvas = platform::Canvas::Create("Canvas");
        canvas->GetComponent<platform::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
        content::BuildMetaWallet(*canvas, *camera, {CurrencyTypes::Coins, CurrencyTypes::Diamond});

        auto db = std::make_shared<Wexa::Stats::StatsDB>();
        for (const StatSpec& s : stats) {
            // The level limit comes before base and ceiling here, unlike the order in StatSpec and
            // AddStat.
            db->stats.push_back(std::make_shared<Wexa::Stats::Stat>(
                "Stat", "A stat", platform::Sprite::Circle(10.0f), s.maxLevel, s.base, s.ceil,
                s.type));
        }
        auto* handler = platform::SceneObject::Create("StatsHandler")
                            ->AddComponent<Wexa::Stats::StatsHandler>(CurrencyTypes::Diamond);
        // The table and the units below are attached before the scene's first frame, which Open
        // runs after the load.
        handler->statsDB = db;
        float y = 500.0f;
        for (const Row& row : rows) {
            // The handler's current size numbers the row and the unit's id, giving Row0 and Buy0
            // first, so the unit may be appended only after both are set.
            Wexa::Stats::StatUI* ui = content::BuildStatRow(
                &canvas->Owner(), "Row" + std::to_string(handler->stats.size()),
                "Buy" + std::to_string(handler->stats.size()), {0.0f, y});
            // The row is still built with its button; only the link from ui is cut.
            if (!row.withButton) ui->holdButton = nullptr;
            Wexa::Stats::StatsHandler::StatUnit unit;
            unit.id = static_cast<int>(handler->stats.size());
            unit.statType = row.statType;
            unit.prefix = row.prefix;
            unit.suffix = row.suffix;
            unit.UITextMultiplier = row.multiplier;
            unit.offset = row.offset;
            unit.isUsingUnitText = row.unitText;
            unit.statUI = ui;
            unit.price = row.price;
            handler->stats.push_back(std::move(unit));
            // Rows stand at 500, 160, -180 and so on, which keeps their buttons apart so that a
            // press reaches the intended one.
            y -= 340.0f;
        }
    }

    std::vector<StatSpec> stats;
};
