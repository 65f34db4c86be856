#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "shell/ShellFixture.h"

using platform::Rect;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Sizes and insets are in screen pixels. The name becomes part of the test name, so it must be
// unique and hold only letters, digits and underscores.
struct Shape {
    const char* name;
    int width;
    int height;
    platform::ScreenInsets insets;
};

// A 9:16 phone, 20:9 phones small and large with a notch and a home bar, a 4:3 tablet and a
// 21:9 phone; a 16:9 desktop window and a 4:3 one, and a 20:9 phone turned, its notch on the
// left, all landscape, where the game is shown portrait in their middle.
const Shape kShapes[] = {
    {"540x960", 540, 960, {}},
    {"540x1200", 540, 1200, {.top = 60, .bottom = 36}},
    {"1080x2400", 1080, 2400, {.top = 120, .bottom = 72}},
    {"768x1024", 768, 1024, {}},
    {"540x1260", 540, 1260, {.top = 63, .bottom = 38}},
    {"1280x720", 1280, 720, {}},
    {"1024x768", 1024, 768, {}},
    {"2400x1080", 2400, 1080, {.bottom = 40, .left = 120}},
};

// A 3D part of the stage that must be seen whole, inside the safe area. Only vertices within
// reach metres of the camera count (0: all), so a track is checked where the player is.
struct Scenery {
    // Looked up by FindPath, so a slash steps down to a descendant.
    const char* path;
    float reach = 0.0f;
    // Kept clear of the controls too, so a button never hides it.
    bool apart = true;
};

// The name ends up in the test name under the same limits as a shape's. The build is the scene to
// launch, and two stages may share it when a tab tells them apart.
struct Stage {
    std::string name;
    int build;
    // Pressed once the scene is up, when the stage is a page behind a tab.
    const char* tab = nullptr;
    // Pressable or read at a glance: none covers another, all inside the safe area.
    std::vector<const char*> controls;
    // Shown over the controls now and then: inside the safe area.
    std::vector<const char*> panels;
    std::vector<Scenery> scenery;
};

const std::vector<const char*> kShellPanels{
    "LevelCompletePanel/Card", "LevelFailPanel/Card", "PausePanel/Card", "TapToStart/Prompt",
    "HomePanel/Safe/Title",    "PlayButton",          "ArmoryButton",    "SettingsButton"};

Stage Forge(int build) {
    return {"Forge" + std::to_string(build),
            build,
            nullptr,
            {"PauseButton", "SpeedBadge", "LevelIndicator", "CoinPanel", "EvolveBar",
             "TutorialText1", "BuyOreButton", "CardsButton", "LeaveForgeButton"},
            kShellPanels,
            {{"Board/Surface"},
             {"Board/RimLeft"},
             {"Board/RimRight"},
             {"Board/RimNear"},
             {"Board/RimFar"},
             {"Altar"}}};
}

Stage Run(int build) {
    return {"Run" + std::to_string(build),
            build,
            nullptr,
            {"PauseButton", "SpeedBadge", "LevelIndicator", "CoinPanel", "ProgressBar",
             "HealthSlider", "SwipeCaption"},
            kShellPanels,
            {{"Track", 18.0f, false}}};
}

const Stage kStages[] = {
    Run(1),
    Forge(2),
    Run(3),
    Forge(4),
    Run(5),
    Forge(6),
    {"ArmoryCards",
     7,
     nullptr,
     {"TopBar/BackButton", "TopBar/Title", "CoinPanel", "CardsTab", "StatsTab", "EquipSlots",
      "PackLevel", "CardsScroll", "PackButton1", "PackButton2"},
     {"CardPanel/Frame/Window", "PackPanel/Window", "InfoPanel/InfoShade/Card"},
     {}},
    {"ArmoryStats",
     7,
     "StatsTab",
     {"TopBar/BackButton", "TopBar/Title", "CoinPanel", "CardsTab", "StatsTab", "DiamondHolder",
      "StatRowAttack", "StatRowDefence", "StatRowIncome", "ArenaButton"},
     {"InfoPanel/InfoShade/Card"},
     {}},
    {"Arena",
     8,
     nullptr,
     {"BackButton", "DiamondPanel", "CoinsPanel", "Controls/Title", "TapDamage", "Hint",
      "GoblinHealth", "BruteHealth", "GolemHealth"},
     {},
     {{"Goblin"}, {"Brute"}, {"Golem"}}},
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 100 and one starting there are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Half a pixel of rounding either way.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Gives two opposite corners, cut to whole pixels, so a miss by a fraction of a pixel can print
// the same numbers for both rectangles.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ") to (" +
           std::to_string(static_cast<int>(r.x + r.width)) + ", " +
           std::to_string(static_cast<int>(r.y + r.height)) + ")";
}

class LayoutTest : public ShellFixture,
                   public ::testing::WithParamInterface<std::tuple<Stage, Shape>> {
  protected:
    const Stage& stage() const { return std::get<0>(GetParam()); }
    const Shape& shape() const { return std::get<1>(GetParam()); }

    // Screen size and insets are set before the launch, so the scene comes up on the shape under
    // test. A fatal failure in SetUp makes GoogleTest skip the test body, so a wrong scene is not
    // measured.
    void SetUp() override {
        input->SetScreenSize(shape().width, shape().height);
        input->SetSafeAreaInsets(shape().insets);
        Launch(stage().build);
        ASSERT_EQ(Build(), stage().build);
        if (stage().tab) Press(stage().tab);
    }

    // The game's screen, clear of what the device's insets cover of it, in its own pixels.
    static Rect SafeRect() {
        const platform::ScreenInsets i = platform::Screen::SafeAreaInsets();
        return {static_cast<float>(i.left), static_cast<float>(i.bottom),
                static_cast<float>(platform::Screen::Width() - i.left - i.right),
                static_cast<float>(platform::Screen::Height() - i.top - i.bottom)};
    }

    // "Name/Child/...": the first object named Name anywhere, then its descendants by path.
    SceneObject* FindPath(const std::string& path) {
        // "CardPanel/Frame/Window" splits into the head "CardPanel" and the rest "Frame/Window".
        // Without a slash, substr takes the whole path as the head.
        const std::size_t slash = path.find('/');
        SceneObject* head = engine.ActiveScene().FindObject(path.substr(0, slash), true);
        if (!head || slash == std::string::npos) return head;
        return head->Find(path.substr(slash + 1));
    }

    Rect ControlRect(const char* path) {
        SceneObject* object = FindPath(path);
        EXPECT_NE(object, nullptr) << path;
        // A missing control is reported above and yields an empty rectangle, so the remaining
        // controls are still checked.
        if (!object) return {};
        return object->GetComponent<platform::RectTransform>()->ScreenRect();
    }

    // The screen rectangle of the part's vertices; none when a vertex is behind the camera.
    std::optional<Rect> SceneryRect(const Scenery& part) {
        SceneObject* object = FindPath(part.path);
        EXPECT_NE(object, nullptr) << part.path;
        const platform::Camera* camera = platform::Camera::Main();
        if (!object || !camera) return std::nullopt;
        const Vector3 eye = camera->Owner().Position();
        std::vector<Vector2> points;
        for (platform::MeshRenderer* renderer :
             object->GetComponentsInChildren<platform::MeshRenderer>()) {
            // Mesh vertices are local to their renderer, so each renderer needs its own matrix
            // before distance and projection make sense.
            const platform::Matrix4 world = renderer->Owner().LocalToWorldMatrix();
            for (const Vector3& vertex : renderer->mesh->vertices) {
                const Vector3 at(world * platform::Vector4(vertex, 1.0f));
                // Skipped before the projection, so a vertex out of reach is not tested for being
                // behind the camera either.
                if (part.reach > 0.0f && glm::distance(at, eye) > part.reach) continue;
                const Vector3 screen = camera->WorldToScreenPoint(at);
                // A point at or behind the camera has no meaningful screen position, and a
                // rectangle built from it would be wrong without any sign of it.
                if (screen.z <= 0.0f) return std::nullopt;
                points.emplace_back(screen);
            }
        }
        // With no mesh, or with every vertex out of reach, there is nothing to measure, and that
        // must fail instead of passing unnoticed.
        EXPECT_FALSE(points.empty()) << part.path;
        if (points.empty()) return std::nullopt;
        return Rect::Bounds(points);
    }
};

TEST_P(LayoutTest, ControlsLieApartInsideTheSafeAreaAndTheStageIsWholeInView) {
    const Rect safe = SafeRect();
    std::vector<std::pair<std::string, Rect>> apart;
    for (const char* path : stage().controls) {
        const Rect rect = ControlRect(path);
        EXPECT_TRUE(Inside(rect, safe))
            << path << " at " << Describe(rect) << " leaves the safe area " << Describe(safe);
        apart.emplace_back(path, rect);
    }
    // Panels are left out of the overlap list because they are meant to cover the controls.
    for (const char* path : stage().panels) {
        const Rect rect = ControlRect(path);
        EXPECT_TRUE(Inside(rect, safe))
            << path << " at " << Describe(rect) << " leaves the safe area " << Describe(safe);
    }
    // Taken before scenery is appended: entries below this index are controls and the rest is
    // scenery. A forge has 9 controls and 6 parts, which makes 36 control pairs and 54 mixed ones.
    const std::size_t controls = apart.size();
    for (const Scenery& part : stage().scenery) {
        const std::optional<Rect> rect = SceneryRect(part);
        ASSERT_TRUE(rect) << part.path << " is partly behind the camera";
        EXPECT_TRUE(Inside(*rect, safe)) << part.path << " at " << Describe(*rect)
                                         << " is cut off by the safe area " << Describe(safe);
        if (part.apart) apart.emplace_back(part.path, *rect);
    }
    // Scenery may touch scenery: only pairs with a control in them count.
    for (std::size_t i = 0; i < controls; ++i) {
        for (std::size_t j = i + 1; j < apart.size(); ++j) {
            EXPECT_FALSE(Overlap(apart[i].second, apart[j].second))
                << apart[i].first << " at " << Describe(apart[i].second) << " covers "
                << apart[j].first << " at " << Describe(apart[j].second);
        }
    }
}

// Portrait from 3:4 to 21:9 is the game's own shape; a wider device shows it at 3:4, whole,
// centred and full height, and touches beside it are not the game's.
TEST_P(LayoutTest, TheGameIsShownPortraitWholeAndCentredOnTheDevice) {
    const platform::PixelRect view = platform::Screen::Viewport();
    const bool widerThanTheGame = shape().width * 4 > shape().height * 3;
    EXPECT_EQ(view.height, shape().height);
    EXPECT_EQ(view.y, 0);
    if (widerThanTheGame) {
        EXPECT_NEAR(view.width, shape().height * 3 / 4, 1);
        EXPECT_NEAR(view.x * 2 + view.width, shape().width, 1) << "centred";
    } else {
        EXPECT_EQ(view, (platform::PixelRect{0, 0, shape().width, shape().height}));
    }
    EXPECT_EQ(platform::Screen::Width(), view.width);
    EXPECT_EQ(platform::Screen::Height(), view.height);
}

// Nine stages on five shapes make 45 tests, with names such as Forge2_540x960.
INSTANTIATE_TEST_SUITE_P(EveryStageOnEveryShape, LayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kStages),
                                            ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
