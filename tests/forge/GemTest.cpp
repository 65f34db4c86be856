/*
 * Plays single pieces with the finger and checks where each ends up: merged on the board, seated
 * or merged in a slot, or sent back to a spawn point. A drop decides the outcome at once, while
 * the piece travels there over the following fraction of a second, so some checks come right after
 * the drag and others after a wait. The lines the board writes serve as evidence too, "Gem" for a
 * pick and "1" for a merge, and are cleared where earlier ones would be counted.
 */
#include "forge/ForgeFixture.h"
#include "forge/GemDetection.h"
#include "platform/physics/Collider.h"

using platform::SceneObject;
using platform::Store;
using platform::Vector3;

namespace {

class GemTest : public ForgeFixture {
  protected:
    void SetUp() override { Open(2); }
};

TEST_F(GemTest, AGradeOnePieceScalesInToTwiceTheSizeOfTheOthers) {
    // A Ref reads as empty once its object is destroyed, so later tests can ask whether a piece is
    // gone where a raw pointer would dangle.
    platform::Ref<SceneObject> one = Piece(1, {1.0f, 0.0f, 4.0f});
    platform::Ref<SceneObject> five = Piece(5, {4.0f, 0.0f, 4.0f});
    EXPECT_EQ(Model(one)->LocalScale(), Vector3(2.0f));
    EXPECT_EQ(Model(five)->LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(Kinematic(Model(one)));
    EXPECT_LT(Model(one)->Position().y, 1.0f) << "it fell onto the board";
}

TEST_F(GemTest, ABoardMergeRaisesTheTouchedPieceOneGradeWhateverTheGrades) {
    struct Case {
        int dropped;
        int touched;
    };
    // Only the touched grade matters: 1 on 5 gives 6, 4 on 2 gives 3, and 9 on 1 gives 2.
    for (const Case c : {Case{1, 5}, Case{4, 2}, Case{3, 3}, Case{9, 1}}) {
        platform::Ref<SceneObject> dropped = Piece(c.dropped, {0.5f, 0.0f, 3.0f});
        platform::Ref<SceneObject> touched = Piece(c.touched, {4.0f, 0.0f, 9.0f});
        Drag(dropped, Ground(touched));
        // Counted before the wait, because the line belongs to the drop and not to the end of the
        // move.
        EXPECT_EQ(Count("1"), 1) << c.dropped << " on " << c.touched;
        Seconds(0.3);
        EXPECT_FALSE(dropped) << "the dropped piece is gone";
        ASSERT_TRUE(touched);
        EXPECT_EQ(GemOf(touched).gemIndex, c.touched + 1);
        EXPECT_TRUE(Model(touched)->ActiveSelf());
        EXPECT_FALSE(Kinematic(Model(touched)));
        // The survivor must stay listed exactly once; neither losing its entry nor gaining a
        // second one is acceptable.
        EXPECT_EQ(std::count_if(Board().gemList.begin(), Board().gemList.end(),
                                [&](const auto& p) { return p.Get() == touched; }),
                  1);
        // The next case uses the same two points, and Count adds up lines since the last clear, so
        // both the piece and the lines have to go.
        platform::Destroy(touched);
        lines.clear();
        Frames(1);
    }
}

TEST_F(GemTest, NothingMergesOntoTheTopGradeTheDroppedPieceGoesBackToTheNearestSpawnPoint) {
    platform::Ref<SceneObject> top = Piece(10, {2.0f, 0.0f, 7.0f});
    platform::Ref<SceneObject> dropped = Piece(3, {5.5f, 0.0f, 12.0f});
    Drag(dropped, Ground(top));
    Seconds(0.6);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(GemOf(top).gemIndex, 10);
    EXPECT_EQ(GemOf(dropped).gemIndex, 3);
    // The return leaves its target in tMin. The tolerance is wider than in the next test because
    // after 0.6 s the piece has already been let go and may have begun to fall.
    const SceneObject* spawn = GemOf(dropped).tMin.Get();
    ASSERT_NE(spawn, nullptr);
    EXPECT_NEAR(glm::distance(Model(dropped)->Position(), spawn->Position()), 0.0f, 0.2f);
}

TEST_F(GemTest, APieceDroppedOffTheBoardAwayFromTheSlotsSlidesBackToTheNearestSpawnPoint) {
    platform::Ref<SceneObject> piece = Piece(2, {5.5f, 0.0f, 12.5f});
    SceneObject* model = Model(piece);
    PressOn(piece);
    const platform::Vector2 at = ScreenOf({3.0f, 0.0f, -1.0f});
    input->PointerMove(at.x, at.y);
    Frames(2);
    // Taken while the finger is still down, since the nearest spawn point is measured from where
    // the piece is let go and the return then moves it.
    const Vector3 released = model->Position();
    const SceneObject* nearest = nullptr;
    for (const auto& spawn : Board().spawnPositions) {
        // The strict comparison keeps the earlier of two equally near points, the same rule
        // GetClosestEnemy follows.
        if (!nearest || glm::distance(spawn->Position(), released) <
                            glm::distance(nearest->Position(), released))
            nearest = spawn.Get();
    }
    input->PointerUp(at.x, at.y);
    Frames(1);
    EXPECT_EQ(GemOf(piece).tMin.Get(), nearest);
    // Still kinematic at 0.35 s means the slide is running; by 0.55 s it has arrived and physics
    // has the piece again.
    Seconds(0.35);
    EXPECT_TRUE(Kinematic(model));
    Seconds(0.2);
    EXPECT_NEAR(glm::distance(model->Position(), nearest->Position()), 0.0f, 0.05f);
    EXPECT_FALSE(Kinematic(model)) << "then it falls";
}

TEST_F(GemTest, GetClosestEnemySkipsAbsentEntriesAndKeepsTheFirstOfEquallyNearOnes) {
    platform::Ref<SceneObject> piece = Piece(2, {3.0f, 0.0f, 7.0f});
    const Vector3 at = Model(piece)->Position();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* far = SceneObject::Create("Far");
    a->SetPosition(at + Vector3(1.0f, 0.0f, 0.0f));
    b->SetPosition(at - Vector3(1.0f, 0.0f, 0.0f));
    far->SetPosition(at + Vector3(5.0f, 0.0f, 0.0f));
    // The far entry comes first, so it has to be replaced: 5 units gives way to a at 1 unit, and
    // b, also at 1 unit, does not displace a. The empty Ref between them must be passed over.
    std::vector<platform::Ref<SceneObject>> list{far, platform::Ref<SceneObject>(), a, b};
    EXPECT_EQ(GemOf(piece).GetClosestEnemy(list), a);
    EXPECT_EQ(GemOf(piece).tMin.Get(), a);
    EXPECT_EQ(GemOf(piece).GetClosestEnemy({}), nullptr);
}

TEST_F(GemTest, ADropOnAnEmptySlotSeatsThePieceAtItsAnchorAndRecomputesThePowerAtOnce) {
    platform::Ref<SceneObject> piece = Piece(3, {1.0f, 0.0f, 6.0f});
    Drag(piece, OverSlot(1));
    EXPECT_FALSE(Slot(1).isEmpty);
    EXPECT_EQ(Slot(1).Gem.Get(), piece);
    // Grade 3 is worth 2^3 - 1 = 7, and it counts from the drop, before the piece has reached its
    // anchor.
    EXPECT_EQ(Board().swordIndex, 7);
    Seconds(0.5);
    EXPECT_NEAR(glm::distance(Model(piece)->Position(), Slot(1).Owner().GetChild(0)->Position()),
                0.0f, 1e-3f);
    EXPECT_TRUE(Kinematic(Model(piece)));
}

TEST_F(GemTest, ASlotMergesOnlyAPieceOfItsOwnGrade) {
    platform::Ref<SceneObject> held = Piece(3, {1.0f, 0.0f, 6.0f});
    Drag(held, OverSlot(2));
    Seconds(0.5);
    // One grade lower than the seated piece. On the board this pair would merge; a slot asks for
    // equal grades and sends the piece back.
    platform::Ref<SceneObject> other = Piece(2, {1.0f, 0.0f, 9.0f});
    Drag(other, OverSlot(2));
    Seconds(0.6);
    ASSERT_TRUE(other) << "a grade 2 goes back to the board";
    EXPECT_EQ(GemOf(held).gemIndex, 3);
    EXPECT_NE(Slot(2).Gem.Get(), other);

    platform::Ref<SceneObject> same = Piece(3, {4.0f, 0.0f, 9.0f});
    Drag(same, OverSlot(2));
    Seconds(0.2);
    EXPECT_FALSE(same);
    EXPECT_EQ(GemOf(held).gemIndex, 4);
    EXPECT_EQ(Slot(2).Gem.Get(), held);
    // The seated piece survives with grade 4, so the figure goes from 7 to 2^4 - 1 = 15.
    EXPECT_EQ(Board().swordIndex, 15);
}

TEST_F(GemTest, TwoTopGradePiecesDoNotMergeInASlot) {
    platform::Ref<SceneObject> seated = Piece(10, {1.0f, 0.0f, 6.0f});
    Drag(seated, OverSlot(4));
    Seconds(0.5);
    // Equal grades would satisfy the slot's rule, so what stops this merge is the limit at grade
    // 10.
    platform::Ref<SceneObject> dropped = Piece(10, {4.0f, 0.0f, 9.0f});
    Drag(dropped, OverSlot(4));
    Seconds(0.6);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(GemOf(seated).gemIndex, 10);
    EXPECT_EQ(GemOf(dropped).gemIndex, 10);
    EXPECT_EQ(Slot(4).Gem.Get(), seated);
}

TEST_F(GemTest, APieceInsideItsMergeMoveCannotBePicked) {
    platform::Ref<SceneObject> dropped = Piece(2, {0.5f, 0.0f, 3.0f});
    platform::Ref<SceneObject> touched = Piece(2, {4.0f, 0.0f, 9.0f});
    Drag(dropped, Ground(touched));
    ASSERT_TRUE(GemOf(dropped).IsMerging());
    // The drag's own pick wrote a "Gem" line, which would spoil the count below.
    lines.clear();
    const platform::Vector2 at = ScreenOf(Model(dropped)->Position());
    input->PointerDown(at.x, at.y);
    // A single frame keeps the press inside the short merge move. PressOn would wait five.
    Frames(1);
    EXPECT_EQ(Count("Gem"), 0);
    input->PointerUp(at.x, at.y);
    Seconds(0.3);
    // The ignored press must not disturb the merge either: it still ends with the touched piece
    // raised from 2 to 3.
    EXPECT_FALSE(dropped);
    EXPECT_EQ(GemOf(touched).gemIndex, 3);
}

TEST_F(GemTest, WhenTheTouchedPieceIsGoneAtTheEndOfTheMoveTheDroppedOneFallsOntoTheBoard) {
    platform::Ref<SceneObject> dropped = Piece(2, {0.5f, 0.0f, 3.0f});
    platform::Ref<SceneObject> touched = Piece(4, {4.0f, 0.0f, 9.0f});
    Drag(dropped, Ground(touched));
    // The list entry goes first, so no entry is left for the destroyed piece; the immediate
    // destruction then makes sure the move ends without its target.
    std::erase_if(Board().gemList, [&](const auto& p) { return p.Get() == touched; });
    platform::DestroyImmediate(touched);
    Seconds(0.3);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(GemOf(dropped).gemIndex, 2);
    EXPECT_FALSE(Kinematic(Model(dropped)));
    Seconds(1.0);
    EXPECT_LT(Model(dropped)->Position().y, 1.0f);
}

TEST_F(GemTest, WhenTheSlotsPieceIsTakenOutDuringTheMoveTheDroppedOneGoesBackToTheBoard) {
    platform::Ref<SceneObject> seated = Piece(3, {1.0f, 0.0f, 6.0f});
    Drag(seated, OverSlot(5));
    Seconds(0.5);
    platform::Ref<SceneObject> dropped = Piece(3, {4.0f, 0.0f, 9.0f});
    Drag(dropped, OverSlot(5));
    // The board's press on the seated piece, which the moving piece covers on screen.
    Slot(5).GiveSword();
    // Both the reference and the flag are reset, since a slot counts as holding a piece by its
    // flag and names it by its reference.
    Slot(5).Gem = nullptr;
    Slot(5).isEmpty = true;
    Seconds(0.2);
    ASSERT_TRUE(dropped);
    ASSERT_TRUE(seated);
    // Neither grade may change: the merge is called off when the move ends, not carried out on a
    // piece that has left the slot.
    EXPECT_EQ(GemOf(seated).gemIndex, 3);
    EXPECT_EQ(GemOf(dropped).gemIndex, 3);
    Seconds(0.5);
    ASSERT_TRUE(GemOf(dropped).tMin);
    EXPECT_NEAR(glm::distance(Model(dropped)->Position(), GemOf(dropped).tMin->Position()), 0.0f,
                0.05f);
}

TEST_F(GemTest, PickingAPieceStopsItsTweensAndKeepsItInTheHandThroughItsScaleIn) {
    // Created directly because Piece returns only after the scale-in is over, and the pick has to
    // happen in the middle of it.
    SceneObject* piece =
        Board().gemTemplate.Instantiate({2.0f, 1.2f, 7.0f}, platform::Quaternion(1, 0, 0, 0));
    piece->SetActive(true);
    Frames(3);
    const platform::Vector2 at = ScreenOf(Model(piece)->Position());
    input->PointerDown(at.x, at.y);
    Frames(1);
    ASSERT_EQ(Count("Gem"), 1);
    // The pick ends the scale-in by giving the model its full size at once; otherwise a piece
    // caught early would stay small in the hand.
    EXPECT_EQ(Model(piece)->LocalScale(), Vector3(2.0f));
    // Long enough for the scale-in to have run out. If its ending still took effect, the piece
    // would drop from the hand, which holds it at height 4.
    Seconds(1.0);
    EXPECT_TRUE(Kinematic(Model(piece))) << "held, it stays in the hand";
    EXPECT_NEAR(Model(piece)->Position().y, 4.0f, 1e-3f);
    input->PointerUp(at.x, at.y);
    Frames(1);
    EXPECT_FALSE(Kinematic(Model(piece)));
}

TEST_F(GemTest, APiecePickedOnItsWayBackAndSetIntoASlotStaysInTheSlot) {
    platform::Ref<SceneObject> piece = Piece(2, {5.5f, 0.0f, 12.5f});
    Drag(piece, {3.0f, 0.0f, -1.0f});
    // Three frames into a return that lasts over 0.35 s, so the second drag catches the piece on
    // its way.
    Frames(3);
    Drag(piece, OverSlot(2));
    ASSERT_EQ(Slot(2).Gem.Get(), piece);
    // Outlasts the rest of the abandoned return, which would otherwise pull the piece off its
    // anchor or let it fall.
    Seconds(1.0);
    EXPECT_TRUE(Kinematic(Model(piece)));
    EXPECT_NEAR(glm::distance(Model(piece)->Position(), Slot(2).Owner().GetChild(0)->Position()),
                0.0f, 1e-3f);
}

// The detector remembers only the last piece entered; leaving any piece clears the flag.
TEST_F(GemTest, TheDetectorForgetsTheMergeWhenItLeavesAnyPiece) {
    platform::Ref<SceneObject> piece = Piece(2, {1.0f, 0.0f, 4.0f});
    platform::Ref<SceneObject> first = Piece(3, {3.0f, 0.0f, 4.0f});
    platform::Ref<SceneObject> second = Piece(4, {5.0f, 0.0f, 4.0f});
    // The trigger methods are called directly, so the order of entering and leaving is fixed by
    // the test and not by the physics.
    auto* detector = Model(piece)->GetChild(1)->GetComponent<GemDetection>();
    auto* own = Model(piece)->GetComponent<platform::Collider>();
    auto* body1 = Model(first)->GetComponent<platform::Collider>();
    auto* body2 = Model(second)->GetComponent<platform::Collider>();
    Gem& gem = GemOf(piece);
    detector->OnTriggerEnter(*own);
    EXPECT_FALSE(gem.isMerge) << "its own model does not count";
    detector->OnTriggerEnter(*body1);
    detector->OnTriggerEnter(*body2);
    EXPECT_EQ(gem.MergeSceneObject.Get(), Model(second));
    // The piece left here is not the one remembered, and the second is still touched, yet both the
    // flag and the reference are cleared.
    detector->OnTriggerExit(*body1);
    EXPECT_FALSE(gem.isMerge);
    EXPECT_FALSE(gem.MergeSceneObject);
}

}  // namespace
