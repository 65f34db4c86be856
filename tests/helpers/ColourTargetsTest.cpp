/*
 * Checks colour helpers on three kinds of target: a list of materials, a UI graphic and a particle
 * effect. The material tests work on plain values and need no engine. The other two build an
 * engine first, because their targets are components on scene objects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "helpers/MaterialExtensions.h"
#include "helpers/ParticleExtensions.h"
#include "helpers/UIExtensions.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Image.h"

using namespace platform;
using Wexa::Helpers::MaterialExtensions;
using Wexa::Helpers::ParticleExtensions;
using Wexa::Helpers::UIExtensions;

namespace {

const Color kRed{1, 0, 0, 1};
// Alpha is 0 here and 1 in the red, so a helper that left alpha alone would be noticed.
const Color kBlue{0, 0, 1, 0};
const Color kGrey{0.5f, 0.5f, 0.5f, 0.5f};

std::vector<Material> TwoMaterials() {
    std::vector<Material> materials(2);
    materials[0].color = kRed;
    materials[1].color = kGrey;
    return materials;
}

TEST(MaterialExtensions, ChangeColorOnAllOrOne) {
    struct Case {
        int index;
        std::vector<Color> after;
    };
    // Index -1 changes both materials, 0 or 1 changes just that one, and 2 lies past the end and
    // changes nothing.
    const Case cases[] = {
        {-1, {kBlue, kBlue}}, {0, {kBlue, kGrey}}, {1, {kRed, kBlue}}, {2, {kRed, kGrey}}};
    for (const Case& c : cases) {
        auto materials = TwoMaterials();
        MaterialExtensions::ChangeColor(materials, kBlue, c.index);
        EXPECT_EQ(materials[0].color, c.after[0]) << c.index;
        EXPECT_EQ(materials[1].color, c.after[1]) << c.index;
    }
}

// Without a start colour each material blends from its own current colour; with one, the current
// colour is ignored.
TEST(MaterialExtensions, ColorLerpFromTheCurrentOrTheGivenColour) {
    struct Case {
        float t;
        std::optional<Color> from;
        int index;
        std::vector<Color> after;
    };
    const Color white{1, 1, 1, 1};
    // Halfway from red (1, 0, 0, 1) to blue (0, 0, 1, 0) is (0.5, 0, 0.5, 0.5). The factor is
    // clamped to 0 to 1, so 2 gives the target itself and -1 the start. The components are sums of
    // powers of two, which lets the results be compared exactly.
    const Case cases[] = {
        {0.5f, std::nullopt, -1, {{0.5f, 0, 0.5f, 0.5f}, {0.25f, 0.25f, 0.75f, 0.25f}}},
        {2.0f, std::nullopt, -1, {kBlue, kBlue}},
        {-1.0f, std::nullopt, -1, {kRed, kGrey}},
        {0.5f, white, -1, {{0.5f, 0.5f, 1, 0.5f}, {0.5f, 0.5f, 1, 0.5f}}},
        {0.5f, white, 1, {kRed, {0.5f, 0.5f, 1, 0.5f}}},
    };
    for (const Case& c : cases) {
        auto materials = TwoMaterials();
        MaterialExtensions::ColorLerp(materials, kBlue, c.t, c.from, c.index);
        EXPECT_EQ(materials[0].color, c.after[0]) << "t " << c.t << " index " << c.index;
        EXPECT_EQ(materials[1].color, c.after[1]) << "t " << c.t << " index " << c.index;
    }
}

TEST(UIExtensions, EachSetterChangesOneChannelOfTheGraphic) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    Image* image = SceneObject::Create("Icon")->AddComponent<Image>();
    image->color = kGrey;
    UIExtensions::SetColorR(*image, 0.1f);
    UIExtensions::SetColorG(*image, 0.2f);
    UIExtensions::SetColorB(*image, 0.3f);
    // Alpha still holds the grey's 0.5 here, which shows that the first three setters left it
    // alone; the next call changes nothing but alpha.
    EXPECT_EQ(image->color, Color(0.1f, 0.2f, 0.3f, 0.5f));
    UIExtensions::SetColorA(*image, 0.0f);
    EXPECT_EQ(image->color, Color(0.1f, 0.2f, 0.3f, 0.0f));
}

TEST(ParticleExtensions, ChangeColorSetsTheStartColour) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    ParticleEffect* effect = SceneObject::Create("Sparks")->AddComponent<ParticleEffect>();
    ParticleExtensions::ChangeColor(*effect, kBlue);
    EXPECT_EQ(effect->startColor, kBlue);
}

}  // namespace
