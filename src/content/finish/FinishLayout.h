#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace content {

// The finish section of a run level: rows of blocks after the finish line and the wall that
// stops the hilt at the end. Distances are world units past the finish line.
struct FinishLayout {
    struct Block {
        int variant = 0;  // 0 to 4, weakest first
        float x = 0.0f;   // across the track
    };
    struct Row {
        float distance = 0.0f;
        std::vector<Block> blocks;
    };
    float speed = 6.0f;  // forward speed of the finish run
    std::vector<Row> rows;
    float wallDistance = 0.0f;
};

// Reads the "finish" member of a level file. A bad entry gives "FILE: FIELD: what is wrong" and
// leaves layout as it was.
std::optional<std::string> ReadFinishLayout(std::string_view file, const platform::Json& level,
                                            FinishLayout& layout);

}  // namespace content
