#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type ("GameManager"), for objects created after it.
std::string DemangledName(const char* mangled);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T).name());
}

}  // namespace platform
