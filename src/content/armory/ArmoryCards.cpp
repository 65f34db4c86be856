/*
 * Builds the cards page around the CardsHandler that BuildCardCollection returns. Control runs
 * from top to bottom: the collection comes first, then the widgets are laid out and stored in the
 * handler's fields, so the handler can reach the texts, bars, scroll view and prompt it works
 * with. Taps go the other way, through lambdas that hold a Ref to the handler and call it if the
 * Ref is set. The slots, tiles and pack options belong to the page, while the card panel and pack
 * panel go on the armory's overlay.
 */
#include <string>

#include "cards/CardsHandler.h"
#include "content/armory/Armory.h"
#include "content/armory/CardsParts.h"
#include "content/kit/CardCollection.h"
#include "content/kit/UiKit.h"

using namespace platform;
using namespace content::ui;
using namespace Wexa::Cards;
namespace pal = content::ui::palette;
using namespace content::cards;

namespace content {

namespace {

// One pack option: its button, caption, price and the cover shown when it cannot be paid.
void PackOption(SceneObject* parent, CardsHandler& handler, int id, float x,
                const std::string& caption) {
    // The button and its cover share this size, so the cover hides the button exactly; half the
    // height as radius, 280 here, gives both ends a full curve.
    const Vector2 size{1350.0f, 560.0f};
    Button* button = TextButton("PackButton" + std::to_string(id + 1), parent, {x, 0.0f}, size, "",
                                pal::kOrange);
    // The button's own caption is empty and switched off, because the title, coin and price below
    // take its place.
    SceneObject* b = &button->Owner();
    b->Find("Caption")->SetActive(false);
    Label("Title", b, {0.0f, 120.0f}, {1300.0f, 180.0f}, caption, 130.0f);
    AddImage(*Node("CoinIcon", b, {-170.0f, -110.0f}, {160.0f, 160.0f}), Sprite::Coin(160.0f),
             Color(1.0f));
    Text* price = Label("Price", b, {110.0f, -110.0f}, {420.0f, 180.0f}, "", 140.0f);
    // Added after the title, coin and price, so that it dims them too when it is shown.
    RectTransform* cover = Node("Cover", b, {0.0f, 0.0f}, size);
    AddImage(*cover, Sprite::RoundedRect(size, size.y * 0.5f), Color(0.05f, 0.05f, 0.1f, 0.6f));
    Ref<CardsHandler> collection = &handler;
    // The id is captured by value, since the tap comes long after this function has returned. It
    // counts from 0 while the object names and handler fields count from 1: id 0 is PackButton1
    // with priceText1.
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
    const CardCollection collection = BuildCardCollection(CardIcons::Painted);
    // Without a handler the page ends with the error text. The code below relies on this return,
    // as it uses the handler without another check.
    if (!collection.handler) {
        Log::Error(collection.error);
        Message(page, "The cards cannot be shown: " + collection.error);
        return;
    }
    CardsHandler* handler = collection.handler;

    RectTransform* slots =
        Node("EquipSlots", page, {0.0f, -1130.0f}, {2800.0f, 760.0f}, {0.5f, 1.0f});
    // The number of slots comes from the collection; the page adds the look of each one.
    for (int i = 0; i < static_cast<int>(handler->equipSlots.size()); ++i)
        DressSlot(&slots->Owner(), i, *handler);

    RectTransform* level =
        Node("PackLevel", page, {0.0f, -1680.0f}, {2800.0f, 220.0f}, {0.5f, 1.0f});
    handler->levelText =
        Label("Level", &level->Owner(), {-1080.0f, 0.0f}, {620.0f, 200.0f}, "", 110.0f, pal::kGold);
    handler->boughtCardCounterSlider =
        Bar("Bar", &level->Owner(), {300.0f, 0.0f}, {2100.0f, 130.0f}, pal::kOrange);
    // Shares the bar's centre and is created after it, so the count is drawn on top of the fill.
    handler->boughtCardCounterText =
        Label("Counter", &level->Owner(), {300.0f, 0.0f}, {900.0f, 120.0f}, "", 85.0f);

    // The tiles' scroll view between the pack level and the pack options.
    RectTransform* view = RectTransform::Create("CardsScroll", page);
    // Stretched in height, so the size is what is taken off the page: 1840 at the top for slots
    // and level, 820 at the bottom for the pack options. The offset of -510 moves the centre down
    // by half the difference, which puts the edges at exactly those distances.
    view->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    view->SetPivot({0.5f, 0.5f});
    view->SetSizeDelta({2860.0f, -(1840.0f + 820.0f)});
    view->SetAnchoredPosition({0.0f, (820.0f - 1840.0f) * 0.5f});
    AddImage(*view, nullptr, Color(0.0f, 0.0f, 0.0f, 0.18f), true);
    auto* scroll = view->Owner().AddComponent<ScrollView>();
    RectTransform* content = RectTransform::Create("Content", &view->Owner());
    // Pinned to the view's top edge with the pivot there, so that rows added later extend it
    // downwards.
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

    // Centred 2600 below the page's top, it covers the tile area and leaves the equip slots above
    // free to be tapped.
    RectTransform* choosing =
        Node("Equipping", page, {0.0f, -2600.0f}, {2600.0f, 1500.0f}, {0.5f, 1.0f});
    Label("Text", &choosing->Owner(), {0.0f, 600.0f}, {2600.0f, 200.0f}, "Choose a slot", 140.0f,
          pal::kGold);
    handler->equippingCardImage = AddImage(
        *Node("Card", &choosing->Owner(), {0.0f, 50.0f}, {800.0f, 800.0f}), nullptr, Color(1.0f));
    Ref<CardsHandler> cards = handler;
    Wire(TextButton("CancelEquip", &choosing->Owner(), {0.0f, -560.0f}, {1000.0f, 280.0f}, "CANCEL",
                    pal::kRed),
         [cards] {
             if (cards) cards->InterruptEquipping();
         });
    handler->equippingCardHolder = &choosing->Owner();
    choosing->Owner().SetActive(false);

    RectTransform* options =
        Node("PackOptions", page, {0.0f, 450.0f}, {2800.0f, 600.0f}, {0.5f, 0.0f});
    PackOption(&options->Owner(), *handler, 0, -720.0f, "5 CARDS");
    PackOption(&options->Owner(), *handler, 1, 720.0f, "20 CARDS");

    // On the overlay they lie outside the page that a tab switch turns off. The pack panel is
    // built second and so shows above the card panel.
    BuildCardPanel(armory.overlay.Get());
    BuildPackPanel(armory.overlay.Get(), *handler);
}

}  // namespace content
