/*
 * Builds the armory's stats page: a column of upgrade rows, the diamond counter they are paid from
 * and the button to the arena. The stats table is loaded first, and a failed load puts its error
 * on the tab and creates neither handler nor rows. Otherwise each entry of the row table becomes a
 * StatUI with its widgets, which is then registered with a new StatsHandler as a StatUnit.
 * Purchases run from the hold button to StatUI::Buy, while the "?" buttons look up the handler and
 * the info panel at the moment of the click. The purchase animation and the button sprites are
 * made once and shared by the rows.
 */
#include "content/armory/StatsTab.h"

#include <array>
#include <vector>

#include "content/SceneNumbers.h"
#include "content/arena/ArenaStage.h"
#include "content/kit/MetaWallet.h"
#include "content/kit/StatIcons.h"
#include "content/kit/StatsData.h"
#include "content/kit/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/EventTrigger.h"
#include "shell/Feedback.h"
#include "stats/InfoPanel.h"
#include "stats/StatsHandler.h"

using namespace platform;
using namespace content::ui;
using Wexa::Stats::HoldButton;
using Wexa::Stats::InfoPanel;
using Wexa::Stats::StatsHandler;
using Wexa::Stats::StatTypes;
using Wexa::Stats::StatUI;
namespace pal = content::ui::palette;

namespace content {

namespace {

// How a row shows its stat and what it costs, as authored for the armory.
struct RowLook {
    // BuildStatsTab copies these fields unchanged into the handler's StatUnit; the type also
    // supplies the object names, such as StatRowAttack and BuyAttack.
    StatTypes statType;
    const char* prefix;
    const char* suffix;
    float multiplier;
    float offset;
    float price;
    bool unitText;
};

// Each row reads as what its stat does: Attack as the damage of a tap in the arena, Defence as
// the health a run's punch takes (20 less its share), Income as the share of a run's coins paid
// (100 % and more). The offset that writes Defence and Income so also raises their price with
// every level.
const std::array<RowLook, 3> kRows{{
    {StatTypes::Attack, "", " dmg", kArenaBaseDamage, 0.0f, 40.0f, false},
    {StatTypes::Defence, "", " a punch", -20.0f, 20.0f, 50.0f, false},
    {StatTypes::Income, "", " % coins", 100.0f, 100.0f, 100.0f, true},
}};

// One short swell, from 1 to 1.06 at 0.08 s and back to 1 at 0.2 s. It begins and ends at the
// resting scale, so neither entering nor leaving it makes the row jump. The empty path stands for
// the animator's own object, here the whole row.
AnimationClip PurchaseClip() {
    AnimationClip clip;
    clip.name = "Purchase";
    clip.length = 0.2f;
    clip.tracks.push_back(
        {"",
         AnimatedProperty::LocalScale,
         {{0.0f, Vector3(1.0f)}, {0.08f, Vector3(1.06f)}, {0.2f, Vector3(1.0f)}}});
    return clip;
}

// A row that swells a little on every purchase: the trigger "purchase".
std::shared_ptr<const AnimatorController> PurchaseController() {
    // Built on the first call and then shared: every row gets the same controller, held as const
    // so that no row can alter it for the others.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->parameters.push_back({"purchase", AnimatorParameterType::Trigger, false});
        // Idle writes scale 1 at both keys, so the row is held at its resting size between
        // purchases.
        AnimationClip idle;
        idle.name = "Idle";
        idle.length = 0.1f;
        idle.tracks.push_back(
            {"", AnimatedProperty::LocalScale, {{0.0f, Vector3(1.0f)}, {0.1f, Vector3(1.0f)}}});
        c->states.push_back({"Idle", idle});
        c->states.push_back({"Purchase", PurchaseClip()});
        // State and parameter names are matched as strings, so "Purchase" and "purchase" must
        // agree with the entries pushed above. The way back to Idle has an empty condition list:
        // no second trigger is needed to end the swell.
        c->transitions.push_back({"", "Purchase", {{"purchase", true}}});
        c->transitions.push_back({"Purchase", "Idle", {}, 1.0f});
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The colour is baked into each sprite, unlike the plain shapes elsewhere on the row that are
// tinted by their Image. BuildHoldButton therefore gives the Image plain white, and swapping the
// sprite is enough to change the button's colour.
struct ButtonLooks {
    SpritePtr normal = Sprite::RoundedRect({240.0f, 130.0f}, 40.0f, pal::kGreen);
    SpritePtr pressed = Sprite::RoundedRect({240.0f, 130.0f}, 40.0f, {0.16f, 0.52f, 0.28f, 1.0f});
    SpritePtr disabled = Sprite::RoundedRect({240.0f, 130.0f}, 40.0f, {0.38f, 0.40f, 0.48f, 1.0f});
};
// A function-local static, so the sprites are made when the first row is built and not during
// program start-up.
const ButtonLooks& Looks() {
    static const ButtonLooks looks;
    return looks;
}

// Fills in ui.priceText itself but leaves ui.holdButton to the caller, which stores the returned
// pointer.
HoldButton* BuildHoldButton(SceneObject* row, const std::string& name, StatUI& ui) {
    RectTransform* node = Node(name, row, {340.0f, -70.0f}, {240.0f, 130.0f});
    Image* image = AddImage(*node, Looks().normal, Color(1.0f), true);
    node->Owner().AddComponent<EventTrigger>();
    HoldButton* hold = node->Owner().AddComponent<HoldButton>();
    hold->buttonValues.image = image;
    hold->buttonValues.normalImage = Looks().normal;
    hold->buttonValues.pressedImage = Looks().pressed;
    hold->buttonValues.disabledImage = Looks().disabled;
    // The purchase goes through a Ref that is tested on each call, so the callback does not rely
    // on a bare reference to ui.
    const Ref<StatUI> target(&ui);
    hold->onClick += [target] {
        if (target) target->Buy();
    };
    AddImage(*Node("Diamond", &node->Owner(), {-70.0f, 0.0f}, {80.0f, 80.0f}), DiamondIcon(),
             Color(1.0f));
    ui.priceText = Label("Price", &node->Owner(), {35.0f, 0.0f}, {150.0f, 100.0f}, "0", 64.0f);
    return hold;
}

// The "?" of a row: the info panel explains its stat's next level.
void BuildInfoButton(SceneObject* row, StatTypes type) {
    const std::string name = "Info" + std::string(Wexa::Stats::StatTypeName(type));
    Button* button = TextButton(name, row, {440.0f, 105.0f}, {80.0f, 80.0f}, "?", pal::kPanelLight);
    button->onClick += [type] {
        // Both singletons are fetched on the click, and the press does nothing if either is
        // absent. The level is read then too, so the panel follows earlier purchases: at level 4
        // it compares 4 with 5.
        InfoPanel* info = InfoPanel::GetInstance();
        StatsHandler* handler = StatsHandler::GetInstance();
        if (!info || !handler) return;
        const int level = handler->GetStat(type)->Level();
        // The panel's entry number is the stat's enum value plus 2, so a type with value 1 opens
        // entry 3. Reordering StatTypes would change which text a row opens.
        info->ShowPanel(2 + static_cast<int>(type), level, level + 1);
    };
}

}  // namespace

// Only builds the widgets and links them to the StatUI; most texts start empty and the row belongs
// to no handler until its caller registers it, as BuildStatsTab does.
StatUI* BuildStatRow(SceneObject* parent, const std::string& rowName, const std::string& buttonName,
                     Vector2 position) {
    RectTransform* node = Node(rowName, parent, position, {1000.0f, 300.0f});
    AddImage(*node, Sprite::RoundedRect({1000.0f, 300.0f}, 50.0f), pal::kPanel);
    SceneObject* row = &node->Owner();
    StatUI* ui = row->AddComponent<StatUI>();
    RectTransform* badge = Node("IconBack", row, {-385.0f, 0.0f}, {200.0f, 200.0f});
    AddImage(*badge, Sprite::Circle(200.0f), pal::kPanelLight);
    ui->icon = AddImage(*Node("Icon", &badge->Owner(), {0.0f, 0.0f}, {160.0f, 160.0f}), nullptr,
                        Color(1.0f));
    ui->nameText = Label("Name", row, {-120.0f, 95.0f}, {300.0f, 80.0f}, "", 60.0f, pal::kGold);
    ui->nameText->alignment = TextAlignment::Left;
    ui->levelText = Label("Level", row, {150.0f, 95.0f}, {220.0f, 80.0f}, "", 44.0f, pal::kMuted);
    ui->descriptionText =
        Label("Description", row, {110.0f, 35.0f}, {760.0f, 50.0f}, "", 30.0f, pal::kMuted);
    ui->descriptionText->alignment = TextAlignment::Left;
    ui->from = Label("From", row, {-200.0f, -70.0f}, {220.0f, 80.0f}, "", 46.0f);
    ui->from->alignment = TextAlignment::Right;
    Label("Arrow", row, {-60.0f, -70.0f}, {60.0f, 80.0f}, "\u2192", 46.0f, pal::kMuted);
    ui->to = Label("To", row, {80.0f, -70.0f}, {220.0f, 80.0f}, "", 46.0f, pal::kGreen);
    ui->to->alignment = TextAlignment::Left;
    ui->holdButton = BuildHoldButton(row, buttonName, *ui);
    // Same place and size as the hold button, so it covers the button exactly once it is switched
    // on. It starts inactive.
    RectTransform* maxed = Node("MaxedOut", row, {340.0f, -70.0f}, {240.0f, 130.0f});
    AddImage(*maxed, Sprite::RoundedRect({240.0f, 130.0f}, 40.0f), pal::kGold, true);
    Label("Caption", &maxed->Owner(), {0.0f, 0.0f}, {240.0f, 120.0f}, "MAX", 64.0f, pal::kPanel);
    maxed->Owner().SetActive(false);
    ui->levelMaxedOut = &maxed->Owner();
    ui->onPurchaseAnimators.push_back(row->AddComponent<Animator>(PurchaseController()));
    return ui;
}

RectTransform* BuildStatsTab(SceneObject* parent, float scale) {
    RectTransform* tab = Node("StatsRows", parent, {0.0f, 0.0f}, {1000.0f, 1500.0f});
    tab->Owner().SetLocalScale({scale, scale, 1.0f});
    const StatsData data = LoadStatsDB();
    if (!data.db) {
        // The caller still gets a valid tab to place, only with the message on it.
        Log::Error(data.error);
        Label("StatsUnavailable", &tab->Owner(), {0.0f, 0.0f}, {1000.0f, 300.0f},
              "Stats are unavailable:\n" + data.error, 36.0f, pal::kRed);
        return tab;
    }
    // Outside the tab, so the rows are set up even while the tab is hidden.
    StatsHandler* handler =
        SceneObject::Create("StatsHandler")->AddComponent<StatsHandler>(CurrencyTypes::Diamond);
    handler->statsDB = data.db;
    // Rows are placed by their centres at y 420, 80 and -260. The step of 340 leaves a gap of 40
    // between rows 300 high.
    float y = 420.0f;
    for (const RowLook& look : kRows) {
        const std::string type(Wexa::Stats::StatTypeName(look.statType));
        StatUI* ui = BuildStatRow(&tab->Owner(), "StatRow" + type, "Buy" + type, {0.0f, y});
        BuildInfoButton(&ui->Owner(), look.statType);
        StatsHandler::StatUnit unit;
        // The size before the push serves as the id, so ids match positions in the list: 0, 1 and
        // 2.
        unit.id = static_cast<int>(handler->stats.size());
        unit.statType = look.statType;
        unit.prefix = look.prefix;
        unit.suffix = look.suffix;
        unit.UITextMultiplier = look.multiplier;
        unit.offset = look.offset;
        unit.isUsingUnitText = look.unitText;
        unit.statUI = ui;
        unit.price = look.price;
        handler->stats.push_back(std::move(unit));
        y -= 340.0f;
    }
    return tab;
}

void BuildStatsPage(const Armory& armory, SceneObject* page) {
    // A scene change ends a fast-forward: a held buy button repeats at its normal pace.
    Time::SetTimeScaleAndFixedStep(1.0f);
    // The armory's canvas is 3000 units wide on a 9:16 or taller screen, the rows are laid out
    // for 1080.
    constexpr float kScale = 2.6f;
    RectTransform* tab = BuildStatsTab(page, kScale);
    tab->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Measured from the top centre of the page to the tab's centre. Half the tab's height is 750 ×
    // 2.6 = 1950, so y is -3050 and the tab's top edge stays 1100 below the page's top. A change
    // of scale keeps that edge in place.
    tab->SetAnchoredPosition({0.0f, -1100.0f - 750.0f * kScale});
    // The counter's pop animates its own scale: the holder carries the canvas's.
    RectTransform* holder =
        Node("DiamondHolder", page, {0.0f, -860.0f}, {400.0f, 130.0f}, {0.5f, 1.0f});
    holder->Owner().SetLocalScale({kScale, kScale, 1.0f});
    CurrenciesHandler::Currency diamonds =
        CurrencyCounter(CurrencyTypes::Diamond, &holder->Owner(), {0.0f, 0.0f}, {0.5f, 0.5f});
    // The counter joins the armory's wallet, which must already exist; the local is moved from and
    // not used again.
    armory.wallet->currencies.push_back(std::move(diamonds));
    Button* arena =
        TextButton("ArenaButton", page, {0.0f, 380.0f}, {1400.0f, 340.0f}, "ARENA", pal::kOrange);
    arena->Owner().GetComponent<RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    arena->onClick += [] {
        Feedback::ButtonPressed();
        SceneManager::LoadScene(kArenaBuild);
    };
}

}  // namespace content
