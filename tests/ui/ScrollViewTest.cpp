/*
 * Drives a scroll view by dragging, by setting its position and by tapping, with a grid that
 * stacks the tiles inside the content. The grid sets the content's height, the height beyond the
 * window gives the travel, and the normalized position maps that travel to 1 at the top and 0 at
 * the bottom. Changes to the tiles reach the content's size when a frame lays out the grid, so
 * tests that hide tiles run one before scrolling.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace platform;

namespace {

// A list of ten 100-unit tiles, each a button, in a 300-unit window at the canvas centre:
// 700 units of travel.
class ScrollViewTest : public UiFixture {
  protected:
    Canvas* canvas = MakeCanvas();
    ScrollView* scroll = nullptr;
    // Indexed by creation, as clicks is; a tile keeps its index when its place among the siblings
    // changes.
    std::vector<Button*> tiles;
    std::vector<int> clicks = std::vector<int>(10, 0);

    void SetUp() override {
        RectTransform* view = MakeRect("Cards", canvas->Owner(), {0.0f, 0.0f}, {400.0f, 300.0f});
        view->Owner().AddComponent<Image>();
        scroll = view->Owner().AddComponent<ScrollView>();
        RectTransform* content = RectTransform::Create("Content", &view->Owner());
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        // The height is left to the grid, which makes it 10 * 100 = 1000; less the window's 300,
        // that leaves the 700 of travel.
        content->SetSizeDelta({0.0f, 0.0f});
        auto* grid = content->Owner().AddComponent<GridLayout>();
        grid->cellSize = {400.0f, 100.0f};
        for (int i = 0; i < 10; ++i) {
            Button* tile = MakeButton("Tile" + std::to_string(i), content->Owner(), {0.0f, 0.0f},
                                      {400.0f, 100.0f});
            tile->onClick += [this, i] { ++clicks[i]; };
            tiles.push_back(tile);
        }
        scroll->content = content;
        // Lays the grid out, so that each test starts with a content of full height.
        engine.HeadlessFrame();
    }
};

TEST_F(ScrollViewTest, StartsAtTheTopAndADragMovesTheContentWithThePointer) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(tiles[0]->GetComponent<RectTransform>()->ScreenRect().Max().y, At(0, 150).y, 0.01f);

    Drag(At(0.0f, -100.0f), At(0.0f, 250.0f), 5);  // 350 units up: half way
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    // Tile 3's top starts 300 units below the window's top, at -150, and 350 units of drag bring
    // it to 200. The full pointer distance counts.
    EXPECT_NEAR(tiles[3]->GetComponent<RectTransform>()->ScreenRect().Max().y, At(0, 200).y, 0.01f);
    EXPECT_EQ(clicks, std::vector<int>(10, 0));  // a drag is no tap

    // The pointer travels 1000 units with only 350 left to scroll, so the content stops with the
    // last tile's lower edge on the window's, at -150.
    Drag(At(0.0f, -100.0f), At(0.0f, 900.0f), 4);  // far past the end: stops at the bottom
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(tiles[9]->GetComponent<RectTransform>()->ScreenRect().y, At(0, -150).y, 0.01f);
    Drag(At(0.0f, 100.0f), At(0.0f, -2000.0f), 4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollViewTest, SettingThePositionScrollsAndTilesOutsideTheWindowCannotBeHit) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    engine.HeadlessFrame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    Tap(At(0.0f, -100.0f));  // the window's lowest tile: the last one
    EXPECT_EQ(clicks[9], 1);
    // Tile 0 now lies far above the window, where nothing of the list can be hit.
    const Vector2 above = tiles[0]->GetComponent<RectTransform>()->ScreenCenter();
    // The tile's centre is at 100 + 700 = 800 above the canvas centre, still on the screen, whose
    // top is at 960. The miss therefore comes from the window's bounds and not from the screen's.
    EXPECT_EQ(engine.GetModule<UiModule>()->Raycast(above), nullptr);

    scroll->SetVerticalNormalizedPosition(1.0f);
    Tap(At(0.0f, 100.0f));
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(ScrollViewTest, ATileMovedToTheFrontShowsFirstAfterScrollingToTheTop) {
    scroll->SetVerticalNormalizedPosition(0.3f);
    // The position is set again before a frame has laid out the new order, and the top must still
    // show tile 7 after it.
    tiles[7]->Owner().SetAsFirstSibling();
    scroll->SetVerticalNormalizedPosition(1.0f);
    engine.HeadlessFrame();
    Tap(At(0.0f, 100.0f));
    EXPECT_EQ(clicks[7], 1);
}

TEST_F(ScrollViewTest, ShortContentDoesNotMove) {
    for (int i = 3; i < 10; ++i)
        tiles[i]->Owner().SetActive(false);
    // The frame lets the grid shrink the content to three tiles, 300 units, exactly the window's
    // height. With no travel left the position reads 1, and there is nothing to divide by.
    engine.HeadlessFrame();
    Drag(At(0.0f, -100.0f), At(0.0f, 100.0f), 4);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(tiles[0]->GetComponent<RectTransform>()->ScreenRect().Max().y, At(0, 150).y, 0.01f);
}

}  // namespace
