/*
 * Caches rasterised texts from frame to frame and points the draw items at the cached pixels. Fill
 * looks each text up by its words, size and alignment, rasterises it on a miss and stamps the
 * entry as used; Evict then drops the entries whose stamp is old.
 */
#include "platform/render/TextImages.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

// A text not drawn for this many fills is let go; it is rasterised again if it comes back.
constexpr int64_t kKeepFills = 120;
// The sweep runs on every 60th fill only: a text last drawn in fill 1 is 119 fills old at fill 120
// and stays, and goes at fill 180.
constexpr int64_t kEvictEvery = 60;

// A device uploads width × height pixels: a buffer of another size is not drawn.
bool Whole(const TextImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() ==
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

}  // namespace

void TextImages::SetRasterizer(std::unique_ptr<TextRasterizer> rasterizer) {
    // nextId_ is not reset, so a text rasterised anew never takes an id that an older image had.
    rasterizer_ = std::move(rasterizer);
    entries_.clear();
}

void TextImages::Fill(UiDrawList& list) {
    if (!rasterizer_) return;
    ++fill_;
    for (UiDraw& item : list.items) {
        if (item.shape != UiShape::Text || item.text.empty()) continue;
        const int size = std::clamp(static_cast<int>(std::lround(item.fontSize)),
                                    kSmallestPixelSize, kLargestPixelSize);
        // Without the separator "a1" at size 24 and "a" at size 124 would share a key.
        keyScratch_.assign(item.text);
        keyScratch_ += '\x1f';
        keyScratch_ += std::to_string(size);
        keyScratch_ += static_cast<char>('0' + static_cast<int>(item.align));
        auto it = entries_.find(keyScratch_);
        if (it == entries_.end()) {
            Entry entry;
            // A text that fails is kept too, with drawn false, so it is not rasterised again every
            // frame.
            entry.drawn =
                rasterizer_->Render(item.text, size, item.align, entry.image) && Whole(entry.image);
            entry.id = ++nextId_;
            it = entries_.emplace(keyScratch_, std::move(entry)).first;
        }
        Entry& entry = it->second;
        entry.lastUsed = fill_;
        if (!entry.drawn) continue;
        // Borrowed from the entry: later insertions do not move map elements, and Evict spares
        // whatever this fill has stamped.
        item.pixels = entry.image.rgba.data();
        item.pixelWidth = entry.image.width;
        item.pixelHeight = entry.image.height;
        item.imageId = entry.id;
    }
    Evict();
}

void TextImages::Evict() {
    if (fill_ % kEvictEvery != 0) return;
    std::erase_if(entries_,
                  [this](const auto& entry) { return fill_ - entry.second.lastUsed > kKeepFills; });
}

}  // namespace platform
