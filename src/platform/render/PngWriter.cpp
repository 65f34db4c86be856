/*
 * Turns RGBA pixels into a PNG in memory and writes it to a file. WritePng checks the sizes, then
 * EncodePng lays out the rows, wraps them in a zlib stream and hands that to PutChunk, which
 * frames it with length and checksum. EncodePng does no checks of its own: its caller must pass
 * width * height * 4 bytes.
 */
#include "platform/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace platform {

namespace {

// The CRC-32 of PNG chunks, one table lookup per byte. The inversion on entry undoes the one on
// exit, so passing an earlier result as crc continues it over more data.
uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
    // Built once, on the first call; entry n is what byte n leaves after eight shifts.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                           static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    // The length counts the data alone, while the checksum covers type and data but not the
    // length; start marks where that range begins.
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Each row starts with filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* src = rgba.data() + static_cast<std::size_t>(y) * row;
        raw.insert(raw.end(), src, src + row);
    }
    // The zlib header: deflate with a 32 KB window. Read as one big-endian number the two bytes
    // must be a multiple of 31 (30721 = 31 * 991).
    std::vector<uint8_t> z{0x78, 0x01};
    // Adler-32 over the raw rows, not over the block headers added below. Reducing at each byte
    // keeps both sums under 16 bits, so they pack into one 32-bit value.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    std::size_t offset = 0;
    // A stored block holds at most 65535 bytes: 100000 raw bytes become one block of 65535 and a
    // last one of 34465.
    do {
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + size == raw.size();
        // The block header is the final flag with type 0 (stored), then the length and its
        // complement, low byte first, unlike the big-endian fields around them.
        z.push_back(last ? 1 : 0);
        z.insert(z.end(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                           static_cast<uint8_t>(~size), static_cast<uint8_t>(~size >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                 raw.begin() + static_cast<std::ptrdiff_t>(offset + size));
        offset += size;
    } while (offset < raw.size());
    PutBigEndian(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "the picture has no pixels to write";
        return false;
    }
    const std::vector<uint8_t> png = EncodePng(width, height, rgba);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform
