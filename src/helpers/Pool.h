#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "helpers/IPooledObject.h"
#include "platform/core/Core.h"

namespace Wexa::Helpers {

// Hands out reusable copies of a template. An object is busy from the moment it is handed out
// until it is given back or, in the time-based mode, until more than busyDuration seconds of
// game clock have passed. The pool never touches an object's active state, parent or position,
// except for the copies Fill makes up front.
// T is SceneObject or a component type found on the template's root.
template <class T>
class Pool {
  public:
    // One pooled object and its state; a state change replaces the entry with a new one.
    struct PoolItem {
        platform::Ref<T> value;
        bool isInUse = false;
        float lastUseTime = 0.0f;  // game clock when last handed out or given back

        PoolItem(T* value, bool isInUse) : value(value), isInUse(isInUse) { UpdateTime(); }
        PoolItem(const PoolItem& poolItem, bool isInUse)
            : PoolItem(poolItem.value.Get(), isInUse) {}

        void UpdateTime() { lastUseTime = static_cast<float>(platform::Time::GameClock()); }
    };

    Pool() = default;
    Pool(platform::Template templateObject, bool workAccordingToTime, float duration)
        : _template(std::move(templateObject)),
          workAccordingToTime(workAccordingToTime),
          busyDuration(duration) {}
    ~Pool() { Dispose(); }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    Pool(Pool&& other) noexcept
        : _list(std::exchange(other._list, {})),
          _template(std::move(other._template)),
          workAccordingToTime(other.workAccordingToTime),
          busyDuration(other.busyDuration) {}
    Pool& operator=(Pool&& other) noexcept {
        if (this != &other) {
            Dispose();
            _list = std::exchange(other._list, {});
            _template = std::move(other._template);
            workAccordingToTime = other.workAccordingToTime;
            busyDuration = other.busyDuration;
        }
        return *this;
    }

    const platform::Template& Template() const { return _template; }
    void SetTemplate(platform::Template value) { _template = std::move(value); }

    // A free object, made busy; a new copy of the template when none is free; null when none is
    // free and there is no template.
    T* GetAvailableObject();
    // Makes free copies of the template, inactive under parent, until the pool holds count
    // objects, so that the frames handing them out later build nothing.
    void Fill(int count, platform::SceneObject* parent);
    // Frees the entry holding obj; an object the pool does not hold is ignored.
    void SetObjectAvailable(T* obj);
    // Destroys the objects of the busy entries and empties the list; free ones are only dropped.
    void Dispose();
    int Count() const { return static_cast<int>(_list.size()); }

  private:
    static T* AsPooled(platform::SceneObject* copy);

    std::vector<PoolItem> _list;
    platform::Template _template;

  public:
    bool workAccordingToTime = false;
    float busyDuration = 0.0f;
};

template <class T>
T* Pool<T>::GetAvailableObject() {
    std::erase_if(_list, [](const PoolItem& item) { return !item.value; });

    if constexpr (std::is_base_of_v<IPooledObject<T>, T>) {
        // Index loop: an answer replaces entries in place.
        for (std::size_t i = 0; i < _list.size(); ++i) {
            if (T* object = _list[i].value.Get()) object->CheckAvailable(*this);
        }
    }

    const float now = static_cast<float>(platform::Time::GameClock());
    for (auto& item : _list) {
        if (!item.value) continue;
        if (!item.isInUse || (workAccordingToTime && now - item.lastUseTime > busyDuration)) {
            item = PoolItem(item, true);
            return item.value.Get();
        }
    }

    if (!_template) return nullptr;
    T* copy = AsPooled(_template.Instantiate());
    if (!copy) return nullptr;
    _list.emplace_back(copy, true);
    return copy;
}

template <class T>
void Pool<T>::Fill(int count, platform::SceneObject* parent) {
    if (!_template) return;
    while (Count() < count) {
        T* copy = AsPooled(_template.Instantiate(parent));
        if (!copy) return;
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            copy->SetActive(false);
        } else {
            copy->Owner().SetActive(false);
        }
        _list.emplace_back(copy, false);
    }
}

template <class T>
void Pool<T>::SetObjectAvailable(T* obj) {
    if (!obj) return;
    for (auto& item : _list) {
        if (item.value.Get() == obj) {
            item = PoolItem(item, false);
            return;
        }
    }
}

template <class T>
void Pool<T>::Dispose() {
    for (auto& item : _list) {
        if (!item.isInUse || !item.value) continue;
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            platform::Destroy(item.value.Get());
        } else {
            platform::Destroy(&item.value->Owner());
        }
    }
    _list.clear();
}

template <class T>
T* Pool<T>::AsPooled(platform::SceneObject* copy) {
    if constexpr (std::is_same_v<T, platform::SceneObject>) {
        return copy;
    } else {
        if (!copy) return nullptr;
        if (T* pooled = copy->GetComponent<T>()) return pooled;
        // Nothing could ever reach a copy that is not a T.
        platform::Destroy(copy);
        return nullptr;
    }
}

}  // namespace Wexa::Helpers
