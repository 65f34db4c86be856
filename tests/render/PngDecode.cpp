/*
 * Walks the chunks of a PNG, checks each CRC, joins the image data and inflates it into rows,
 * which are copied to the result without their filter bytes. Reading stops at the first problem,
 * with `error` set and `out` possibly filled in part, so the picture counts only when the result
 * is true.
 */
#include "PngDecode.h"

#include <cstring>

#include <zlib.h>

namespace {

// Each byte is widened before its shift, as a plain byte would become a signed int. The bytes 0,
// 0, 1, 44 give 300.
uint32_t BigEndian(const uint8_t* p) {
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

bool DecodePng(const std::vector<uint8_t>& file, DecodedPng& out, std::string& error) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0) {
        error = "no PNG signature";
        return false;
    }
    std::vector<uint8_t> z;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= file.size() && !ended;) {
        const uint32_t length = BigEndian(&file[at]);
        // Twelve bytes are a chunk's length, type and CRC; the data comes on top.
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
            // Image data may be split over several chunks, which form one zlib stream.
            z.insert(z.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || z.empty()) {
        error = "no image data";
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(out.width) * 4;
    std::vector<uint8_t> raw((row + 1) * static_cast<std::size_t>(out.height));
    // Holds the room going in and the bytes written coming out; data too long for the picture
    // makes uncompress fail, data too short is caught below.
    uLongf unpacked = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &unpacked, z.data(), static_cast<uLong>(z.size())) != Z_OK) {
        error = "the image data does not inflate (or not to the picture's size)";
        return false;
    }
    if (unpacked != raw.size()) {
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
