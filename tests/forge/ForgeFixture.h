#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/SceneNumbers.h"
#include "economy/SaveLoadManager.h"
#include "forge/Gem.h"
#include "forge/MergeController.h"
#include "forge/Upgrade.h"
#include "platform/physics/Physics.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/store/Store.h"
#include "shell/ShellFixture.h"

// The forge scene headless, with a finger that presses on pieces and drags them over the board
// and the sword, and the debug lines the board writes.
class ForgeFixture : public ShellFixture {
  protected:
    ForgeFixture() {
        platform::Log::AddObserver(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }

    // A launch that goes past the start panel, as a player's first tap does.
    void Open(int build = 2) {
        Launch(build);
        FirstTap();
    }
    // The first forge scene, wherever the level order puts it, past its start panel.
    void OpenForge() {
        for (int build = 1; build <= content::kLevelCountOfGame && !MergeController::instance;
             ++build)
            Launch(build);
        ASSERT_TRUE(MergeController::instance) << "no forge scene";
        FirstTap();
    }
    // The app is killed between two frames and launched again into the same scene.
    void Relaunch() {
        Launch(Build());
        FirstTap();
        Seconds(1.0);
    }
    MergeController& Board() { return *MergeController::instance; }
    Upgrade& Slot(int number) { return *Board().upgrades[static_cast<std::size_t>(number - 1)]; }

    void GiveCoins(int amount) {
        CurrenciesHandler::GetInstance()->UpdateCurrency(amount, CurrencyTypes::Coins);
    }

    // A piece of the grade copied from the ore template onto the board, as the board's start
    // does; it has scaled in and come to rest when this returns.
    platform::SceneObject* Piece(int grade, platform::Vector3 at) {
        platform::SceneObject* piece = Board().gemTemplate.Instantiate(
            at + platform::Vector3(0.0f, 1.2f, 0.0f), platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        piece->GetComponent<Gem>()->gemIndex = grade;
        piece->SetActive(true);
        Seconds(1.5);
        return piece;
    }
    static Gem& GemOf(platform::SceneObject* piece) { return *piece->GetComponent<Gem>(); }
    static platform::SceneObject* Model(platform::SceneObject* piece) {
        return GemOf(piece).Model();
    }
    static bool Kinematic(platform::SceneObject* model) {
        return model->GetComponent<platform::Rigidbody>()->IsKinematic();
    }

    platform::Vector2 ScreenOf(platform::Vector3 world) {
        const platform::Vector3 p = platform::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The finger goes down on the piece and waits until the piece follows it.
    void PressOn(platform::SceneObject* piece) {
        const platform::Vector2 at = ScreenOf(Model(piece)->Position());
        input->PointerDown(at.x, at.y);
        Frames(5);
    }
    // The finger moves over a point of the board or the altar, rests there a moment and lifts.
    void DropAt(platform::Vector3 ground) {
        const platform::Vector2 at = ScreenOf(ground);
        input->PointerMove(at.x, at.y);
        Frames(4);
        input->PointerUp(at.x, at.y);
        Frames(1);
    }
    void Drag(platform::SceneObject* piece, platform::Vector3 ground) {
        PressOn(piece);
        DropAt(ground);
    }
    // The point of the altar over a slot's socket.
    platform::Vector3 OverSlot(int number) {
        platform::Vector3 anchor = Slot(number).Owner().GetChild(0)->Position();
        anchor.y = 2.05f;
        return anchor;
    }
    static platform::Vector3 Ground(platform::SceneObject* piece) {
        platform::Vector3 p = Model(piece)->Position();
        p.y = 0.0f;
        return p;
    }

    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines)
            n += l == line;
        return n;
    }
    platform::SceneObject* Sword(int band) {
        return Board().swords[static_cast<std::size_t>(band)];
    }
    int ShownSword() {
        int shown = -1;
        for (int band = 0; band < 9; ++band) {
            if (Sword(band)->ActiveSelf()) shown = shown == -1 ? band : -2;
        }
        return shown;
    }

    // The forge as the player sees it: pieces on the board by grade, then the slots' grades.
    std::string LiveBoard() {
        std::array<int, Gem::kMaxGrade + 1> board{};
        for (Gem* gem : engine.ActiveScene().FindObjectsOfType<Gem>()) {
            bool inSlot = false;
            for (int k = 1; k <= 5; ++k)
                inSlot = inSlot || (!Slot(k).isEmpty && Slot(k).Gem.Get() == &gem->Owner());
            if (!inSlot) ++board[static_cast<std::size_t>(gem->gemIndex)];
        }
        std::string text;
        for (int n = 1; n <= Gem::kMaxGrade; ++n)
            text += std::to_string(board[static_cast<std::size_t>(n)]) + " ";
        text += "|";
        for (int k = 1; k <= 5; ++k)
            text += " " + std::to_string(Slot(k).Grade());
        return text;
    }
    // The same as the saved state has it.
    static std::string SavedBoard() {
        std::string text;
        for (int n = 1; n <= Gem::kMaxGrade; ++n)
            text += std::to_string(platform::Store::GetInt("Gem" + std::to_string(n))) + " ";
        text += "|";
        for (int k = 1; k <= 5; ++k)
            text += " " + std::to_string(platform::Store::GetInt("UpgradeGem" + std::to_string(k)));
        return text;
    }

    std::vector<std::string> lines;
};
