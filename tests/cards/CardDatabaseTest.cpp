/*
 * Checks the card loader twice over: on the shipped data, and on a small JSON text built in
 * memory. The loader returns a variant that holds either the shared database or a message string,
 * so each test settles which one it got before it reads on. GoodFile supplies a valid file of two
 * cards, and the last test damages a fresh copy of it in one place per case, which ties every
 * expected message to one fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>

#include "content/kit/CardDatabase.h"
#include "content/kit/DataFiles.h"
#include "platform/core/Json.h"

using namespace Wexa::Cards;
using platform::Json;

namespace {

TEST(CardDatabaseTest, TheShippedCardsGoFromCommonToLegendaryEachWithItsOwnPicture) {
    auto loaded = content::LoadCardDB();
    // An ASSERT, because the std::get below throws when the variant holds the message. The
    // streamed text is only evaluated on failure, when the string is the alternative held.
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<CardDB>>(loaded))
        << std::get<std::string>(loaded);
    const CardDB& db = *std::get<std::shared_ptr<CardDB>>(loaded);
    EXPECT_EQ(db.Name(), "Armory");
    ASSERT_GE(db.CardCount(), 24);
    EXPECT_EQ(db.GetCard(0)->Rarity(), CardRarity::Common);
    EXPECT_EQ(db.GetCard(db.CardCount() - 1)->Rarity(), CardRarity::Legendary);
    // Collects the distinct rarities. The order check in the loop only proves that rarity never
    // falls, so a jump from Common to Legendary would pass it; the count of five after the loop
    // rules that out.
    std::set<int> rarities;
    for (int i = 0; i < db.CardCount(); ++i) {
        const Card& card = *db.GetCard(i);
        EXPECT_EQ(card.ID(), i);
        if (i > 0) {
            EXPECT_GE(card.Rarity(), db.GetCard(i - 1)->Rarity()) << card.Name();
        }
        rarities.insert(static_cast<int>(card.Rarity()));
        EXPECT_FALSE(card.Name().empty());
        EXPECT_FALSE(card.Description().empty());
        // Stops here on a missing icon, since the next line dereferences it.
        ASSERT_NE(card.Icon(), nullptr);
        EXPECT_EQ(card.Icon()->shape, platform::SpriteShape::Pixels) << card.Name();
        // The array is dereferenced even for a stat the card does not show, so such a stat must
        // have an empty array and not a null one.
        const auto levels = [](const Card::Values& v) { return static_cast<int>(v->size()); };
        EXPECT_EQ(levels(card.DamageValues()),
                  HasFlags(card.StatType(), CardStatType::damage) ? 15 : 0);
        EXPECT_EQ(levels(card.DefenceValues()),
                  HasFlags(card.StatType(), CardStatType::defence) ? 15 : 0);
        EXPECT_EQ(levels(card.EffectValues()),
                  HasFlags(card.StatType(), CardStatType::effect) ? 15 : 0);
        // Comparing two booleans checks both directions: a flagged card needs a time above 0, and
        // an unflagged one must have none.
        EXPECT_EQ(card.Duration() > 0.0f, HasFlags(card.StatType(), CardStatType::duration))
            << card.Name();
        EXPECT_EQ(card.CoolDown() > 0.0f, HasFlags(card.StatType(), CardStatType::coolDown))
            << card.Name();
    }
    EXPECT_EQ(rarities.size(), 5u);
}

TEST(CardDatabaseTest, WithoutPicturesTheSameCardsLoadWithNoIcon) {
    const auto painted = std::get<std::shared_ptr<CardDB>>(content::LoadCardDB());
    const auto blank =
        std::get<std::shared_ptr<CardDB>>(content::LoadCardDB(content::CardIcons::None));
    EXPECT_EQ(blank->Name(), painted->Name());
    // The loop below indexes both databases by the blank one's count, so unequal counts must end
    // the test here.
    ASSERT_EQ(blank->CardCount(), painted->CardCount());
    for (int i = 0; i < blank->CardCount(); ++i) {
        const Card& card = *blank->GetCard(i);
        EXPECT_EQ(card.Name(), painted->GetCard(i)->Name());
        EXPECT_EQ(card.Rarity(), painted->GetCard(i)->Rarity());
        // Dereferenced to compare the numbers; the two loads need not share one array.
        EXPECT_EQ(*card.DamageValues(), *painted->GetCard(i)->DamageValues()) << card.Name();
        EXPECT_EQ(card.Icon(), nullptr) << card.Name();
    }
}

// A file of two good cards, broken one way per case.
Json GoodFile() {
    // One value for each of the 15 levels, 10 to 24, used by both cards.
    Json levels = Json::array();
    for (int i = 0; i < 15; ++i)
        levels.push_back(10 + i);
    Json first = {{"name", "Edge"},
                  {"description", "Cuts"},
                  {"rarity", "Common"},
                  {"stats", {"damage", "duration"}},
                  {"damage", levels},
                  {"duration", 3},
                  {"picture", {{"shape", "blade"}, {"color", "#aabbcc"}}}};
    // Rare after Common keeps the rarity order, and the picture differs from the first card's.
    // Both are rules that cases below break. The fields also match the stats list: a defence array
    // and a coolDown, nothing else.
    Json second = {{"name", "Wall"},
                   {"description", "Holds"},
                   {"rarity", "Rare"},
                   {"stats", {"defence", "coolDown"}},
                   {"defence", levels},
                   {"coolDown", 8},
                   {"picture", {{"shape", "shield"}, {"color", "#112233"}}}};
    return {{"name", "Test"}, {"cards", {first, second}}};
}

TEST(CardDatabaseTest, ABrokenFileIsRefusedWithFileEntryAndField) {
    // breakIt edits a good file in place, and message is the whole text expected back, not a part
    // of it.
    struct Case {
        std::function<void(Json&)> breakIt;
        std::string message;
    };
    // The path in a message is where the loader notices the fault, which is not always where the
    // edit was made. Raising cards[0] to Epic is reported at cards[1], whose Rare now follows a
    // rarer card, and a copied picture is reported at the later card.
    const Case cases[] = {
        {[](Json& f) { f["cards"][1]["defence"].erase(0); },
         "test.json: cards[1].defence: needs one value per level (15 numbers of 0 or more)"},
        {[](Json& f) { f["cards"][0]["damage"][3] = "ten"; },
         "test.json: cards[0].damage: needs one value per level (15 numbers of 0 or more)"},
        {[](Json& f) { f["cards"][0]["damage"][3] = -1; },
         "test.json: cards[0].damage: needs one value per level (15 numbers of 0 or more)"},
        {[](Json& f) { f["cards"][0]["effect"] = f["cards"][0]["damage"]; },
         "test.json: cards[0].effect: the card shows no effect"},
        {[](Json& f) { f["cards"][1]["rarity"] = "Mythic"; },
         "test.json: cards[1].rarity: needs one of Common, Uncommon, Rare, Epic, Legendary"},
        {[](Json& f) { f["cards"][0]["rarity"] = "Epic"; },
         "test.json: cards[1].rarity: Rare after a rarer card: cards go from Common to Legendary"},
        {[](Json& f) { f["cards"][0]["stats"][1] = "speed"; },
         "test.json: cards[0].stats[1]: needs one of damage, defence, duration, coolDown, effect, "
         "count"},
        {[](Json& f) { f["cards"][0].erase("duration"); },
         "test.json: cards[0].duration: needs seconds above 0 and at most 3600"},
        {[](Json& f) { f["cards"][1]["coolDown"] = 0; },
         "test.json: cards[1].coolDown: needs seconds above 0 and at most 3600"},
        {[](Json& f) { f["cards"][1]["name"] = ""; }, "test.json: cards[1].name: needs a text"},
        {[](Json& f) { f["cards"][0]["damgae"] = 1; },
         "test.json: cards[0].damgae: is no field of a card"},
        {[](Json& f) { f["cards"][1]["picture"]["shape"] = "cube"; },
         "test.json: cards[1].picture.shape: needs one of blade, shield, flame, bolt, drop, star, "
         "heart, "
         "coin, fang, crown"},
        {[](Json& f) { f["cards"][1]["picture"]["color"] = "blue"; },
         "test.json: cards[1].picture.color: needs a colour written #rrggbb"},
        {[](Json& f) { f["cards"][1]["picture"] = f["cards"][0]["picture"]; },
         "test.json: cards[1].picture: is the picture of an earlier card; each card has its own"},
        {[](Json& f) { f["cards"][1] = 5; },
         "test.json: cards[1]: needs an object with the card's fields"},
        {[](Json& f) { f["cards"] = Json::array(); },
         "test.json: cards: needs a list of at least one card"},
        {[](Json& f) { f.erase("name"); },
         "test.json: name: needs a text (it prefixes the saved keys)"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's fault can't hide the next one's.
        Json file = GoodFile();
        c.breakIt(file);
        // Picture faults must be refused with the same message even when no icons are wanted.
        for (content::CardIcons icons : {content::CardIcons::Painted, content::CardIcons::None}) {
            auto read = content::ReadCardDB("test.json", file.dump(), icons);
            ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.message;
            EXPECT_EQ(std::get<std::string>(read), c.message);
        }
    }
    // The first 40 characters end inside the object, so the text no longer parses at all.
    auto truncated = content::ReadCardDB("test.json", GoodFile().dump().substr(0, 40));
    EXPECT_EQ(std::get<std::string>(truncated), "test.json: is not JSON");
    // The untouched file must load; otherwise the refusals above could come from something other
    // than the edits.
    auto good = content::ReadCardDB("test.json", GoodFile().dump());
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<CardDB>>(good));
    EXPECT_EQ(std::get<std::shared_ptr<CardDB>>(good)->CardCount(), 2);
}

}  // namespace
