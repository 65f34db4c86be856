#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cards/Card.h"
#include "content/SceneNumbers.h"
#include "content/Scenes.h"
#include "content/kit/CardDatabase.h"
#include "economy/SaveLoadManager.h"
#include "helpers/SerializedList.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "store/StoreFixtures.h"

using namespace platform;
using Wexa::Cards::Card;

namespace {

constexpr int64_t kCoins = 250;
constexpr int64_t kPrice = 60;  // the armory's pack of 5
constexpr int kPackSize = 5;

// The player's side of one purchase, frame by frame: the armory opens, PackButton1 is tapped,
// the pack is dealt, PackCloseButton collects it and the panel goes. Killed after frame
// `killAfter` (counted from 1), before the next one begins.
[[noreturn]] void BuyAPackUntilKilled(const std::filesystem::path& save, int killAfter) {
    {
        Engine engine(platform::EngineSetup(
            {.seed = 1, .echoLog = false, .store = [&save] { return OpenSaveFile(save); }}));
        InputModule& input = engine.Module<InputModule>();
        content::RegisterScenes(engine);
        input.SetScreenSize(540, 960);
        int frame = 0;
        const auto step = [&] {
            engine.HeadlessFrame();
            if (++frame == killAfter) kill(getpid(), SIGKILL);
        };
        const auto tap = [&](const char* name) {
            SceneObject* object = engine.ActiveScene().FindObject(name);
            const Vector2 at = object->GetComponent<RectTransform>()->ScreenCenter();
            input.PointerDown(at.x, at.y);
            step();
            input.PointerUp(at.x, at.y);
            step();
        };
        engine.LoadSceneNow(content::kArmoryBuildNumber);
        for (int i = 0; i < 2; ++i)
            step();
        tap("PackButton1");
        for (int i = 0; i < 14; ++i)  // the deal
            step();
        tap("PackCloseButton");
        for (int i = 0; i < 12; ++i)  // credit, hide
            step();
    }
    _exit(0);
}

// What the save holds: the balance, every copy of every card, the bought cards counted.
struct Saved {
    int64_t coins;
    int copies;
    int bought;
};

Saved ReadSave(const std::filesystem::path& save) {
    Engine engine(platform::EngineSetup(
        {.seed = 1, .echoLog = false, .store = [&save] { return OpenSaveFile(save); }}));
    Wexa::Helpers::SerializedList<Card::SaveUnit> units;
    units.Load("Armory" + SaveLoadManager::cardLevels);
    int copies = 0;
    for (int i = 0; i < units.Count(); ++i)
        copies += units[i].count;
    const auto [count, level] =
        SaveLoadManager::GetCardCounter("Armory" + SaveLoadManager::boughtCards);
    // A pack of 5 from nothing stays within the first level's 50.
    EXPECT_EQ(level, 0);
    return {SaveLoadManager::GetCurrency("Coins"), copies, count};
}

TEST(PackKillTest, AKillAtAnyFrameOfAPackPurchaseKeepsCoinsAndCardsTogether) {
    TempFolder folder;
    const auto start = folder / "start.db";
    const auto save = folder / "save.db";
    {
        Launch launch(start);
        SaveLoadManager::SetCurrency("Coins", kCoins);
        launch.engine.HeadlessFrame();
    }
    // Painted once here, so each child only builds the scene.
    ASSERT_TRUE(
        std::holds_alternative<std::shared_ptr<Wexa::Cards::CardDB>>(content::LoadCardDB()));
    int paidRounds = 0;
    for (int killAfter = 1; killAfter <= 32; ++killAfter) {
        std::filesystem::copy_file(start, save, std::filesystem::copy_options::overwrite_existing);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyAPackUntilKilled(save, killAfter);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "frame " << killAfter << ": the purchase outlived it";

        const Saved saved = ReadSave(save);
        const int64_t spent = kCoins - saved.coins;
        ASSERT_TRUE(spent == 0 || spent == kPrice) << "frame " << killAfter << ": " << spent;
        const int packs = static_cast<int>(spent / kPrice);
        EXPECT_EQ(saved.copies, packs * kPackSize) << "frame " << killAfter;
        EXPECT_EQ(saved.bought, packs * kPackSize) << "frame " << killAfter;
        paidRounds += packs;
    }
    EXPECT_GT(paidRounds, 20) << "most kills come after the purchase";
}

}  // namespace
