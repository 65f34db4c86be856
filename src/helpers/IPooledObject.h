#pragma once

namespace Wexa::Helpers {
template <class T>
class Pool;
}

// An object that knows by itself when it is free again: before every search the pool asks it,
// and it answers by calling SetObjectAvailable with itself. T is the implementing type.
template <class T>
class IPooledObject {
  public:
    virtual ~IPooledObject() = default;
    virtual void CheckAvailable(Wexa::Helpers::Pool<T>& pool) = 0;
};
