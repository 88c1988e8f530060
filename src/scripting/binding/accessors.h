// Host functions that do nothing but forward to a getter or a setter:
//
//   PropertyX("layer", Getter<&SceneObject::Layer>, Setter<&SceneObject::SetLayer>);
#pragma once

#include <type_traits>

#include "scripting/binding/registration.h"
#include "scripting/converters/object_converters.h"
#include "scripting/converters/value_converters.h"

namespace zambro {

namespace detail {

template <class Class, class Result>
int CallGetter(Result (Class::*getter)() const) {
  return Put(((*Get<Class>(1)).*getter)());
}
template <class Result>
int CallGetter(Result (*getter)()) {
  return Put(getter());
}

template <class Class, class Value>
void CallSetter(void (Class::*setter)(Value), int index) {
  ((*Get<Class>(1)).*setter)(Get<std::decay_t<Value>>(index));
}
template <class Value>
void CallSetter(void (*setter)(Value), int index) {
  setter(Get<std::decay_t<Value>>(index));
}

}  // namespace detail

// Both take a free function, or a member of the class of argument 1.

template <auto kGetter>
int Getter(lua_State*) {
  return detail::CallGetter(kGetter);
}

template <auto kSetter, int kIndex = kPropertyValue>
int Setter(lua_State*) {
  detail::CallSetter(kSetter, kIndex);
  return 0;
}

}  // namespace zambro
