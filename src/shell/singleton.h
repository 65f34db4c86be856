#pragma once

#include "platform/core/Core.h"
#include "platform/core/TypeName.h"

// A component with one registered instance, found in the scene or created on first use.
template <class T>
class singleton : public platform::Component {
  public:
    static inline platform::Ref<T> instance;

    static T* Instance() {
        if (!instance) instance = platform::FindObjectOfType<T>();
        if (!instance) {
            platform::SceneObject* object = platform::SceneObject::Create(platform::TypeName<T>());
            instance = object->AddComponent<T>();
        }
        return instance.Get();
    }
};
