#pragma once

#include <string>
#include <vector>

#include "cards/CardBehaviour.h"
#include "cards/CardPanel.h"
#include "cards/CardsHandler.h"
#include "content/SceneNumbers.h"
#include "shell/ShellFixture.h"

// The armory headless with the shipped cards, opened by a player whose level number and saved
// progress the test sets first.
class ArmoryFixture : public ShellFixture {
  protected:
    using CardsHandler = Wexa::Cards::CardsHandler;

    void OpenArmory(int levelNumber = 1) {
        platform::Store::SetInt("fakeLevel", levelNumber);
        input->SetScreenSize(540, 960);
        engine.LoadSceneNow(content::kArmoryBuildNumber);
        // The tiles are made before the first frame and laid out by the end of the next.
        Frames(2);
    }
    // An object by its name, or by a path from a named object ("CardTile0/Body/Lock").
    platform::SceneObject* Find(const std::string& path) {
        const std::size_t slash = path.find('/');
        platform::SceneObject* first = engine.ActiveScene().FindObject(path.substr(0, slash), true);
        if (!first || slash == std::string::npos) return first;
        return first->Find(path.substr(slash + 1));
    }
    bool IsShown(const std::string& path) {
        platform::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string Label(const std::string& path) {
        platform::SceneObject* object = Find(path);
        return object ? object->GetComponent<platform::Text>()->text : "(no " + path + ")";
    }
    // A player's tap, then the quarter second a panel takes to pop in before the next tap.
    void Press(const std::string& name) {
        ShellFixture::Press(name);
        Seconds(0.25);
    }
    CardsHandler& Cards() { return *CardsHandler::GetInstance(); }
    Wexa::Cards::Card& CardAt(int id) { return *Cards().GetCard(id); }
    CardsHandler::EquipSlot& Slot(int number) {
        return Cards().equipSlots[static_cast<std::size_t>(number - 1)];
    }
    Wexa::Cards::CardPanel& Panel() { return *Wexa::Cards::CardPanel::GetInstance(); }
    void GiveCopies(int id, int copies) {
        Cards().AddCard(std::vector<Wexa::Cards::CardPtr>(static_cast<std::size_t>(copies),
                                                          Cards().GetCard(id)));
    }
    void GiveCoins(int64_t amount) {
        CurrenciesHandler::GetInstance()->UpdateCurrency(amount, CurrencyTypes::Coins);
    }
    std::string Saved(const std::string& key) { return platform::Store::GetString("Armory" + key); }
    bool Interactable(const std::string& name) {
        return Find(name)->GetComponent<platform::Selectable>()->Interactable();
    }
    int TotalCopies() {
        int total = 0;
        for (const auto& card : Cards().cards->cards)
            total += card->CardCount();
        return total;
    }
};
