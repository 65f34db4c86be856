#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

// What a GPU holds: each mesh, picture and text uploaded the first time a frame draws it, under
// its id, with the data it was given.
struct Resident {
    std::map<uint64_t, std::vector<Vector3>> meshes;
    std::map<uint64_t, std::vector<uint8_t>> pictures;
    std::map<uint64_t, std::vector<uint8_t>> texts;

    // Compares ids as well as data, so two states are equal only if each resource came back under
    // its old id with the same contents.
    bool operator==(const Resident&) const = default;
};

// A device that keeps what it was given as a GPU would, and loses it all with the context.
class UploadingDevice final : public RenderDevice {
  public:
    // try_emplace leaves an id that is already held untouched, so data that changed under an old
    // id would not show up here, just as it would not on a GPU that uploads once.
    void Draw(const RenderFrame& frame) override {
        ++frames;
        for (const MeshDraw& draw : frame.meshes)
            resident.meshes.try_emplace(draw.meshId, draw.mesh->vertices);
        for (const UiDraw& item : frame.ui.items) {
            if (!item.pixels) continue;
            auto& cache = item.shape == UiShape::Text ? resident.texts : resident.pictures;
            // Four bytes for each pixel: the item must point at this many, since they are all
            // copied the first time its id is seen.
            const std::size_t bytes = static_cast<std::size_t>(item.pixelWidth) *
                                      static_cast<std::size_t>(item.pixelHeight) * 4;
            cache.try_emplace(item.imageId, item.pixels, item.pixels + bytes);
        }
    }
    int DrawCalls() const override { return 0; }
    bool ReadPixels(int, int, std::vector<uint8_t>&) override { return false; }
    void ContextLost() override { resident = {}; }
    bool ContextRestored() override { return restores; }

    Resident resident;
    // Counts calls of Draw, whether or not anything new was uploaded; the tests use it to see that
    // nothing is drawn while the context is lost.
    int frames = 0;
    // The answer given to ContextRestored; a test sets it to false to act out a context that
    // cannot be drawn on.
    bool restores = true;
};

// Every text as a block of its own: as wide as its letters, as tall as its size, filled with
// its first letter; "-" draws nothing and "#" claims a block it does not fill.
class BlockText final : public TextRasterizer {
  public:
    using Calls = std::map<std::string, int>;
    // The counts belong to the caller and must outlive the rasteriser, which writes to them on
    // every call.
    explicit BlockText(Calls* calls) : calls_(calls) {}
    bool Render(std::string_view text, int pixelSize, UiTextAlign, TextImage& image) override {
        // Counted before the text is looked at, so a refused text counts as a call too.
        ++(*calls_)[std::string(text)];
        if (text == "-") return false;
        // Seven letters at size 40 make a block of 140 by 40, for example.
        image.width = static_cast<int>(text.size()) * pixelSize / 2;
        image.height = pixelSize;
        if (text == "#") {
            // Four bytes are one pixel, while the size set above claims more; returning true
            // leaves it to the caller to notice.
            image.rgba.assign(4, 255);
            return true;
        }
        image.rgba.assign(static_cast<std::size_t>(image.width * image.height) * 4,
                          static_cast<uint8_t>(text[0]));
        return true;
    }

  private:
    Calls* calls_;
};

class GraphicsContextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Keeps what is logged above Info, so that a test can demand exactly the lines it expects
        // and no others.
        engine.AddLogObserver([this](LogLevel level, const std::string& text) {
            if (level != LogLevel::Info) problems.push_back(text);
        });
        SceneObject* camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->SetPosition({0.0f, 2.0f, -5.0f});
        // Two different meshes, one sprite and two texts are what the upload counts in the tests
        // rest on; adding to this scene changes them.
        for (const MeshRef& mesh : {MakeMesh(Mesh::Box(Vector3(1.0f))), MakeMesh(Mesh::Gem())})
            SceneObject::Create("Shape")->AddComponent<MeshRenderer>(mesh);
        canvas = Canvas::Create("Canvas");
        Add<Image>("Coin", {0, -200})->sprite = Sprite::Coin(80.0f);
        Add<Text>("Coins", {0, 0})->text = "1,250";
        Add<Text>("Level", {0, 200})->text = "LEVEL 3";
    }

    template <class T>
    T* Add(const std::string& name, Vector2 position) {
        RectTransform* rect = RectTransform::Create(name, &canvas->Owner());
        rect->Place(position, {300, 80});
        return rect->Owner().AddComponent<T>();
    }

    // The cast is to a reference, so a device of another type throws instead of giving null.
    static UploadingDevice& Device() {
        return dynamic_cast<UploadingDevice&>(*RenderModule::Get().Device());
    }

    // Declared before the engine so that it is destroyed after it: the rasteriser the engine makes
    // holds a pointer to this map.
    BlockText::Calls rasterised;
    Engine engine{EngineSetup(
        {.seed = 1,
         .echoLog = false,
         .renderDevice = [] { return std::make_unique<UploadingDevice>(); },
         .textRasterizer = [this] { return std::make_unique<BlockText>(&rasterised); }})};
    Canvas* canvas = nullptr;
    std::vector<std::string> problems;
};

TEST_F(GraphicsContextTest, AfterALostContextEveryMeshPictureAndTextIsUploadedAgain) {
    engine.HeadlessFrame();
    // A copy, since losing the context empties the device's own.
    const Resident before = Device().resident;
    ASSERT_EQ(before.meshes.size(), 2u);
    ASSERT_EQ(before.pictures.size(), 1u);
    ASSERT_EQ(before.texts.size(), 2u);

    engine.LoseGraphicsContext();
    EXPECT_TRUE(engine.GraphicsContextLost());
    EXPECT_TRUE(Device().resident.meshes.empty());
    const int drawn = Device().frames;
    engine.RunFrames(5);
    EXPECT_EQ(Device().frames, drawn) << "nothing is drawn without a context";

    ASSERT_TRUE(engine.RestoreGraphicsContext());
    EXPECT_FALSE(engine.GraphicsContextLost());
    engine.HeadlessFrame();
    EXPECT_EQ(Device().resident, before);
    // The device received both texts a second time, yet each count is still 1, so the second
    // upload was served from pixels the engine had kept.
    EXPECT_EQ(rasterised, (std::map<std::string, int>{{"1,250", 1}, {"LEVEL 3", 1}}))
        << "the texts' pixels were kept, not rasterised again";
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "the graphics context was lost: nothing is drawn until it comes back"}));
}

TEST_F(GraphicsContextTest, AContextThatCannotBeDrawnOnKeepsTheGraphicsLostUntilOneCan) {
    engine.HeadlessFrame();
    engine.LoseGraphicsContext();
    // A failed restore leaves the engine in the lost state and logs a second problem. The frame
    // count then stands still until a later restore succeeds, after which one frame uploads the
    // texts again.
    Device().restores = false;
    EXPECT_FALSE(engine.RestoreGraphicsContext());
    EXPECT_TRUE(engine.GraphicsContextLost());
    const int drawn = Device().frames;
    engine.HeadlessFrame();
    EXPECT_EQ(Device().frames, drawn);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[1], "the graphics context came back, but the renderer cannot start on it");

    Device().restores = true;
    EXPECT_TRUE(engine.RestoreGraphicsContext());
    engine.HeadlessFrame();
    EXPECT_EQ(Device().frames, drawn + 1);
    EXPECT_EQ(Device().resident.texts.size(), 2u);
}

TEST_F(GraphicsContextTest, ALossReportedTwiceIsOneAndARestoreWithoutALossChangesNothing) {
    engine.HeadlessFrame();
    // Restoring with nothing lost reports success and must not clear the device, whose two texts
    // are still there without another frame.
    EXPECT_TRUE(engine.RestoreGraphicsContext());
    EXPECT_EQ(Device().resident.texts.size(), 2u) << "nothing was dropped";
    engine.LoseGraphicsContext();
    engine.LoseGraphicsContext();
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(GraphicsContextTest, ATextIsRasterisedOnceWhileItIsDrawnAndAgainOnceLetGo) {
    // Two hundred frames on screen cost one call, while two hundred frames hidden are long enough
    // for the pixels to be dropped, so showing the text again costs the second. The other text is
    // drawn throughout and stays at 1.
    engine.RunFrames(200);
    EXPECT_EQ(rasterised["LEVEL 3"], 1);
    canvas->Owner().Find("Level")->SetActive(false);
    engine.RunFrames(200);
    canvas->Owner().Find("Level")->SetActive(true);
    engine.HeadlessFrame();
    EXPECT_EQ(rasterised["LEVEL 3"], 2) << "a text not drawn for seconds is let go";
    EXPECT_EQ(rasterised["1,250"], 1);
}

TEST_F(GraphicsContextTest, ATextWithoutWholePixelsIsNotDrawnAndNotAskedAgain) {
    canvas->Owner().Find("Coins")->GetComponent<Text>()->text = "-";
    canvas->Owner().Find("Level")->GetComponent<Text>()->text = "#";
    engine.RunFrames(10);
    EXPECT_EQ(rasterised["-"], 1);
    EXPECT_EQ(rasterised["#"], 1);
    // Both texts still have an item in the frame, only without pixels, and the device passes over
    // such items. Each was asked for once in ten frames, so the failure is remembered like a
    // success.
    int withoutPixels = 0;
    for (const UiDraw& item : RenderModule::Get().BuildFrame().ui.items)
        withoutPixels += item.shape == UiShape::Text && !item.pixels;
    EXPECT_EQ(withoutPixels, 2);
    EXPECT_TRUE(Device().resident.texts.empty());
}

// Losing and restoring still switch the engine's state without a device, but no line is logged at
// any level.
TEST(GraphicsContextHeadlessTest, WithoutADeviceALostContextIsOnlyNoted) {
    Engine engine{EngineSetup({.seed = 1, .echoLog = false})};
    std::vector<std::string> lines;
    engine.AddLogObserver([&](LogLevel, const std::string& text) { lines.push_back(text); });
    engine.LoseGraphicsContext();
    EXPECT_TRUE(engine.GraphicsContextLost());
    EXPECT_TRUE(engine.RestoreGraphicsContext());
    EXPECT_FALSE(engine.GraphicsContextLost());
    EXPECT_TRUE(lines.empty());
}

}  // namespace
