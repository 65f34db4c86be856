#pragma once

#include <vector>

#include "helpers/ArrayExtensions.h"

namespace Wexa::Helpers {

// The list form of the random pick.
class ListExtensions {
  public:
    ListExtensions() = delete;

    template <class T>
    static T GetRandomElement(const std::vector<T>& list, int from = 0, int to = -1) {
        return ArrayExtensions::GetRandomElement(list, from, to);
    }
};

}  // namespace Wexa::Helpers
