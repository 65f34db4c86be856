#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Wexa::Helpers {

// A fixed-length array as a record with one field, so that arrays of arrays can be authored as
// arrays of records. The inner array is shared, not copied, through the conversion.
template <class T>
class SerializedArray {
  public:
    std::shared_ptr<std::vector<T>> array;

    SerializedArray() : SerializedArray(0) {}
    // `length` default elements; a negative length counts as 0.
    explicit SerializedArray(int length)
        : array(std::make_shared<std::vector<T>>(static_cast<std::size_t>(std::max(length, 0)))) {}

    int Length() const { return static_cast<int>(array->size()); }
    // An index outside 0 … Length − 1 fails as the array itself does (std::out_of_range).
    T& operator[](int index) { return array->at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return array->at(static_cast<std::size_t>(index)); }

    operator std::shared_ptr<std::vector<T>>() const { return array; }
};

}  // namespace Wexa::Helpers
