// Host objects that are not the engine's, such as a web request. Scripts share in owning them.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/base/object.h"

namespace zambro {

namespace detail {
const TypeInfo& PlainTypeOf(const std::type_info& type);
}

// The run-time type of any class. One outside the engine's hierarchy has no base and no subclasses.
template <class T>
const TypeInfo& TypeOf() {
  if constexpr (std::is_base_of_v<Object, T>) {
    return T::StaticType();
  } else {
    static const TypeInfo& kType = detail::PlainTypeOf(typeid(T));
    return kType;
  }
}

class PlainObject {
 public:
  PlainObject() = default;

  template <class T>
    requires(!std::is_base_of_v<Object, T> && !std::is_const_v<T>)
  PlainObject(std::shared_ptr<T> object) : mObject(std::move(object)), mType(&TypeOf<T>()) {}

  // A type as a value. Types live for ever, so it owns nothing.
  explicit PlainObject(const TypeInfo& type)
      : PlainObject(std::shared_ptr<TypeInfo>(std::shared_ptr<void>(), const_cast<TypeInfo*>(&type))) {}

  explicit operator bool() const { return mObject != nullptr; }
  const TypeInfo& Type() const { return *mType; }
  void* Address() const { return mObject.get(); }

  // Null unless it is exactly a `T`.
  template <class T>
  std::shared_ptr<T> As() const {
    return mType == &TypeOf<T>() ? std::static_pointer_cast<T>(mObject) : nullptr;
  }

  bool operator==(const PlainObject&) const = default;

 private:
  std::shared_ptr<void> mObject;
  const TypeInfo* mType = nullptr;
};

}  // namespace zambro
