#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads back the PNGs the game writes (8-bit RGBA, zlib-compressed rows without filters),
// checking every chunk's CRC and the zlib checksum. False with `error` for anything else.
struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first

    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

bool DecodePng(const std::vector<uint8_t>& file, DecodedPng& out, std::string& error);
