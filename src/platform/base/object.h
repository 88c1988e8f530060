// The root of scene objects, components and assets, and the weak handle by which they are held.
// Objects are made, used and destroyed on the main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/base/type_info.h"

namespace zambro {

class FieldVisitor;

namespace detail {

// Outlives its object and is then reused; the id tells a handle whether its own object is still in it.
struct ObjectSlot {
  Object* object = nullptr;
  int32_t id = 0;
};

[[noreturn]] void ThrowMissingObject();

}  // namespace detail

// What using an absent or destroyed object throws.
class MissingObjectError : public std::runtime_error {
 public:
  MissingObjectError() : std::runtime_error("the object is missing or has been destroyed") {}
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }

  // Never reused.
  int32_t Id() const { return mId; }
  virtual const std::string& Name() const = 0;

  // Names the fields that data may set and that instantiation copies; see serial/fields.h.
  virtual void VisitFields(FieldVisitor& /*field*/) {}

  static size_t LiveCount();

 protected:
  Object();

  // From now on every handle to this object tests false.
  void Expire();
  bool IsExpired() const { return mSlot == nullptr; }

 private:
  template <class T>
  friend class Ref;

  detail::ObjectSlot* mSlot;
  int32_t mId;
};

// Tests false once its object is destroyed, and then throws MissingObjectError when dereferenced.
// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) {
    if (const Object* base = object; base != nullptr && base->mSlot != nullptr) {
      mSlot = base->mSlot;
      mId = base->mId;
    }
  }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : mSlot(other.mSlot), mId(other.mId) {}

  explicit operator bool() const { return mSlot != nullptr && mSlot->id == mId; }

  // Null when the object is gone. Do not keep the pointer beyond the current callback.
  T* Get() const { return *this ? static_cast<T*>(mSlot->object) : nullptr; }

  T& operator*() const {
    if (!*this) detail::ThrowMissingObject();
    return *static_cast<T*>(mSlot->object);
  }
  T* operator->() const { return &**this; }

  // The object's id, also after it is gone; 0 for a handle that never had one.
  int32_t Id() const { return mId; }

  // All handles that test false are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return (a ? a.mId : 0) == (b ? b.mId : 0); }

 private:
  template <class U>
  friend class Ref;

  const detail::ObjectSlot* mSlot = nullptr;
  int32_t mId = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

// The object as a `T`, or null when it is none.
template <class T>
Ref<T> Cast(Ref<Object> object) {
  return object && object->Type().IsA(T::StaticType()) ? static_cast<T*>(object.Get()) : nullptr;
}

}  // namespace zambro
