#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/TextRasterizer.h"
#include "platform/render/UiDrawList.h"

namespace platform {

// The pixels of the texts drawn lately. Each text (its words, size and alignment) is rasterised
// once and kept while it is drawn, so a device uploads it from these pixels, and again from them
// after a lost graphics context. Without a rasterizer (sim, tests) no text has pixels.
class TextImages {
  public:
    // Font sizes outside these are drawn at the nearest.
    static constexpr int kSmallestPixelSize = 4;
    static constexpr int kLargestPixelSize = 256;

    void SetRasterizer(std::unique_ptr<TextRasterizer> rasterizer);
    bool HasRasterizer() const { return rasterizer_ != nullptr; }

    // Gives every text of the list its pixels and their id, numbered apart from the pictures'
    // (a device tells the two apart by the shape); a text that draws nothing keeps none.
    void Fill(UiDrawList& list);

  private:
    struct Entry {
        TextImage image;
        bool drawn = false;
        uint64_t id = 0;
        int64_t lastUsed = 0;
    };

    void Evict();

    std::unique_ptr<TextRasterizer> rasterizer_;
    std::unordered_map<std::string, Entry> entries_;
    std::string keyScratch_;
    uint64_t nextId_ = 0;
    int64_t fill_ = 0;
};

}  // namespace platform
