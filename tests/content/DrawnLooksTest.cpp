/*
 * Checks what the player sees by reading the list of items a frame draws for an element, in
 * drawing order, instead of trusting component state. Text contrast is worked out by blending the
 * items in front of the scene, bursts are found by counting dots of their colour, and the fail
 * panel is checked by captions and rectangles. Tests load their own scene and step a few frames
 * before reading, since the list reflects what has been drawn.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cards/CardPanel.h"
#include "cards/CardsHandler.h"
#include "content/SceneNumbers.h"
#include "shell/ShellFixture.h"
#include "ui/DrawnUi.h"

using platform::Color;

namespace {

// The armory's, the arena's and the level end's looks as the frame draws them on a 540x960 phone.
class DrawnLooksTest : public ShellFixture {
  protected:
    void SetUp() override { input->SetScreenSize(540, 960); }

    // Relative luminance of an sRGB colour, as contrast ratios are defined.
    static float Luminance(Color c) {
        // Undoes the sRGB curve, because luminance is a weighted sum of linear light; the weights
        // add up to 1, so white gives 1 and black 0.
        const auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    }
    static float Contrast(Color a, Color b) {
        const float la = Luminance(a);
        const float lb = Luminance(b);
        // The brighter colour always goes on top, so argument order does not matter. White against
        // black gives 1.05 / 0.05 = 21 and equal colours give 1.
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    // The items drawn behind a line of text, laid over the scene at its brightest (white) or
    // darkest (black): what the text is read against there.
    static Color Behind(const std::vector<DrawnItem>& drawn, Color scene) {
        Color seen = scene;
        for (const DrawnItem& item : drawn) {
            if (item.shape == platform::UiShape::Text) break;
            // Ordinary alpha blending, back to front: a black item of alpha 0.6 over a white scene
            // leaves a grey of 0.4. The item is taken to cover the text, as its rectangle is not
            // looked at.
            seen = Color(glm::mix(glm::vec3(seen), glm::vec3(item.color), item.color.a), 1.0f);
        }
        return seen;
    }
    // The dots of a burst of that colour drawn over the element, after its own backdrop.
    static int DotsOver(platform::SceneObject& element, Color burst) {
        int dots = 0;
        for (const DrawnItem& item : DrawnIn(element)) {
            // The comparison counts as 1 or 0. Colours are matched on red, green and blue alone,
            // so a spark that is fading out is still counted.
            dots += item.shape == platform::UiShape::Circle &&
                    glm::distance(glm::vec3(item.color), glm::vec3(burst)) < 0.05f;
        }
        return dots;
    }
};

TEST_F(DrawnLooksTest, TheArenaLinesReadAtFourAndAHalfToOneOverWhateverLiesBehind) {
    engine.LoadSceneNow(content::kArenaBuild);
    Frames(2);
    for (const char* line : {"Hint", "TapDamage"}) {
        const std::vector<DrawnItem> drawn = DrawnIn(*Find(line));
        const auto text = std::find_if(drawn.begin(), drawn.end(), [](const DrawnItem& item) {
            return item.shape == platform::UiShape::Text;
        });
        ASSERT_NE(text, drawn.end()) << line;
        // The text must pass over both ends of the brightness range, as a backdrop that helps over
        // black may be too thin over white.
        for (const Color scene : {Color(1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f)}) {
            EXPECT_GE(Contrast(text->color, Behind(drawn, scene)), 4.5f)
                << line << " over a scene of brightness " << scene.r;
        }
    }
}

TEST_F(DrawnLooksTest, TheEnhanceBurstIsDrawnOverTheCardPanel) {
    engine.LoadSceneNow(content::kArmoryBuildNumber);
    Frames(2);
    auto& cards = *Wexa::Cards::CardsHandler::GetInstance();
    // Credits three copies of the first card directly, without buying a pack, so that there is
    // something to enhance.
    cards.AddCard(std::vector<Wexa::Cards::CardPtr>(3, cards.GetCard(0)));
    Frames(1);
    Press("CardTile0");
    Seconds(0.4);
    platform::SceneObject& window = *Find("CardPanel")->Find("Frame/Window");
    const Color gold = Wexa::Cards::CardPanel::GetInstance()->upgradeFX->startColor;
    // The baseline: no dot of this colour belongs to the panel itself, so the ones counted after
    // the press come from the burst.
    EXPECT_EQ(DotsOver(window, gold), 0);
    Press("EnhanceButton");
    Frames(2);
    EXPECT_GT(DotsOver(window, gold), 20) << "the burst's sparks lie over the opaque panel";
}

TEST_F(DrawnLooksTest, ThePackLevelUpBurstIsDrawnOverThePackPanel) {
    // Set before the scene loads, which is when the counter is read. 45 + 10 = 55 goes past the
    // need, and the burst plays only when the bar passes full, not when it just reaches it.
    platform::Store::SetInt("ArmoryBoughtCardscount", 45);
    engine.LoadSceneNow(content::kArmoryBuildNumber);
    Frames(2);
    auto& cards = *Wexa::Cards::CardsHandler::GetInstance();
    cards.BuyCards(10);  // past the 50 of the first level
    // Stops on the first frame the burst plays, so its sparks are counted while fresh; after 60
    // frames it gives up and the assertion below reports it.
    for (int frame = 0; frame < 60 && !cards.boughtCardPanelLevelUpFx->IsPlaying(); ++frame)
        Frames(1);
    ASSERT_TRUE(cards.boughtCardPanelLevelUpFx->IsPlaying()) << "the bar filled";
    Frames(2);
    const Color orange = cards.boughtCardPanelLevelUpFx->startColor;
    EXPECT_GT(DotsOver(*Find("PackPanel")->Find("Window"), orange), 20)
        << "the burst's sparks lie over the pack panel";
}

// A lost run offers two ways on, read top to bottom under the title on every window shape: each
// caption on its own button, the buttons apart from each other and from the face, all on the card.
TEST_F(DrawnLooksTest, TheFailPanelDrawsTryAgainOverUpgradeApartOnItsCardOnEveryWindow) {
    struct Window {
        int width, height;
    };
    for (const Window w : {Window{540, 960}, Window{540, 1200}, Window{1280, 720}}) {
        const std::string shape = std::to_string(w.width) + "x" + std::to_string(w.height);
        input->SetScreenSize(w.width, w.height);
        Launch(1);
        FirstTap();
        // The F key makes the run a lost one, and the wait gives the panel time to open and
        // settle.
        Key(platform::KeyCode::F);
        Seconds(2.5);
        platform::SceneObject& card = *Find("LevelFailPanel")->Find("Card");
        const std::vector<DrawnItem> drawn = DrawnIn(card);
        std::vector<std::string> shown;
        std::vector<platform::Rect> rects;
        for (const DrawnItem& item : drawn) {
            if (item.shape != platform::UiShape::Text) continue;
            shown.push_back(item.text);
            rects.push_back(item.rect);
        }
        // Fixes the number and order of the captions, which the indices below depend on: 0 is the
        // title, 1 TRY AGAIN and 2 UPGRADE.
        ASSERT_EQ(shown, (std::vector<std::string>{"LEVEL FAILED", "TRY AGAIN", "UPGRADE"}))
            << shape;
        const auto rectOf = [&](const char* name) {
            return Find(name)->GetComponent<platform::RectTransform>()->ScreenRect();
        };
        const platform::Rect retry = rectOf("RestartButton");
        const platform::Rect upgrade = rectOf("UpgradeButton");
        platform::Rect face{};
        for (const auto& child : Find("SadEmojis")->Children()) {
            // Takes the face that is switched on. If none were, the rectangle would stay at zero
            // and the check that the face lies above TRY AGAIN would fail.
            if (child->ActiveSelf())
                face = child->GetComponent<platform::RectTransform>()->ScreenRect();
        }
        const platform::Rect whole = card.GetComponent<platform::RectTransform>()->ScreenRect();
        const auto holds = [](const platform::Rect& outer, const platform::Rect& inner) {
            // Half a pixel of slack on each side: the origin moves by 0.5 and the size grows by 1,
            // so 10 to 110 becomes 9.5 to 110.5. Two opposite corners inside are enough for a
            // whole rectangle.
            const platform::Rect grown{outer.x - 0.5f, outer.y - 0.5f, outer.width + 1.0f,
                                       outer.height + 1.0f};
            return grown.Contains(inner.Min()) && grown.Contains(inner.Max());
        };
        EXPECT_TRUE(holds(retry, rects[1]) && holds(upgrade, rects[2])) << shape;
        // y grows upwards, so one thing is over another when its bottom edge is higher than the
        // other's top edge.
        EXPECT_GT(rects[0].y, face.y + face.height) << shape << ": the title over the face";
        EXPECT_GT(face.y, retry.y + retry.height) << shape << ": the face over TRY AGAIN";
        EXPECT_GT(retry.y, upgrade.y + upgrade.height) << shape << ": TRY AGAIN over UPGRADE";
        for (const platform::Rect& r : {face, retry, upgrade})
            EXPECT_TRUE(holds(whole, r)) << shape;
    }
}

}  // namespace
