/*
 * Turns the "finish" object of a level's JSON into a checked FinishLayout, or into one message
 * naming the file and field at fault. All reads go through a Reader that remembers the first
 * error; once it has one, further lookups return nothing, so the code can run on without testing
 * after each field. Rows must lie at strictly growing distances, with the wall beyond the last of
 * them. The result is collected in a local and handed over at the very end, so a failed read
 * leaves the caller's layout as it was.
 */
#include "content/finish/FinishLayout.h"

#include <cmath>
#include <cstdio>

namespace content {

namespace {

// The largest finish the run's camera, blocks and prize are made for: beyond these a layout is a
// mistake, and building it would stall the level's start.
constexpr float kMostSpeed = 50.0f;
constexpr float kMostDistance = 1000.0f;
constexpr std::size_t kMostRows = 200;
constexpr std::size_t kMostBlocks = 10;

// Reads fields of one JSON object; the first fault found is kept with its field path.
class Reader {
  public:
    // Keeps a view, not a copy, so the file name must outlive the reader. The error is an owned
    // string and may outlive both.
    explicit Reader(std::string_view file) : file_(file) {}

    bool Failed() const { return error_.has_value(); }
    std::optional<std::string> Error() const { return error_; }

    void Fail(const std::string& field, std::string_view what) {
        // Later faults are often consequences of the first, so they are dropped.
        if (error_) return;
        error_ = std::string(file_) + ": " + field + ": " + std::string(what);
    }

    // Returns null both for a missing member and after any earlier fault. A non-null result points
    // into `object` and is good only while that JSON is alive and unchanged.
    const platform::Json* Member(const platform::Json& object, const std::string& path,
                                 const char* name) {
        if (Failed()) return nullptr;
        const auto it = object.find(name);
        if (it == object.end()) {
            Fail(Join(path, name), "is missing");
            return nullptr;
        }
        return &*it;
    }

    // A number from `min` to `max`.
    float Number(const platform::Json& object, const std::string& path, const char* name, float min,
                 float max) {
        const platform::Json* value = Member(object, path, name);
        if (!value) return 0.0f;
        if (!value->is_number()) {
            Fail(Join(path, name), "must be a number");
            return 0.0f;
        }
        const auto number = value->get<double>();
        // Checked as a double before narrowing to float. Both limits are allowed; the finite test
        // is needed because NaN would pass both comparisons.
        if (!std::isfinite(number) || number < min || number > max) {
            Fail(Join(path, name), "must be a number from " + Shown(min) + " to " + Shown(max));
            return 0.0f;
        }
        return static_cast<float>(number);
    }

    static std::string Shown(float value) {
        char text[32];
        // %g keeps limits short in messages: 50 is written as "50", where std::to_string would
        // give "50.000000".
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

    static std::string Join(const std::string& path, const char* name) {
        // "finish" and "speed" give "finish.speed"; the empty path used for the level itself gives
        // just the name.
        return path.empty() ? std::string(name) : path + "." + name;
    }

  private:
    std::string_view file_;
    std::optional<std::string> error_;
};

FinishLayout::Block ReadBlock(Reader& reader, const platform::Json& entry,
                              const std::string& path) {
    FinishLayout::Block block;
    if (!entry.is_object()) {
        reader.Fail(path, "must be an object with a variant");
        return block;
    }
    const platform::Json* variant = reader.Member(entry, path, "variant");
    // Compared as 64-bit before the narrowing to int, or 4294967296 could pass as 0. The range
    // matters beyond this reader: the block builder uses the variant as an index into its five
    // looks without checking it. A number written as 2.0 is refused, being no integer in JSON
    // terms.
    if (variant && (!variant->is_number_integer() || variant->get<int64_t>() < 0 ||
                    variant->get<int64_t>() > 4)) {
        reader.Fail(path + ".variant", "must be a whole number from 0 to 4");
    } else if (variant) {
        block.variant = variant->get<int>();
    }
    const auto x = entry.find("x");
    // x is optional, and leaving it out keeps the block's default.
    if (x == entry.end()) return block;
    if (!x->is_number() || std::abs(x->get<double>()) > 3.0) {
        reader.Fail(path + ".x", "must be a number from -3 to 3");
    } else {
        block.x = x->get<float>();
    }
    return block;
}

}  // namespace

std::optional<std::string> ReadFinishLayout(std::string_view file, const platform::Json& level,
                                            FinishLayout& layout) {
    Reader reader(file);
    const platform::Json* finish = reader.Member(level, "", "finish");
    if (!finish) return reader.Error();
    if (!finish->is_object()) {
        reader.Fail("finish", "must be an object");
        return reader.Error();
    }
    FinishLayout read;
    read.speed = reader.Number(*finish, "finish", "speed", 0.5f, kMostSpeed);
    const platform::Json* rows = reader.Member(*finish, "finish", "rows");
    if (rows && (!rows->is_array() || rows->empty())) {
        reader.Fail("finish.rows", "must be a list of at least one row");
    } else if (rows && rows->size() > kMostRows) {
        reader.Fail("finish.rows", "must list at most " + std::to_string(kMostRows) + " rows");
    } else if (rows) {
        // Starting from 0 lets any first row through, since a distance is at least 1. After that
        // an equal distance fails as well: 12 followed by 12 is refused.
        float last = 0.0f;
        for (std::size_t i = 0; i < rows->size() && !reader.Failed(); ++i) {
            const std::string path = "finish.rows[" + std::to_string(i) + "]";
            const platform::Json& entry = (*rows)[i];
            if (!entry.is_object()) {
                reader.Fail(path, "must be an object with a distance and blocks");
                break;
            }
            FinishLayout::Row row;
            row.distance = reader.Number(entry, path, "distance", 1.0f, kMostDistance);
            // A failed Number returns 0, which would also look out of order, hence the test for an
            // earlier fault.
            if (!reader.Failed() && row.distance <= last) {
                reader.Fail(path + ".distance", "must be past the row before");
            }
            last = row.distance;
            const platform::Json* blocks = reader.Member(entry, path, "blocks");
            if (blocks && (!blocks->is_array() || blocks->empty())) {
                reader.Fail(path + ".blocks", "must be a list of at least one block");
            } else if (blocks && blocks->size() > kMostBlocks) {
                reader.Fail(path + ".blocks",
                            "must list at most " + std::to_string(kMostBlocks) + " blocks");
            } else if (blocks) {
                for (std::size_t j = 0; j < blocks->size() && !reader.Failed(); ++j) {
                    row.blocks.push_back(ReadBlock(reader, (*blocks)[j],
                                                   path + ".blocks[" + std::to_string(j) + "]"));
                }
            }
            // A row with a fault is still pushed, but the loop then ends and the whole local
            // layout is discarded.
            read.rows.push_back(std::move(row));
        }
        read.wallDistance = reader.Number(*finish, "finish", "wallDistance", 1.0f, kMostDistance);
        // The wall shares the rows' upper limit of 1000, so a last row at exactly 1000 leaves no
        // valid place for it.
        if (!reader.Failed() && read.wallDistance <= last) {
            reader.Fail("finish.wallDistance", "must be past the last row");
        }
    }
    if (reader.Failed()) return reader.Error();
    layout = std::move(read);
    return std::nullopt;
}

}  // namespace content
