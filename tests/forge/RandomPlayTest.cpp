// A finger that plays the forge at random: buys, drags anywhere (board, field, sword), taps,
// holds, pauses. The saved board must be the one on screen after every step, and once the
// finger rests no piece may hang above the board.
#include <initializer_list>
#include <random>

#include "forge/ForgeFixture.h"

using platform::SceneObject;
using platform::Store;
using platform::Vector3;

namespace {

class RandomPlayTest : public ForgeFixture, public ::testing::WithParamInterface<int> {
  protected:
    std::mt19937 rng{static_cast<unsigned>(GetParam())};

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Anywhere the finger may go: the board, the floor around it, over the sword's slots.
    Vector3 AnyPoint() {
        if (Pick(3) == 0) {
            Vector3 slot = OverSlot(1 + Pick(5));
            slot.z += Uniform(-0.7f, 0.7f);
            return slot;
        }
        return {Uniform(-2.0f, 7.5f), 0.0f, Uniform(-0.5f, 14.5f)};
    }
    SceneObject* AnyPiece() {
        std::vector<SceneObject*> pieces;
        for (const auto& piece : Board().gemList) {
            if (piece) pieces.push_back(piece.Get());
        }
        return pieces.empty()
                   ? nullptr
                   : pieces[static_cast<std::size_t>(Pick(static_cast<int>(pieces.size())))];
    }
    void Move(Vector3 world, int frames) {
        const platform::Vector2 at = ScreenOf(world);
        input->PointerMove(at.x, at.y);
        Frames(frames);
    }

    void Step() {
        // A piece can merge away while the finger is busy.
        const platform::Ref<SceneObject> piece = AnyPiece();
        switch (Pick(7)) {
            case 0:
            case 1:
                Press("BuyOreButton");
                break;
            case 2:
            case 3:
                if (!piece) break;
                PressOn(piece);
                for (int k = Pick(3); k >= 0; --k)
                    Move(AnyPoint(), 1 + Pick(6));
                DropAt(AnyPoint());
                break;
            case 4: {
                const platform::Vector2 at =
                    ScreenOf(piece ? Model(piece)->Position() : AnyPoint());
                input->PointerDown(at.x, at.y);
                if (Pick(2) == 0) Frames(Pick(4));
                input->PointerUp(at.x, at.y);
                Frames(1);
                break;
            }
            case 5:
                if (SceneObject* other = AnyPiece(); piece && other) Drag(piece, Ground(other));
                break;
            default:
                Press("PauseButton");
                // RESTART and HOME leave the board this test follows: the finger spares them.
                if (piece &&
                    !OnControl(Model(piece)->Position(), {"PauseRestartButton", "HomeButton"}))
                    Tap(Model(piece)->Position());
                // The tap may have hit a control of the panel itself.
                if (IsShown("ResumeButton")) Press("ResumeButton");
                break;
        }
        Frames(Pick(12));
    }
    // Whether a tap on the world point would land on one of the named controls.
    bool OnControl(Vector3 world, std::initializer_list<const char*> names) {
        const platform::Graphic* hit = platform::UiModule::Get().Raycast(ScreenOf(world));
        if (!hit) return false;
        for (const char* name : names) {
            const SceneObject* control = Find(name);
            if (control && (&hit->Owner() == control || hit->Owner().IsChildOf(control)))
                return true;
        }
        return false;
    }
    void Tap(Vector3 world) {
        const platform::Vector2 at = ScreenOf(world);
        input->PointerDown(at.x, at.y);
        Frames(1);
        input->PointerUp(at.x, at.y);
        Frames(1);
    }
};

TEST_P(RandomPlayTest, TheSavedBoardIsTheShownOneAndEveryPieceComesToRest) {
    OpenForge();
    GiveCoins(5000);
    const int bought = Store::GetInt("ShardCount");
    for (int step = 0; step < 24; ++step) {
        Step();
        ASSERT_EQ(SavedBoard(), LiveBoard()) << "step " << step;
    }
    Seconds(2.0);
    EXPECT_EQ(SavedBoard(), LiveBoard());
    for (const auto& piece : Board().gemList) {
        if (!piece) continue;
        bool inSlot = false;
        for (int k = 1; k <= 5; ++k)
            inSlot = inSlot || Slot(k).Gem.Get() == piece.Get();
        SceneObject* model = Model(piece);
        if (inSlot) continue;
        EXPECT_LT(model->Position().y, 3.0f) << "a piece hangs above the board";
        EXPECT_FALSE(Kinematic(model)) << "a piece on the board lies under physics";
    }
    const std::string shown = LiveBoard();
    Relaunch();
    EXPECT_EQ(LiveBoard(), shown) << "a relaunch restores it, after "
                                  << Store::GetInt("ShardCount") - bought << " purchases";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Range(1, 201));

}  // namespace
