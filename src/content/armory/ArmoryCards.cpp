#include <array>
#include <memory>
#include <string>
#include <variant>

#include "cards/CardBehaviour.h"
#include "cards/CardPanel.h"
#include "cards/CardsHandler.h"
#include "content/armory/Armory.h"
#include "content/kit/CardDatabase.h"
#include "content/kit/CardPictures.h"
#include "content/kit/UiAnimations.h"
#include "content/kit/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/render/ParticleEffect.h"

using namespace platform;
using namespace content::ui;
using namespace Wexa::Cards;
namespace pal = content::ui::palette;

namespace content {

namespace {

constexpr Vector2 kTileSize{660.0f, 900.0f};
constexpr Vector2 kSlotSize{600.0f, 720.0f};

// Frame colours by rarity; each frame also carries its rarity's mark.
const std::array<Color, kRarityCount> kRarityColors{
    Color(0.62f, 0.66f, 0.72f, 1.0f), Color(0.30f, 0.80f, 0.40f, 1.0f),
    Color(0.25f, 0.55f, 1.00f, 1.0f), Color(0.68f, 0.35f, 0.95f, 1.0f),
    Color(1.00f, 0.72f, 0.10f, 1.0f)};
const std::array<const char*, kRarityCount> kRarityNames{"Common", "Uncommon", "Rare", "Epic",
                                                         "Legendary"};

// "show" pops the body in, "hide" shrinks it away.
std::shared_ptr<const AnimatorController> ShowHideController(const std::string& path) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"show", AnimatorParameterType::Trigger, false},
                              {"hide", AnimatorParameterType::Trigger, false}};
    controller->states.push_back({"Shown", Clip("Shown", path, AnimatedProperty::LocalScale, 0.1f,
                                                false, {{0.0f, Vector3(1.0f)}})});
    controller->states.push_back(
        {"Show", Clip("Show", path, AnimatedProperty::LocalScale, 0.2f, false,
                      {{0.0f, Vector3(0.6f)}, {0.14f, Vector3(1.06f)}, {0.2f, Vector3(1.0f)}})});
    controller->states.push_back(
        {"Hide", Clip("Hide", path, AnimatedProperty::LocalScale, 0.1f, false,
                      {{0.0f, Vector3(1.0f)}, {0.1f, Vector3(0.6f)}})});
    controller->transitions = {{"", "Show", {{"show", true}}}, {"", "Hide", {{"hide", true}}}};
    return controller;
}

// The slot's "idle", "shake" and "reminder".
std::shared_ptr<const AnimatorController> SlotController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"idle", AnimatorParameterType::Trigger, false},
                              {"shake", AnimatorParameterType::Trigger, false},
                              {"reminder", AnimatorParameterType::Trigger, false}};
    controller->states.push_back({"Idle", Clip("Idle", "Body", AnimatedProperty::LocalEulerAngles,
                                               0.1f, false, {{0.0f, Vector3(0.0f)}})});
    controller->states.push_back(
        {"Shake", Clip("Shake", "Body", AnimatedProperty::LocalEulerAngles, 0.36f, true,
                       {{0.0f, Vector3(0.0f)},
                        {0.09f, Vector3(0.0f, 0.0f, 6.0f)},
                        {0.27f, Vector3(0.0f, 0.0f, -6.0f)},
                        {0.36f, Vector3(0.0f)}})});
    controller->states.push_back(
        {"Reminder", Clip("Reminder", "Body", AnimatedProperty::LocalScale, 0.6f, false,
                          {{0.0f, Vector3(1.0f)}, {0.3f, Vector3(1.12f)}, {0.6f, Vector3(1.0f)}})});
    controller->transitions = {{"", "Idle", {{"idle", true}}},
                               {"", "Shake", {{"shake", true}}},
                               {"", "Reminder", {{"reminder", true}}},
                               {"Reminder", "Idle", {}, 1.0f}};
    return controller;
}

// A tile pops in when it appears.
std::shared_ptr<const AnimatorController> TilePopController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(
        {"Pop", Clip("Pop", "Body", AnimatedProperty::LocalScale, 0.25f, false,
                     {{0.0f, Vector3(0.3f)}, {0.18f, Vector3(1.08f)}, {0.25f, Vector3(1.0f)}})});
    return controller;
}

Slider* Bar(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
            Color fill) {
    RectTransform* track = Node(name, parent, position, size);
    AddImage(*track, Sprite::RoundedRect(size, size.y * 0.5f), Color(0.03f, 0.04f, 0.09f, 1.0f));
    RectTransform* area = Node("FillArea", &track->Owner(), {0.0f, 0.0f}, size - Vector2(24.0f));
    RectTransform* fillRect = RectTransform::Create("Fill", &area->Owner());
    AddImage(*fillRect, Sprite::RoundedRect({100.0f, size.y - 24.0f}, (size.y - 24.0f) * 0.5f),
             fill);
    auto* slider = track->Owner().AddComponent<Slider>();
    slider->fillRect = fillRect;
    slider->SetInteractable(false);
    return slider;
}

// One frame per rarity, each its colour and its mark, all hidden.
std::vector<Ref<SceneObject>> RarityFrames(SceneObject* parent, Vector2 size, float markY) {
    std::vector<Ref<SceneObject>> frames;
    for (int r = 0; r < kRarityCount; ++r) {
        RectTransform* frame =
            Node(std::string("Frame") + kRarityNames[static_cast<std::size_t>(r)], parent,
                 {0.0f, 0.0f}, size);
        AddImage(*frame, Sprite::RoundedRect(size, 70.0f),
                 kRarityColors[static_cast<std::size_t>(r)]);
        RectTransform* inner = Node("Inner", &frame->Owner(), {0.0f, 0.0f}, size - Vector2(44.0f));
        AddImage(*inner, Sprite::RoundedRect(size - Vector2(44.0f), 56.0f),
                 Color(0.10f, 0.11f, 0.19f, 1.0f));
        RectTransform* mark =
            Node("Mark", &frame->Owner(), {0.0f, markY}, {size.x * 0.62f, size.x * 0.155f});
        AddImage(*mark, RarityMark(r), kRarityColors[static_cast<std::size_t>(r)]);
        frame->Owner().SetActive(false);
        frames.emplace_back(&frame->Owner());
    }
    return frames;
}

// The tile: collection tiles are "CardTile<index>", pack tiles "PackTile<n>" and deal with a
// sound.
Template TileTemplate(Ref<SceneObject> collectionHolder) {
    return Template([collectionHolder](SceneObject* parent) {
        const bool inPack = parent != collectionHolder.Get();
        const std::string name =
            (inPack ? "PackTile" : "CardTile") + std::to_string(parent ? parent->ChildCount() : 0);
        RectTransform* root = Node(name, parent, {0.0f, 0.0f}, kTileSize);
        Image* hit = AddImage(*root, Sprite::RoundedRect(kTileSize, 70.0f),
                              Color(1.0f, 1.0f, 1.0f, 0.0f), true);
        SceneObject* body = &Node("Body", &root->Owner(), {0.0f, 0.0f}, kTileSize)->Owner();
        auto* tile = root->Owner().AddComponent<CardBehaviour>();
        tile->rarenesses = RarityFrames(body, kTileSize, 390.0f);
        tile->icon =
            AddImage(*Node("Icon", body, {0.0f, 90.0f}, {500.0f, 500.0f}), nullptr, Color(1.0f));

        RectTransform* tag = Node("LevelTag", body, {-230.0f, 330.0f}, {170.0f, 170.0f});
        AddImage(*tag, Sprite::Circle(170.0f), pal::kPanelLight);
        tile->levelText =
            Label("Level", &tag->Owner(), {0.0f, 0.0f}, {170.0f, 150.0f}, "1", 100.0f);

        RectTransform* holder = Node("Upgrade", body, {0.0f, -330.0f}, {560.0f, 150.0f});
        tile->upgradeHodler = &holder->Owner();
        tile->upgradeSlider =
            Bar("Bar", &holder->Owner(), {0.0f, 0.0f}, {560.0f, 110.0f}, pal::kBlue);
        tile->normalUpgrade =
            &Node("Normal", &holder->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f})->Owner();
        RectTransform* ready = Node("Ready", &holder->Owner(), {0.0f, 0.0f}, {560.0f, 110.0f});
        AddImage(*ready, Sprite::RoundedRect({560.0f, 110.0f}, 55.0f), pal::kGreen);
        tile->readyToUpgrade = &ready->Owner();
        tile->upgradeText =
            Label("Count", &holder->Owner(), {0.0f, 0.0f}, {560.0f, 110.0f}, "0/2", 80.0f);
        RectTransform* badge =
            Node("ReadyBadge", &ready->Owner(), {230.0f, 660.0f}, {200.0f, 200.0f});
        AddImage(*Node("Arrow", &badge->Owner(), {0.0f, 0.0f}, {200.0f, 200.0f}),
                 Sprite::Arrow(200.0f), pal::kGreen);
        badge->Owner().AddComponent<Animator>(BobController("Arrow", 40.0f));

        RectTransform* equipped = Node("Equipped", body, {0.0f, -180.0f}, {420.0f, 110.0f});
        AddImage(*equipped, Sprite::RoundedRect({420.0f, 110.0f}, 55.0f), pal::kGreen);
        Label("Text", &equipped->Owner(), {0.0f, 0.0f}, {420.0f, 100.0f}, "EQUIPPED", 70.0f);
        tile->equippedCover = &equipped->Owner();

        RectTransform* lock = Node("Lock", body, {0.0f, 0.0f}, kTileSize);
        AddImage(*lock, Sprite::RoundedRect(kTileSize, 70.0f), Color(0.02f, 0.02f, 0.05f, 0.78f));
        Label("Mark", &lock->Owner(), {0.0f, 90.0f}, {400.0f, 400.0f}, "?", 380.0f, pal::kMuted);
        Label("Text", &lock->Owner(), {0.0f, -300.0f}, {600.0f, 120.0f}, "LOCKED", 80.0f,
              pal::kMuted);
        tile->lockCover = &lock->Owner();
        tile->hideObjectsWhenItsBought = {&badge->Owner(), &tag->Owner()};
        tile->anim = root->Owner().AddComponent<Animator>(TilePopController());

        auto* button = root->Owner().AddComponent<Button>();
        button->targetGraphic = hit;
        if (inPack) {
            button->SetInteractable(false);
            auto* deal = root->Owner().AddComponent<AudioSource>();
            deal->clip = SoundLibrary::Click("cardDeal");
            deal->pitch = 0.9f + 0.04f * static_cast<float>(parent ? parent->ChildCount() % 8 : 0);
            deal->playOnAwake = true;
        } else {
            Ref<CardBehaviour> self = tile;
            button->onClick += [self] {
                if (self) self->OnClicked();
            };
        }
        return &root->Owner();
    });
}

CardsHandler::EquipSlot BuildSlot(SceneObject* parent, int index, int unlockStage,
                                  CardsHandler* handler) {
    CardsHandler::EquipSlot slot;
    RectTransform* root = Node("EquipSlot" + std::to_string(index + 1), parent,
                               {(static_cast<float>(index) - 1.5f) * 680.0f, 0.0f}, kSlotSize);
    Image* hit =
        AddImage(*root, Sprite::RoundedRect(kSlotSize, 70.0f), Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    SceneObject* body = &Node("Body", &root->Owner(), {0.0f, 0.0f}, kSlotSize)->Owner();
    AddImage(*Node("Empty", body, {0.0f, 0.0f}, kSlotSize), Sprite::RoundedRect(kSlotSize, 70.0f),
             pal::kPanel);
    Label("Plus", body, {0.0f, 40.0f}, {300.0f, 300.0f}, "+", 300.0f, pal::kPanelLight);
    slot.bgs = RarityFrames(body, kSlotSize, 300.0f);
    slot.icon = AddImage(*Node("Icon", body, {0.0f, 40.0f}, {460.0f, 460.0f}), nullptr,
                         Color(1.0f, 1.0f, 1.0f, 0.0f));
    RectTransform* tag = Node("LevelTag", body, {0.0f, -270.0f}, {420.0f, 120.0f});
    AddImage(*tag, Sprite::RoundedRect({420.0f, 120.0f}, 60.0f), pal::kPanelLight);
    slot.levelText =
        Label("Level", &tag->Owner(), {0.0f, 0.0f}, {420.0f, 110.0f}, "Level 1", 80.0f);
    RectTransform* lock = Node("Lock", body, {0.0f, 0.0f}, kSlotSize);
    AddImage(*lock, Sprite::RoundedRect(kSlotSize, 70.0f), Color(0.02f, 0.02f, 0.05f, 0.82f));
    Label("Mark", &lock->Owner(), {0.0f, 80.0f}, {300.0f, 300.0f}, "X", 220.0f, pal::kMuted);
    slot.lockedText =
        Label("Text", &lock->Owner(), {0.0f, -200.0f}, {560.0f, 200.0f}, "", 78.0f, pal::kMuted);
    slot.lockCover = &lock->Owner();
    slot.anim = root->Owner().AddComponent<Animator>(SlotController());
    slot.unlockStage = unlockStage;
    auto* button = root->Owner().AddComponent<Button>();
    button->targetGraphic = hit;
    Ref<CardsHandler> collection = handler;
    button->onClick += [collection, index] {
        if (collection) collection->EquippedItemSlot(index);
    };
    return slot;
}

void StatRow(CardPanel& panel, SceneObject* list, CardStatType type, const std::string& caption,
             bool unit) {
    RectTransform* row = Node(caption + "Row", list, {0.0f, 0.0f}, {2200.0f, 170.0f});
    AddImage(*row, Sprite::RoundedRect({2200.0f, 170.0f}, 60.0f), pal::kPanelLight);
    Text* label = Label("Caption", &row->Owner(), {-500.0f, 0.0f}, {1100.0f, 150.0f}, caption,
                        95.0f, pal::kMuted);
    label->alignment = TextAlignment::Left;
    Text* value = Label("Value", &row->Owner(), {600.0f, 0.0f}, {900.0f, 150.0f}, "", 100.0f);
    value->alignment = TextAlignment::Right;
    CardPanel::Stat stat;
    stat.type = type;
    stat.valueText = value;
    stat.rowObject = &row->Owner();
    stat.isUsingUnitText = unit;
    panel.stats.push_back(stat);
}

Button* Wire(Button* button, std::function<void()> action) {
    button->onClick += std::move(action);
    return button;
}

// The detail panel, over everything but the pack panel.
void BuildCardPanel(SceneObject* overlay) {
    SceneObject* holder = &FullScreen("CardPanel", overlay)->Owner();
    auto* panel = holder->AddComponent<CardPanel>();
    SceneObject* frame = &FullScreen("Frame", holder)->Owner();
    AddImage(*FullScreen("Shade", frame), nullptr, pal::kShade, true);
    RectTransform* window = Node("Window", frame, {0.0f, 0.0f}, {2700.0f, 3900.0f});
    AddImage(*window, Sprite::RoundedRect({2700.0f, 3900.0f}, 120.0f),
             Color(pal::kPanel.r, pal::kPanel.g, pal::kPanel.b, 1.0f), true);
    SceneObject* w = &window->Owner();
    panel->frame = frame;
    panel->anim = frame->AddComponent<Animator>(ShowHideController("Window"));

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
    auto* grid = list->Owner().AddComponent<GridLayout>();
    grid->cellSize = {2200.0f, 170.0f};
    grid->spacing = {0.0f, 25.0f};
    grid->fitHeight = false;
    StatRow(*panel, &list->Owner(), CardStatType::damage, "Damage", true);
    StatRow(*panel, &list->Owner(), CardStatType::defence, "Defence", true);
    StatRow(*panel, &list->Owner(), CardStatType::effect, "Effect %", false);
    StatRow(*panel, &list->Owner(), CardStatType::duration, "Duration s", false);
    StatRow(*panel, &list->Owner(), CardStatType::coolDown, "Cool-down s", false);

    RectTransform* upgrade = Node("Upgrade", w, {0.0f, -1120.0f}, {2200.0f, 200.0f});
    panel->upgradeHolder = &upgrade->Owner();
    RectTransform* normal = Node("Normal", &upgrade->Owner(), {0.0f, 0.0f}, {2200.0f, 160.0f});
    panel->upgradeNormalHolder = &normal->Owner();
    panel->upgradeCardSlider =
        Bar("Bar", &normal->Owner(), {0.0f, 0.0f}, {2200.0f, 150.0f}, pal::kBlue);
    RectTransform* full = Node("Full", &upgrade->Owner(), {0.0f, 0.0f}, {2200.0f, 150.0f});
    AddImage(*full, Sprite::RoundedRect({2200.0f, 150.0f}, 75.0f), pal::kGreen);
    Label("Text", &full->Owner(), {-700.0f, 0.0f}, {800.0f, 140.0f}, "READY!", 90.0f);
    panel->upgradeFullHolder = &full->Owner();
    panel->upgradeCardCountText =
        Label("Count", &upgrade->Owner(), {0.0f, 0.0f}, {1000.0f, 140.0f}, "", 95.0f);

    Ref<CardPanel> self = panel;
    panel->enhanceButton = Wire(TextButton("EnhanceButton", w, {-620.0f, -1560.0f},
                                           {1100.0f, 330.0f}, "ENHANCE", pal::kOrange),
                                [self] {
                                    if (self) self->Enhance();
                                });
    panel->equipButton = Wire(
        TextButton("EquipButton", w, {620.0f, -1560.0f}, {1100.0f, 330.0f}, "EQUIP", pal::kGreen),
        [self] {
            if (self) self->Equip();
        });
    panel->unequipButton = &Wire(TextButton("UnequipButton", w, {620.0f, -1560.0f},
                                            {1100.0f, 330.0f}, "UNEQUIP", pal::kRed),
                                 [self] {
                                     if (self) self->Unequip();
                                 })
                                ->Owner();
    Wire(TextButton("CardPanelClose", w, {1150.0f, 1750.0f}, {260.0f, 260.0f}, "X", pal::kRed),
         [self] {
             if (self) self->CloseButton();
         });

    SceneObject* fx = SceneObject::Create("EnhanceFx");
    fx->SetPosition({0.0f, 2.6f, 0.0f});
    auto* burst = fx->AddComponent<ParticleEffect>();
    burst->startColor = pal::kGold;
    burst->burstCount = 40;
    burst->startSpeed = 4.0f;
    burst->spread = 1.0f;
    burst->startSize = 0.3f;
    panel->upgradeFX = burst;
    frame->SetActive(false);
}

// The pack panel: the dealt tiles, the bought-card bar, counter and level, the close button.
void BuildPackPanel(SceneObject* overlay, CardsHandler& handler) {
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
    holder->SetPivot({0.5f, 1.0f});
    holder->Owner().SetLocalScale(Vector3(0.7f));
    auto* grid = holder->Owner().AddComponent<GridLayout>();
    grid->cellSize = kTileSize;
    grid->spacing = {80.0f, 60.0f};
    grid->columns = 5;
    grid->fitHeight = false;
    handler.boughtCardHolder = &holder->Owner();

    Ref<CardsHandler> collection = &handler;
    Button* close = TextButton("PackCloseButton", w, {0.0f, -1700.0f}, {1300.0f, 330.0f}, "COLLECT",
                               pal::kGreen);
    close->onClick += [collection] {
        if (collection) collection->CloseBoughtCardPanel();
    };
    handler.boughtCardButton = &close->Owner();
    handler.boughtCardPanel = panel;
    handler.cardBuyAnim = panel->AddComponent<Animator>(ShowHideController("Window"));

    SceneObject* fx = SceneObject::Create("PackLevelUpFx");
    fx->SetPosition({0.0f, 3.2f, 0.0f});
    auto* burst = fx->AddComponent<ParticleEffect>();
    burst->startColor = pal::kOrange;
    burst->burstCount = 60;
    burst->startSpeed = 5.0f;
    burst->spread = 1.0f;
    burst->startSize = 0.35f;
    handler.boughtCardPanelLevelUpFx = burst;
    panel->SetActive(false);
}

// Shown when the bought-card level rises: from the old shown level to the new one.
void BuildLevelUpInfo(SceneObject* overlay, CardsHandler& handler) {
    SceneObject* info = &FullScreen("PackLevelUpInfo", overlay)->Owner();
    AddImage(*FullScreen("Shade", info), nullptr, pal::kShade, true);
    RectTransform* window = Node("Window", info, {0.0f, 0.0f}, {2400.0f, 1300.0f});
    AddImage(*window, Sprite::RoundedRect({2400.0f, 1300.0f}, 120.0f), pal::kPanel, true);
    Label("Title", &window->Owner(), {0.0f, 400.0f}, {2200.0f, 240.0f}, "PACK LEVEL UP!", 170.0f,
          pal::kGold);
    Text* change = Label("Change", &window->Owner(), {0.0f, 80.0f}, {2200.0f, 200.0f}, "", 130.0f);
    Label("Hint", &window->Owner(), {0.0f, -150.0f}, {2200.0f, 160.0f},
          "Packs now hold rarer cards", 90.0f, pal::kMuted);
    Ref<SceneObject> self = info;
    Wire(TextButton("PackLevelUpClose", &window->Owner(), {0.0f, -450.0f}, {900.0f, 260.0f}, "OK",
                    pal::kGreen),
         [self] {
             if (self) self->SetActive(false);
         });
    Ref<Text> text = change;
    handler.OnBoughtCardLevelUp += [self, text](int from, int to) {
        if (text) text->text = "Level " + std::to_string(from) + "  >  Level " + std::to_string(to);
        if (self) self->SetActive(true);
    };
    info->SetActive(false);
}

// One pack option: its button, caption, price and the cover shown when it cannot be paid.
void PackOption(SceneObject* parent, CardsHandler& handler, int id, float x,
                const std::string& caption) {
    const Vector2 size{1350.0f, 560.0f};
    Button* button = TextButton("PackButton" + std::to_string(id + 1), parent, {x, 0.0f}, size, "",
                                pal::kOrange);
    SceneObject* b = &button->Owner();
    b->Find("Caption")->SetActive(false);
    Label("Title", b, {0.0f, 120.0f}, {1300.0f, 180.0f}, caption, 130.0f);
    AddImage(*Node("CoinIcon", b, {-170.0f, -110.0f}, {160.0f, 160.0f}), Sprite::Coin(160.0f),
             Color(1.0f));
    Text* price = Label("Price", b, {110.0f, -110.0f}, {420.0f, 180.0f}, "", 140.0f);
    RectTransform* cover = Node("Cover", b, {0.0f, 0.0f}, size);
    AddImage(*cover, Sprite::RoundedRect(size, size.y * 0.5f), Color(0.05f, 0.05f, 0.1f, 0.6f));
    Ref<CardsHandler> collection = &handler;
    button->onClick += [collection, id] {
        if (collection) collection->Purchase(id);
    };
    if (id == 0) {
        handler.priceText1 = price;
        handler.purchaseButton1 = button;
        handler.purchaseCover1 = &cover->Owner();
    } else {
        handler.priceText2 = price;
        handler.purchaseButton2 = button;
        handler.purchaseCover2 = &cover->Owner();
    }
}

void Message(SceneObject* page, const std::string& text) {
    Label("CardsError", page, {0.0f, 0.0f}, {2800.0f, 1200.0f}, text, 90.0f, pal::kRed);
}

}  // namespace

void BuildCardsPage(const Armory& armory, SceneObject* page) {
    auto loaded = LoadCardDB();
    if (auto* error = std::get_if<std::string>(&loaded)) {
        Log::Error(*error);
        Message(page, "The cards cannot be shown: " + *error);
        return;
    }
    auto* handler = SceneObject::Create("CardsHandler")->AddComponent<CardsHandler>();
    handler->cards = std::get<std::shared_ptr<CardDB>>(loaded);
    handler->buyCurrencyType = CurrencyTypes::Coins;
    handler->buyAmount1 = 5;
    handler->buyPrice1 = 100;
    handler->buyAmount2 = 20;
    handler->buyPrice2 = 350;
    handler->randomRange = 0.3f;
    // The window lies ahead of the drop position: a pack holds the cards from there to 30 % of
    // the list further on, so the first packs hold commons and the last rare to legendary cards.
    handler->randomCurve = AnimationCurve::Linear(-1.0f, 0.0f, 1.0f, 1.0f);
    handler->maxBoughtCardPosition = 0.7f;

    RectTransform* slots =
        Node("EquipSlots", page, {0.0f, -1130.0f}, {2800.0f, 760.0f}, {0.5f, 1.0f});
    const std::array<int, 4> unlockStages{0, 2, 5, 10};
    for (int i = 0; i < 4; ++i)
        handler->equipSlots.push_back(
            BuildSlot(&slots->Owner(), i, unlockStages[static_cast<std::size_t>(i)], handler));

    RectTransform* level =
        Node("PackLevel", page, {0.0f, -1680.0f}, {2800.0f, 220.0f}, {0.5f, 1.0f});
    handler->levelText =
        Label("Level", &level->Owner(), {-1080.0f, 0.0f}, {620.0f, 200.0f}, "", 110.0f, pal::kGold);
    handler->boughtCardCounterSlider =
        Bar("Bar", &level->Owner(), {300.0f, 0.0f}, {2100.0f, 130.0f}, pal::kOrange);
    handler->boughtCardCounterText =
        Label("Counter", &level->Owner(), {300.0f, 0.0f}, {900.0f, 120.0f}, "", 85.0f);

    // The tiles' scroll view between the pack level and the pack options.
    RectTransform* view = RectTransform::Create("CardsScroll", page);
    view->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    view->SetPivot({0.5f, 0.5f});
    view->SetSizeDelta({2860.0f, -(1840.0f + 820.0f)});
    view->SetAnchoredPosition({0.0f, (820.0f - 1840.0f) * 0.5f});
    AddImage(*view, nullptr, Color(0.0f, 0.0f, 0.0f, 0.18f), true);
    auto* scroll = view->Owner().AddComponent<ScrollView>();
    RectTransform* content = RectTransform::Create("Content", &view->Owner());
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* grid = content->Owner().AddComponent<GridLayout>();
    grid->cellSize = kTileSize;
    grid->spacing = {50.0f, 50.0f};
    grid->paddingLeft = 35.0f;
    grid->paddingTop = 40.0f;
    grid->paddingBottom = 40.0f;
    grid->columns = 4;
    scroll->content = content;
    handler->cardsScrollBar = scroll;
    handler->spawnedCardHolderOnUI = &content->Owner();
    handler->cardTemplate = TileTemplate(&content->Owner());

    RectTransform* choosing =
        Node("Equipping", page, {0.0f, -2600.0f}, {2600.0f, 1500.0f}, {0.5f, 1.0f});
    Label("Text", &choosing->Owner(), {0.0f, 600.0f}, {2600.0f, 200.0f}, "Choose a slot", 140.0f,
          pal::kGold);
    handler->equippingCardImage = AddImage(
        *Node("Card", &choosing->Owner(), {0.0f, 50.0f}, {800.0f, 800.0f}), nullptr, Color(1.0f));
    Ref<CardsHandler> collection = handler;
    Wire(TextButton("CancelEquip", &choosing->Owner(), {0.0f, -560.0f}, {1000.0f, 280.0f}, "CANCEL",
                    pal::kRed),
         [collection] {
             if (collection) collection->InterruptEquipping();
         });
    handler->equippingCardHolder = &choosing->Owner();
    choosing->Owner().SetActive(false);

    RectTransform* options =
        Node("PackOptions", page, {0.0f, 450.0f}, {2800.0f, 600.0f}, {0.5f, 0.0f});
    PackOption(&options->Owner(), *handler, 0, -720.0f, "5 CARDS");
    PackOption(&options->Owner(), *handler, 1, 720.0f, "20 CARDS");

    BuildCardPanel(armory.overlay.Get());
    BuildPackPanel(armory.overlay.Get(), *handler);
    BuildLevelUpInfo(armory.overlay.Get(), *handler);
}

}  // namespace content
