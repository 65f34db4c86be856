/*
 * Checks that things meant to look different really do, by reducing each look to numbers or cells
 * that can be compared. The sword tests ask the content functions for a look by its index and
 * compare emission, blade length and rasterised outlines, with no fixture behind them. The other
 * tests launch a build through the shell fixture and read the live scene: the curve of each mouth
 * comes from its sprite's pixels, and a forge is judged by its environment and the names of its
 * props. A launch replaces the scene, so what has to be compared across launches is copied out
 * first.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/kit/SwordModels.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderModule.h"
#include "shell/ShellFixture.h"

using platform::Color;
using platform::SceneObject;

namespace {

// Weighs the channels by how bright they look to the eye, green most. The weights add up to 1, so
// a grey of 0.5 gives 0.5. Nothing is clamped, so emission above 1 still compares in order.
float Brightness(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(SwordLadderTest, TheNineLooksClimbFromWoodToFlameEachGlowingMoreThanTheLast) {
    // The order is the ladder's order, lowest rung first. Raising kSwordModelCount above the
    // number of names would leave null pointers at the end, which the std::string below must not
    // be given, so the two have to grow together.
    const char* const kNames[content::kSwordModelCount] = {
        "Wood", "Stone", "Bronze", "Iron", "Steel", "Silver", "Gold", "Crystal", "Flame"};
    // Starts below zero because the first look has a glow of exactly 0 and still has to pass the
    // strict comparison in the loop.
    float lastGlow = -1.0f;
    float lastLength = 0.0f;
    for (int band = 0; band < content::kSwordModelCount; ++band) {
        const content::SwordLook look = content::SwordLookOf(band);
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(look.materials.empty());
        // The blade is made of the rung's material, and it is the pommel's glow too.
        EXPECT_EQ(look.materials.front().name, kNames[band]) << band;
        EXPECT_EQ(content::SwordRungOf(band).name, std::string(kNames[band]));
        const float glow = Brightness(look.materials.front().emission);
        EXPECT_GT(glow, lastGlow) << kNames[band] << " glows no more than the look before";
        EXPECT_GT(look.bladeLength, lastLength) << kNames[band];
        lastGlow = glow;
        lastLength = look.bladeLength;
    }
    EXPECT_EQ(Brightness(content::SwordLookOf(0).materials.front().emission), 0.0f)
        << "the first look does not glow at all";
}

// The outline of a sub-mesh seen face on (x across, y along the blade), filled on a grid laid
// over its bounds: the shape alone, whatever its size and colour.
std::vector<bool> Silhouette(const platform::Mesh& mesh, int subMesh) {
    // The grid is stretched over the bounds of each outline, so cell i means the same relative
    // spot in every mesh and two results can be compared index by index. Both come out with 24 *
    // 72 = 1728 cells.
    constexpr int kColumns = 24;
    constexpr int kRows = 72;
    const platform::SubMesh part = mesh.GetSubMesh(subMesh);
    const auto first = static_cast<std::size_t>(part.indexStart);
    const auto end = first + static_cast<std::size_t>(part.indexCount);
    // The bounds start inside out, so the first vertex replaces both corners whatever its
    // coordinates.
    platform::Vector2 low(1e9f), high(-1e9f);
    for (std::size_t i = first; i < end; ++i) {
        const platform::Vector2 v(mesh.vertices[mesh.indices[i]]);
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // Twice the signed area of the triangle a, b, p: the sign tells on which side of the line from
    // a to b the point lies, and 0 means on it. With a = (0, 0), b = (1, 0) and p = (0, 1) it
    // gives 1; p = (0, -1) gives -1.
    const auto side = [](platform::Vector2 p, platform::Vector2 a, platform::Vector2 b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    std::vector<bool> filled(kColumns * kRows, false);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Samples the middle of the cell, not its corner: column 0 lies at 0.5 / 24 of the
            // width and column 23 at 23.5 / 24, so no sample falls on the edge of the bounds.
            const platform::Vector2 p =
                low +
                (high - low) * platform::Vector2((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
            // Three indices make a triangle. The search ends at the first one that covers the
            // cell, as overlapping triangles add nothing to an outline.
            for (std::size_t i = first; i + 2 < end && !filled[row * kColumns + column]; i += 3) {
                const platform::Vector2 a(mesh.vertices[mesh.indices[i]]);
                const platform::Vector2 b(mesh.vertices[mesh.indices[i + 1]]);
                const platform::Vector2 c(mesh.vertices[mesh.indices[i + 2]]);
                const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
                // The point is outside when it lies to the left of one edge and to the right of
                // another. Asking for agreement instead of a fixed sign accepts both windings, so
                // triangles facing away count too, and a point on an edge counts as inside.
                const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
                const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
                filled[row * kColumns + column] = !(negative && positive);
            }
        }
    }
    return filled;
}

// Blade and guard alike: a ladder of one shape grown and recoloured reads as one sword.
TEST(SwordLadderTest, EachLookHasABladeAndAGuardOfItsOwnNotOnlyAColour) {
    // Sub-mesh 0 is the blade and 1 the guard; a look's mesh has to keep that order.
    for (const int subMesh : {0, 1}) {
        std::vector<std::vector<bool>> shapes;
        for (int band = 0; band < content::kSwordModelCount; ++band)
            shapes.push_back(Silhouette(*content::SwordLookOf(band).mesh, subMesh));
        // Each pair is compared once, not just neighbours on the ladder: nine looks make 36 pairs
        // per sub-mesh.
        for (std::size_t a = 0; a < shapes.size(); ++a) {
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                // Cells filled in both outlines over cells filled in either. With 900 shared out
                // of 1200 the ratio is 0.75 and passes; 1150 out of 1200 is about 0.96 and fails.
                // Two empty outlines would give 0 / 0, a NaN, which is not below 0.9 and fails as
                // well.
                int both = 0, either = 0;
                for (std::size_t i = 0; i < shapes[a].size(); ++i) {
                    both += shapes[a][i] && shapes[b][i];
                    either += shapes[a][i] || shapes[b][i];
                }
                // Two outlines alike but for their size share nearly every cell.
                EXPECT_LT(static_cast<float>(both) / static_cast<float>(either), 0.9f)
                    << content::SwordRungOf(static_cast<int>(a)).name << " and "
                    << content::SwordRungOf(static_cast<int>(b)).name << " share the outline of "
                    << (subMesh == 0 ? "their blade" : "their guard");
            }
        }
    }
}

// The level-end faces as the player sees them, and the forge rooms.
class LooksTest : public ShellFixture {
  protected:
    // The mouth's stroke, rows top first: true when its ends sit higher than its middle.
    static bool CornersUp(const platform::Sprite& sprite) {
        const std::vector<uint8_t>& rgba = sprite.Pixels();
        // Used as the row count as well as the row length, so the sprite is taken to be square.
        const int n = sprite.pixelWidth;
        auto meanRow = [&](int column) {
            float sum = 0.0f;
            int count = 0;
            for (int row = 0; row < n; ++row) {
                // Four bytes per pixel with alpha last; a pixel less than about half opaque is not
                // part of the stroke.
                if (rgba[static_cast<std::size_t>((row * n + column) * 4 + 3)] < 128) continue;
                sum += static_cast<float>(row);
                ++count;
            }
            // NaN marks a column without any stroke, which 0 could not do, being a real row.
            return count == 0 ? NAN : sum / static_cast<float>(count);
        };
        // The stroke need not reach the sprite's sides, so its ends are searched for from both.
        int left = 0;
        while (left < n && std::isnan(meanRow(left)))
            ++left;
        int right = n - 1;
        while (right > left && std::isnan(meanRow(right)))
            --right;
        // Rows count downwards, so a smaller mean is higher up. Ends at rows 10 and 12 average 11;
        // with the middle at row 20 the corners are up.
        const float corners = (meanRow(left) + meanRow(right)) * 0.5f;
        return corners < meanRow((left + right) / 2);
    }
    // A face without a mouth is reported and left out, which also makes the list shorter than the
    // holder's children. The pointers are borrowed from the images, so use them while the scene is
    // loaded.
    static std::vector<const platform::Sprite*> Mouths(const SceneObject& holder) {
        std::vector<const platform::Sprite*> mouths;
        for (const auto& face : holder.Children()) {
            SceneObject* mouth = face->Find("Mouth");
            EXPECT_NE(mouth, nullptr) << face->Name();
            if (mouth) mouths.push_back(mouth->GetComponent<platform::Image>()->sprite.get());
        }
        return mouths;
    }

    // Holds copies, so that a room can still be compared after the next launch. The set drops
    // order and repeats: two rooms differ by which prop names they have, not by how many of each.
    struct Room {
        platform::Environment environment;
        std::set<std::string> props;
    };
    Room RoomOf(int build) {
        Launch(build);
        Room room{platform::RenderModule::Get().CurrentEnvironment(), {}};
        SceneObject* props = Find("Props");
        EXPECT_NE(props, nullptr) << build;
        if (props) {
            for (const auto& prop : props->Children())
                room.props.insert(prop->Name());
        }
        return room;
    }
};

TEST_F(LooksTest, EveryCompleteFaceSmilesAndEveryFailFaceFrowns) {
    Launch(1);
    InGameUI& ui = *InGameUI::instance;
    const struct {
        SceneObject* holder;
        bool smiling;
    } kCases[] = {{ui.happyEmojisHolder.Get(), true}, {ui.sadEmojisHolder.Get(), false}};
    for (const auto& c : kCases) {
        const std::vector<const platform::Sprite*> mouths = Mouths(*c.holder);
        EXPECT_EQ(mouths.size(), c.holder->Children().size());
        for (const platform::Sprite* mouth : mouths) {
            ASSERT_NE(mouth, nullptr);
            ASSERT_GT(mouth->pixelWidth, 0) << mouth->name;
            EXPECT_EQ(CornersUp(*mouth), c.smiling) << mouth->name << " in " << c.holder->Name();
        }
    }
}

TEST_F(LooksTest, TheThreeForgesAreLitAndFurnishedEachInTheirOwnWay) {
    // Braced initialisers are evaluated left to right, so the launches run in this order and build
    // 6 is the scene left loaded.
    const Room rooms[] = {RoomOf(2), RoomOf(4), RoomOf(6)};
    for (int a = 0; a < 3; ++a) {
        EXPECT_FALSE(rooms[a].props.empty()) << "forge " << 2 * a + 2;
        for (int b = a + 1; b < 3; ++b) {
            EXPECT_NE(rooms[a].environment.light, rooms[b].environment.light)
                << "forges " << 2 * a + 2 << " and " << 2 * b + 2;
            EXPECT_NE(rooms[a].environment.ambientLight, rooms[b].environment.ambientLight);
            EXPECT_NE(rooms[a].props, rooms[b].props);
        }
    }
    // A run after the last forge is not seen in the forge's night.
    Launch(1);
    // Build 6 was the last forge launched, so equality with the module's own environment shows
    // that its light did not outlast its scene.
    EXPECT_EQ(platform::RenderModule::Get().CurrentEnvironment(),
              platform::RenderModule::Get().environment);
}

}  // namespace
