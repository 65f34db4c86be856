#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Wexa::Helpers {

// Edits of a growable array held by the caller. An index outside the range an operation accepts
// leaves the array as it is.
class ArrayExtensions {
  public:
    ArrayExtensions() = delete;

    // Removes the element at index, keeping the order of the rest; a one-element array always
    // ends empty.
    template <class T>
    static void Remove(std::vector<T>& array, int index) {
        if (array.empty()) return;
        if (array.size() == 1) {
            array = std::vector<T>();
            return;
        }
        if (!InRange(array, index)) return;
        for (std::size_t i = static_cast<std::size_t>(index); i + 1 < array.size(); ++i)
            std::swap(array[i], array[i + 1]);
        array.pop_back();
    }

    // Exchanges two elements; nothing happens when either index is outside the array.
    template <class T>
    static void Swap(std::vector<T>& array, int from, int to) {
        if (!InRange(array, from) || !InRange(array, to)) return;
        std::swap(array[static_cast<std::size_t>(from)], array[static_cast<std::size_t>(to)]);
    }

    // Inserts value at index (0 … length), or appends it with index -1.
    template <class T>
    static void Add(std::vector<T>& array, T value, int index = -1) {
        if (index < -1 || index > static_cast<int>(array.size())) return;
        array.emplace_back();
        const std::size_t target = index == -1 ? array.size() - 1 : static_cast<std::size_t>(index);
        for (std::size_t i = array.size() - 1; i > target; --i)
            std::swap(array[i], array[i - 1]);
        array[target] = std::move(value);
    }

    // The element at a uniformly drawn index from `from` to `to` (both included; -1 is the last
    // index); the default value for an empty array or a range outside it.
    template <class T>
    static T GetRandomElement(const std::vector<T>& array, int from = 0, int to = -1) {
        if (array.empty()) return T();
        if (to == -1) to = static_cast<int>(array.size()) - 1;
        if (!InRange(array, from) || !InRange(array, to) || from > to) return T();
        return array[static_cast<std::size_t>(platform::Random::RangeInclusive(from, to))];
    }

    // True when the array is absent or empty.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* array) {
        return array == nullptr || array->empty();
    }

  private:
    template <class T>
    static bool InRange(const std::vector<T>& array, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < array.size();
    }
};

}  // namespace Wexa::Helpers
