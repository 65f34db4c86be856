/*
 * Decodes a narrow kind of PNG for the tests. The chunks are walked and their data joined into one
 * zlib stream, whose stored blocks are then unpacked, checked and cut into rows. The first problem
 * ends the work with a message, and the output may then be partly filled.
 */
#include "PngDecode.h"

#include <cstring>

namespace {

uint32_t BigEndian(const uint8_t* p) {
    // Widening before the shift keeps a high first byte from overflowing int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint32_t Crc(const uint8_t* data, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

}  // namespace

bool DecodeStoredPng(const std::vector<uint8_t>& file, DecodedPng& out, std::string& error) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0) {
        error = "no PNG signature";
        return false;
    }
    std::vector<uint8_t> z;
    bool ended = false;
    // A chunk has 12 bytes besides its data: length, type and CRC.
    for (std::size_t at = 8; at + 12 <= file.size() && !ended;) {
        const uint32_t length = BigEndian(&file[at]);
        if (at + 12 + length > file.size()) {
            error = "a chunk runs past the end";
            return false;
        }
        const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const uint8_t* data = &file[at + 8];
        // The CRC covers the type and the data but not the length.
        if (Crc(&file[at + 4], length + 4) != BigEndian(data + length)) {
            error = "bad CRC in " + type;
            return false;
        }
        if (type == "IHDR") {
            out.width = static_cast<int>(BigEndian(data));
            out.height = static_cast<int>(BigEndian(data + 4));
            if (data[8] != 8 || data[9] != 6) {
                error = "not 8-bit RGBA";
                return false;
            }
        } else if (type == "IDAT") {
            // The stream may be split over several IDAT chunks.
            z.insert(z.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    // Two header bytes and a four-byte checksum are the least a zlib stream has.
    if (!ended || z.size() < 6) {
        error = "no image data";
        return false;
    }
    std::vector<uint8_t> raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // Bits 1 and 2 hold the block type, and 0 means stored.
        if (at + 5 > z.size() || (z[at] & 0x06) != 0) {
            error = "not a stored deflate block";
            return false;
        }
        last = z[at] & 1;
        // Deflate lengths are little-endian, unlike the PNG fields.
        const std::size_t size = z[at + 1] | (std::size_t{z[at + 2]} << 8);
        const std::size_t check = z[at + 3] | (std::size_t{z[at + 4]} << 8);
        // The second length must be the first with its 16 bits inverted.
        if ((size ^ 0xFFFF) != check || at + 5 + size > z.size()) {
            error = "bad block length";
            return false;
        }
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(at + 5 + size));
        at += 5 + size;
    }
    // Adler-32: a sums the bytes and b sums the values of a.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    if (at + 4 > z.size() || BigEndian(&z[at]) != ((b << 16) | a)) {
        error = "bad zlib checksum";
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(out.width) * 4;
    // Each row has a filter byte in front of its pixels.
    if (raw.size() != (row + 1) * static_cast<std::size_t>(out.height)) {
        error = "the data does not fill the picture";
        return false;
    }
    out.rgba.clear();
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* line = &raw[static_cast<std::size_t>(y) * (row + 1)];
        if (line[0] != 0) {
            error = "a filtered row";
            return false;
        }
        out.rgba.insert(out.rgba.end(), line + 1, line + 1 + row);
    }
    return true;
}
