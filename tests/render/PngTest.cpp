/*
 * Encodes pictures with EncodePng or WritePng and reads them back with DecodePng, comparing the
 * pixels byte for byte. Compression and the refusal of bad input are checked as well.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PngDecode.h"
#include "platform/render/PngWriter.h"

using namespace platform;

namespace {

// Red and green hold the column and row modulo 256, so column 256 has red 0 again. Neighbouring
// pixels differ, which shows up rows or channels that were mixed up.
std::vector<uint8_t> Gradient(int width, int height) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                     static_cast<uint8_t>(x ^ y), 255});
        }
    }
    return rgba;
}

TEST(PngTest, EncodedPicturesReadBackExactly) {
    // A single pixel, a row longer than a byte can count and an odd width.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{300, 120}, std::pair{17, 3}}) {
        const auto pixels = Gradient(w, h);
        DecodedPng png;
        std::string error;
        ASSERT_TRUE(DecodePng(EncodePng(w, h, pixels), png, error)) << error;
        EXPECT_EQ(png.width, w);
        EXPECT_EQ(png.height, h);
        EXPECT_EQ(png.rgba, pixels);
    }
}

// A screen of the game is mostly flat colour: its file is a small part of its pixels.
TEST(PngTest, AFlatPictureIsCompressed) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < kWidth * kHeight; ++i)
        pixels.insert(pixels.end(),
                      {40, 90, i % kWidth < kWidth / 2 ? uint8_t{200} : uint8_t{30}, 255});
    const std::vector<uint8_t> png = EncodePng(kWidth, kHeight, pixels);
    // The pixels take 540 * 960 * 4 = 2,073,600 bytes, so the file must stay below 41,472.
    EXPECT_LT(png.size(), pixels.size() / 50);
    DecodedPng decoded;
    std::string error;
    ASSERT_TRUE(DecodePng(png, decoded, error)) << error;
    EXPECT_EQ(decoded.rgba, pixels);
}

TEST(PngTest, WritingChecksThePixelsAndThePath) {
    std::string error;
    // A 4 by 4 picture needs 64 bytes, not 10.
    EXPECT_FALSE(WritePng("/tmp/never.png", 4, 4, std::vector<uint8_t>(10), error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", 1, 1, {1, 2, 3, 4}, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);

    const auto path = std::filesystem::temp_directory_path() / "fs_png_test.png";
    ASSERT_TRUE(WritePng(path.string(), 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, error)) << error;
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    DecodedPng png;
    ASSERT_TRUE(DecodePng(bytes, png, error)) << error;
    // The second pixel is blue, so its third byte is 255.
    EXPECT_EQ(png.At(1, 0)[2], 255);
    std::filesystem::remove(path);
}

}  // namespace
