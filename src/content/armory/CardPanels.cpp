/*
 * Builds the two large card windows on the overlay and hands their parts to the code that runs
 * them. The detail panel has a CardPanel component of its own, which gets the widgets and receives
 * the button taps. The pack panel has none: its widgets go into fields of the CardsHandler, which
 * also closes it. Both windows start switched off, scale in and out through ShowHideController on
 * their child "Window", and have a particle burst outside the canvas. Taking a card out of its
 * slot and collecting a pack both end in RemindOfAnOpenSlot.
 */
#include <string>

#include "cards/CardPanel.h"
#include "content/armory/CardsParts.h"
#include "content/kit/CardPictures.h"
#include "content/kit/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "shell/Feedback.h"

using namespace platform;
using namespace content::ui;
using namespace Wexa::Cards;
namespace pal = content::ui::palette;

namespace content::cards {

namespace {

// The row `name` + "Row" shows `caption` and the card's value of its kind.
void StatRow(CardPanel& panel, SceneObject* list, CardStatType type, const std::string& name,
             const std::string& caption, bool unit) {
    // The position stays at 0 because the grid around the rows places them, in the order of the
    // calls.
    RectTransform* row = Node(name + "Row", list, {0.0f, 0.0f}, {2200.0f, 170.0f});
    AddImage(*row, Sprite::RoundedRect({2200.0f, 170.0f}, 60.0f), pal::kPanelLight);
    Text* label = Label("Caption", &row->Owner(), {-500.0f, 0.0f}, {1100.0f, 150.0f}, caption,
                        95.0f, pal::kMuted);
    // Caption and value are aligned to opposite ends, with equal margins: the caption starts at
    // -1050 and the value ends at 1050 in a row that reaches from -1100 to 1100.
    label->alignment = TextAlignment::Left;
    Text* value = Label("Value", &row->Owner(), {600.0f, 0.0f}, {900.0f, 150.0f}, "", 100.0f);
    value->alignment = TextAlignment::Right;
    // Ties the kind of value to its row and text, so the panel can find both by type. The entry is
    // copied into the list, so it is added once it is complete.
    CardPanel::Stat stat;
    stat.type = type;
    stat.valueText = value;
    stat.rowObject = &row->Owner();
    stat.isUsingUnitText = unit;
    panel.stats.push_back(stat);
}

}  // namespace

void BuildCardPanel(SceneObject* overlay) {
    // The component lives on the holder, which stays active, while the frame below it is switched
    // on and off. On the frame itself it would be turned off together with the window.
    SceneObject* holder = &FullScreen("CardPanel", overlay)->Owner();
    auto* panel = holder->AddComponent<CardPanel>();
    SceneObject* frame = &FullScreen("Frame", holder)->Owner();
    AddImage(*FullScreen("Shade", frame), nullptr, pal::kShade, true);
    RectTransform* window = Node("Window", frame, {0.0f, 0.0f}, {2700.0f, 3900.0f});
    // The panel colour with its alpha raised to 1, so that the page does not show through the
    // window.
    AddImage(*window, Sprite::RoundedRect({2700.0f, 3900.0f}, 120.0f),
             Color(pal::kPanel.r, pal::kPanel.g, pal::kPanel.b, 1.0f), true);
    SceneObject* w = &window->Owner();
    panel->frame = frame;
    // Placed on the frame but aimed at "Window", so the window scales while the shade keeps
    // covering the screen.
    panel->anim = frame->AddComponent<Animator>(ShowHideController("Window"));

    // Backgrounds for icon and name, one pair per rarity, stacked in the same place. Both lists
    // use the rarity as index. They are made before the icon and the name, which therefore lie
    // above them.
    for (int r = 0; r < kRarityCount; ++r) {
        RectTransform* bg = Node(std::string("IconBG") + kRarityNames[static_cast<std::size_t>(r)],
                                 w, {0.0f, 1250.0f}, {1150.0f, 1150.0f});
        AddImage(*bg, Sprite::RoundedRect({1150.0f, 1150.0f}, 110.0f),
                 kRarityColors[static_cast<std::size_t>(r)]);
        AddImage(*Node("Mark", &bg->Owner(), {0.0f, -620.0f}, {600.0f, 150.0f}), RarityMark(r),
                 kRarityColors[static_cast<std::size_t>(r)]);
        panel->iconBGs.emplace_back(&bg->Owner());
        RectTransform* nameBg =
            Node(std::string("NameBG") + kRarityNames[static_cast<std::size_t>(r)], w,
                 {0.0f, 420.0f}, {2300.0f, 240.0f});
        // Darkens the rarity's colour to 60 % so that the text stands out, and keeps it opaque:
        // 1.00, 0.72, 0.10 becomes 0.60, 0.43, 0.06.
        AddImage(*nameBg, Sprite::RoundedRect({2300.0f, 240.0f}, 120.0f),
                 kRarityColors[static_cast<std::size_t>(r)] * Color(0.6f, 0.6f, 0.6f, 1.0f));
        Label("Rarity", &nameBg->Owner(), {800.0f, 0.0f}, {600.0f, 200.0f},
              kRarityNames[static_cast<std::size_t>(r)], 70.0f);
        panel->nameBGs.emplace_back(&nameBg->Owner());
    }
    panel->icon =
        AddImage(*Node("Icon", w, {0.0f, 1250.0f}, {1050.0f, 1050.0f}), nullptr, Color(1.0f));
    RectTransform* tag = Node("LevelTag", w, {-700.0f, 1700.0f}, {300.0f, 300.0f});
    AddImage(*tag, Sprite::Circle(300.0f), pal::kPanelLight);
    Label("Caption", &tag->Owner(), {0.0f, 70.0f}, {300.0f, 90.0f}, "LEVEL", 60.0f, pal::kMuted);
    panel->levelText = Label("Level", &tag->Owner(), {0.0f, -30.0f}, {300.0f, 160.0f}, "1", 140.0f);
    panel->nameText = Label("Name", w, {-250.0f, 420.0f}, {1600.0f, 220.0f}, "", 120.0f);
    panel->descriptionText =
        Label("Description", w, {0.0f, 190.0f}, {2400.0f, 200.0f}, "", 85.0f, pal::kMuted);

    RectTransform* list = Node("Stats", w, {0.0f, -470.0f}, {2200.0f, 1000.0f});
    // Five rows of 170 with four gaps of 25 take 950 of the list's 1000. With fitHeight off the
    // list keeps that height, whatever the number of rows.
    auto* grid = list->Owner().AddComponent<GridLayout>();
    grid->cellSize = {2200.0f, 170.0f};
    grid->spacing = {0.0f, 25.0f};
    grid->fitHeight = false;
    // What each value does where it counts (damage in the arena, the others in a run), with its
    // decimal: a half point is as much a step as a whole one.
    StatRow(*panel, &list->Owner(), CardStatType::damage, "Damage", "Arena tap damage +", false);
    StatRow(*panel, &list->Owner(), CardStatType::defence, "Defence", "Run punches hurt less %",
            false);
    StatRow(*panel, &list->Owner(), CardStatType::effect, "Effect %", "Run coins more %", false);
    StatRow(*panel, &list->Owner(), CardStatType::duration, "Duration s", "Duration s", false);
    StatRow(*panel, &list->Owner(), CardStatType::coolDown, "Cool-down s", "Cool-down s", false);

    RectTransform* upgrade = Node("Upgrade", w, {0.0f, -1120.0f}, {2200.0f, 200.0f});
    // Two looks for the same spot: the bar while copies are being gathered, the green strip when
    // the upgrade is ready. Each has its own holder, so they can be switched separately.
    panel->upgradeHolder = &upgrade->Owner();
    RectTransform* normal = Node("Normal", &upgrade->Owner(), {0.0f, 0.0f}, {2200.0f, 160.0f});
    panel->upgradeNormalHolder = &normal->Owner();
    panel->upgradeCardSlider =
        Bar("Bar", &normal->Owner(), {0.0f, 0.0f}, {2200.0f, 150.0f}, pal::kBlue);
    RectTransform* full = Node("Full", &upgrade->Owner(), {0.0f, 0.0f}, {2200.0f, 150.0f});
    AddImage(*full, Sprite::RoundedRect({2200.0f, 150.0f}, 75.0f), pal::kGreen);
    Label("Text", &full->Owner(), {-700.0f, 0.0f}, {800.0f, 140.0f}, "READY!", 90.0f);
    panel->upgradeFullHolder = &full->Owner();
    // A child of the shared holder and added last, so the count stays visible above whichever look
    // is on.
    panel->upgradeCardCountText =
        Label("Count", &upgrade->Owner(), {0.0f, 0.0f}, {1000.0f, 140.0f}, "", 95.0f);

    // The button actions capture this Ref by value and test it before each use, since they outlive
    // this function.
    Ref<CardPanel> self = panel;
    panel->enhanceButton = Wire(TextButton("EnhanceButton", w, {-620.0f, -1560.0f},
                                           {1100.0f, 330.0f}, "ENHANCE", pal::kOrange),
                                [self] {
                                    if (self) self->Enhance();
                                });
    // Shares its position and size with the unequip button below; the panel gets both so that one
    // can take the other's place.
    panel->equipButton = Wire(
        TextButton("EquipButton", w, {620.0f, -1560.0f}, {1100.0f, 330.0f}, "EQUIP", pal::kGreen),
        [self] {
            if (self) self->Equip();
        });
    panel->unequipButton = &Wire(TextButton("UnequipButton", w, {620.0f, -1560.0f},
                                            {1100.0f, 330.0f}, "UNEQUIP", pal::kRed),
                                 [self] {
                                     if (!self) return;
                                     // The card has to leave its slot first, so that the reminder
                                     // finds the slot it has just freed.
                                     self->Unequip();
                                     // This builder is not given the collection, so the action
                                     // looks it up at the tap and leaves out the reminder if there
                                     // is none.
                                     if (CardsHandler* cards = CardsHandler::GetInstance())
                                         RemindOfAnOpenSlot(*cards);
                                 })
                                ->Owner();
    Wire(TextButton("CardPanelClose", w, {1150.0f, 1750.0f}, {260.0f, 260.0f}, "X", pal::kRed),
         [self] {
             if (self) self->CloseButton();
         });

    // Created without a parent, in the world and not in the canvas, so hiding the frame does not
    // switch the burst off.
    SceneObject* fx = SceneObject::Create("EnhanceFx");
    fx->SetPosition({0.0f, 2.6f, 0.0f});
    auto* burst = fx->AddComponent<ParticleEffect>();
    burst->startColor = pal::kGold;
    burst->burstCount = 60;
    burst->startSpeed = 7.0f;
    burst->spread = 1.0f;
    burst->startSize = 0.2f;
    // The armory's pages are opaque: the burst is drawn over them.
    burst->overInterface = true;
    panel->upgradeFX = burst;
    // Done last, after the widgets and the animator are in place; the holder with its component
    // stays on.
    frame->SetActive(false);
}

// The pack panel: the dealt tiles, the bought-card bar, counter and level, the close button.
void BuildPackPanel(SceneObject* overlay, CardsHandler& handler) {
    // Here the root itself is switched on and off. That works because the logic sits in the
    // handler, on another object, and does not stop with the panel.
    RectTransform* panelRoot = FullScreen("PackPanel", overlay);
    SceneObject* panel = &panelRoot->Owner();
    AddImage(*FullScreen("Shade", panel), nullptr, Color(0.02f, 0.03f, 0.08f, 0.8f), true);
    RectTransform* window = Node("Window", panel, {0.0f, 0.0f}, {2800.0f, 4000.0f});
    AddImage(*window, Sprite::RoundedRect({2800.0f, 4000.0f}, 120.0f),
             Color(pal::kPanel.r, pal::kPanel.g, pal::kPanel.b, 1.0f), true);
    SceneObject* w = &window->Owner();
    Label("Title", w, {0.0f, 1780.0f}, {2400.0f, 260.0f}, "CARD PACK", 190.0f, pal::kGold);
    handler.boughtCardLevelText = Label("Level", w, {0.0f, 1480.0f}, {1200.0f, 180.0f}, "", 120.0f);
    handler.boughtCardPanelSlider = Bar("Bar", w, {0.0f, 1250.0f}, {2300.0f, 150.0f}, pal::kOrange);
    handler.boughtCardPanelText =
        Label("Counter", w, {0.0f, 1250.0f}, {1000.0f, 140.0f}, "", 95.0f);

    RectTransform* holder = Node("Cards", w, {0.0f, 1080.0f}, {3620.0f, 3000.0f}, {0.5f, 0.5f});
    // With the pivot at the top edge, scaling to 0.68 leaves the top at 1080 and draws the rest up
    // to it: 3620 by 3000 becomes about 2462 by 2040, ending at -960, while the button's top is at
    // -1595.
    holder->SetPivot({0.5f, 1.0f});
    // Four rows of five, the most a pack deals, end above the collect button.
    holder->Owner().SetLocalScale(Vector3(0.68f));
    auto* grid = holder->Owner().AddComponent<GridLayout>();
    grid->cellSize = kTileSize;
    grid->spacing = {80.0f, 60.0f};
    // Five columns at a fixed holder size, so a small pack starts at the same place as a full one.
    grid->columns = 5;
    grid->fitHeight = false;
    handler.boughtCardHolder = &holder->Owner();

    Ref<CardsHandler> collection = &handler;
    Button* close = TextButton("PackCloseButton", w, {0.0f, -1760.0f}, {1300.0f, 330.0f}, "COLLECT",
                               pal::kGreen);
    close->onClick += [collection] {
        // Comes before the check, so the tap gets its feedback even when the collection is gone.
        Feedback::ButtonPressed();
        if (!collection) return;
        // Closing goes first, so that the reminder plays on the slots of the page and not behind
        // an open panel.
        collection->CloseBoughtCardPanel();
        RemindOfAnOpenSlot(*collection);
    };
    handler.boughtCardButton = &close->Owner();
    handler.boughtCardPanel = panel;
    // The animator sits on the panel and scales its child "Window", so the shade keeps its full
    // size here too.
    handler.cardBuyAnim = panel->AddComponent<Animator>(ShowHideController("Window"));

    // Also without a parent and drawn over the interface, as the opaque window would otherwise
    // cover the burst.
    SceneObject* fx = SceneObject::Create("PackLevelUpFx");
    fx->SetPosition({0.0f, 3.2f, 0.0f});
    auto* burst = fx->AddComponent<ParticleEffect>();
    burst->startColor = pal::kOrange;
    burst->burstCount = 80;
    burst->startSpeed = 8.0f;
    burst->spread = 1.0f;
    burst->startSize = 0.22f;
    burst->overInterface = true;
    handler.boughtCardPanelLevelUpFx = burst;
    panel->SetActive(false);
}

}  // namespace content::cards
