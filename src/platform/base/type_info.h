// Run-time types of engine objects. Templates, component look-up and script metatables all go by them.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

namespace zambro {

class Object;

struct TypeInfo {
  using Factory = Object* (*)();

  std::string_view name;
  const TypeInfo* base = nullptr;
  Factory factory = nullptr;  // Null for a class without a public default constructor.

  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base) {
      if (type == &other) return true;
    }
    return false;
  }

  // A new instance, as its base class `T`. Throws when the type is no `T` or cannot be made.
  template <class T>
  std::unique_ptr<T> Create() const {
    return std::unique_ptr<T>(static_cast<T*>(CreateAs(T::StaticType())));
  }

  template <class T>
  static constexpr Factory FactoryOf() {
    if constexpr (std::is_default_constructible_v<T>) {
      return []() -> Object* { return new T; };
    } else {
      return nullptr;
    }
  }

 private:
  Object* CreateAs(const TypeInfo& wanted) const;
};

// The types that data may name.
namespace types {

void Register(const TypeInfo& type);

template <class... Classes>
void Register() {
  (Register(Classes::StaticType()), ...);
}

const TypeInfo* Find(std::string_view name);

}  // namespace types
}  // namespace zambro

// Opens the body of every class derived from Object.
#define ZAMBRO_TYPE(Class, BaseClass)                                              \
 public:                                                                           \
  using Base = BaseClass;                                                          \
  static const ::zambro::TypeInfo& StaticType() {                                  \
    static const ::zambro::TypeInfo kType{#Class, &Base::StaticType(),             \
                                          ::zambro::TypeInfo::FactoryOf<Class>()}; \
    return kType;                                                                  \
  }                                                                                \
  const ::zambro::TypeInfo& Type() const override { return StaticType(); }         \
                                                                                   \
 private:
