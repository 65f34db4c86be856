#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Core.h"

// A component with one registered instance, found in the scene or created on first use.
template <class T>
class singleton : public platform::Component {
  public:
    static inline platform::Ref<T> instance;

    static T* Instance() {
        if (!instance) instance = platform::FindObjectOfType<T>();
        if (!instance) instance = platform::SceneObject::Create(TypeName())->AddComponent<T>();
        return instance.Get();
    }

  private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }
};
