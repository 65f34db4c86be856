/*
 * Builds the armory's card tiles and dresses its equip slots from UI nodes, handing each finished
 * part to the object that drives it later. The template makes one tile per call and tells a pack
 * tile from a collection tile by its parent alone. A slot works the other way round: its record
 * must already be in the handler, and the code here fills in that record's pointers. Clicks travel
 * back through Refs, from a collection tile to its own CardBehaviour and from a slot to the
 * CardsHandler with the slot's index.
 */
#include <string>

#include "cards/CardBehaviour.h"
#include "content/armory/CardsParts.h"
#include "content/kit/UiAnimations.h"
#include "content/kit/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"

using namespace platform;
using namespace content::ui;
using namespace Wexa::Cards;
namespace pal = content::ui::palette;

namespace content::cards {

Template TileTemplate(Ref<SceneObject> collectionHolder) {
    return Template([collectionHolder](SceneObject* parent) {
        // Decided per tile, when the template runs: any parent other than the collection holder
        // makes a pack tile, which sets the name, the sound and whether it can be pressed.
        const bool inPack = parent != collectionHolder.Get();
        // The count is taken before this tile's own node is made, so numbering starts at 0: with
        // two children already there, the collection's next tile is CardTile2. A null parent
        // counts as 0.
        const std::string name =
            (inPack ? "PackTile" : "CardTile") + std::to_string(parent ? parent->ChildCount() : 0);
        RectTransform* root = Node(name, parent, {0.0f, 0.0f}, kTileSize);
        // Invisible through its zero alpha, but it is the button's target graphic below, so the
        // press area stays on root at full tile size while the visible parts hang under Body.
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
        // The offset is relative to Ready, which sits at the centre of Upgrade, itself 330 below
        // the body's centre. So y is -330 + 660 = 330, and the badge lands at (230, 330),
        // mirroring the level tag at (-230, 330).
        RectTransform* badge =
            Node("ReadyBadge", &ready->Owner(), {230.0f, 660.0f}, {200.0f, 200.0f});
        AddImage(*Node("Arrow", &badge->Owner(), {0.0f, 0.0f}, {200.0f, 200.0f}),
                 Sprite::Arrow(200.0f), pal::kGreen);
        // The controller is given the name of the child made just above, so the two strings have
        // to change together.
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
            // Pitch climbs in steps of 0.04 as the pack fills, and the remainder by 8 keeps it
            // between 0.9 and 1.18: a count of 3 gives 1.02, a count of 8 starts again at 0.9.
            deal->pitch = 0.9f + 0.04f * static_cast<float>(parent ? parent->ChildCount() % 8 : 0);
            deal->playOnAwake = true;
        } else {
            // The handler holds a Ref and tests it on every click, instead of keeping the raw tile
            // pointer.
            Ref<CardBehaviour> self = tile;
            button->onClick += [self] {
                if (self) self->OnClicked();
            };
        }
        return &root->Owner();
    });
}

void DressSlot(SceneObject* parent, int index, CardsHandler& handler) {
    // The slot must exist before it is dressed: at() throws std::out_of_range for a bad index, and
    // a negative one turns into a huge unsigned value that throws too.
    CardsHandler::EquipSlot& slot = handler.equipSlots.at(static_cast<std::size_t>(index));
    // Centres a row of four: indices 0 to 3 land at x -1020, -340, 340 and 1020, leaving gaps of
    // 80 between slots 600 wide. The name counts from 1, while the click handler passes the index
    // from 0.
    RectTransform* root = Node("EquipSlot" + std::to_string(index + 1), parent,
                               {(static_cast<float>(index) - 1.5f) * 680.0f, 0.0f}, kSlotSize);
    Image* hit =
        AddImage(*root, Sprite::RoundedRect(kSlotSize, 70.0f), Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    SceneObject* body = &Node("Body", &root->Owner(), {0.0f, 0.0f}, kSlotSize)->Owner();
    AddImage(*Node("Empty", body, {0.0f, 0.0f}, kSlotSize), Sprite::RoundedRect(kSlotSize, 70.0f),
             pal::kPanel);
    Label("Plus", body, {0.0f, 40.0f}, {300.0f, 300.0f}, "+", 300.0f, pal::kPanelLight);
    slot.bgs = RarityFrames(body, kSlotSize, 300.0f);
    // Starts with no sprite and zero alpha, so the "+" beneath shows until a picture is set and
    // made opaque.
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
    auto* button = root->Owner().AddComponent<Button>();
    button->targetGraphic = hit;
    Ref<CardsHandler> collection = &handler;
    // Captures the index and not the slot reference, so the handler does not depend on where the
    // slot record is stored.
    button->onClick += [collection, index] {
        if (collection) collection->EquippedItemSlot(index);
    };
}

void RemindOfAnOpenSlot(CardsHandler& handler) {
    // The check is made here so that callers can ask for a reminder at any time; without it the
    // slots would be triggered even when the handler reports nothing to remind of.
    if (handler.IsRemindable()) handler.TriggerSlotRemind();
}

}  // namespace content::cards
