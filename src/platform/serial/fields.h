// Typed fields: what data may set on an object, and what instantiation copies.
//
//   void Toast::VisitFields(FieldVisitor& field) {
//     Base::VisitFields(field);
//     field("mLabel", mLabel);
//   }
//
// A field is a bool, a number, a text, an enum (by number, or by name with ZAMBRO_ENUM_NAMES), a vector,
// colour or rectangle, a Ref, an AssetPtr, a record with a VisitFields of its own, or a std::vector,
// std::array or std::optional of these. docs/templates.md tells how each is written.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/base/object.h"
#include "platform/serial/json.h"

namespace zambro {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the names and paths in data their meaning. Both operations throw DataError.
class DataContext {
 public:
  virtual ~DataContext() = default;
  virtual Ref<Object> FindObject(std::string_view path, const TypeInfo& type) const = 0;
  virtual AssetPtr<Asset> FindAsset(const Json& nameOrDescription) const = 0;
};

// One value of a description. Reading it as something it is not throws DataError.
class DataNode {
 public:
  DataNode(const Json& value, const DataContext& context) : mValue(&value), mContext(&context) {}

  bool IsNull() const;
  bool AsBool() const;
  int64_t AsInteger(int64_t min, int64_t max) const;
  float AsFloat() const;
  const std::string& AsText() const;
  int64_t AsEnum(std::span<const EnumMember> members) const;
  Color AsColor() const;
  // Takes at least `required` numbers and leaves the rest of `out` as it is.
  void AsFloats(std::span<float> out, size_t required) const;
  Ref<Object> AsObject(const TypeInfo& type) const;
  AssetPtr<Asset> AsAsset(const TypeInfo& type) const;

  size_t Size() const;
  DataNode operator[](size_t index) const;

  // Sets the fields that `visit` names. Any member that is not among them, nor `ignored`, is an error.
  void ReadFields(const std::function<void(FieldVisitor&)>& visit, std::string_view ignored = {}) const;

 private:
  [[noreturn]] void Fail(std::string_view expected) const;

  const Json* mValue;
  const DataContext* mContext;
};

// From the id of each object in a copied tree to its copy.
using ObjectMap = std::unordered_map<int32_t, Ref<Object>>;

class FieldVisitor {
 public:
  struct Operations {
    void (*read)(void* field, const DataNode& node);
    void (*copy)(void* field, const void* original, const ObjectMap& copies);
  };

  virtual ~FieldVisitor() = default;

  template <class T>
  void operator()(std::string_view name, T& field);

 private:
  virtual void Visit(std::string_view name, void* field, const Operations& operations) = 0;
};

// Copies the fields that two visits of one class name, pointing references at the copies of their objects.
void CopyFields(const std::function<void(FieldVisitor&)>& original,
                const std::function<void(FieldVisitor&)>& copy, const ObjectMap& copies);

namespace detail {

template <class T, template <class...> class Template>
constexpr bool kIsInstance = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <class T>
concept Record = requires(T& value, FieldVisitor& visitor) { value.VisitFields(visitor); };
template <class T>
concept List = std::ranges::range<T> && !std::is_same_v<T, std::string>;

template <class T>
void ReadField(T& field, const DataNode& node) {
  if constexpr (std::is_same_v<T, bool>) {
    field = node.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    field = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, float>) {
    field = node.AsFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    field = node.AsText();
  } else if constexpr (NamedEnum<T>) {
    field = static_cast<T>(node.AsEnum(EnumMembers(T{})));
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ReadField(number, node);
    field = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, Color>) {
    field = node.AsColor();
  } else if constexpr (std::is_same_v<T, Rect>) {
    std::array<float, 4> numbers{};
    node.AsFloats(numbers, numbers.size());
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
    node.AsFloats({&field.x, T::length()}, T::length() == 3 ? 2 : T::length());  // z may be left out.
  } else if constexpr (kIsInstance<T, Ref>) {
    using Target = std::remove_pointer_t<decltype(field.Get())>;
    field = Cast<Target>(node.AsObject(Target::StaticType()));
  } else if constexpr (kIsInstance<T, AssetPtr>) {
    using Target = std::remove_pointer_t<decltype(field.Get())>;
    field = AssetCast<Target>(node.AsAsset(Target::StaticType()));
  } else if constexpr (kIsInstance<T, std::optional>) {
    field.reset();
    if (!node.IsNull()) ReadField(field.emplace(), node);
  } else if constexpr (List<T>) {
    if constexpr (kIsInstance<T, std::vector>) field = T(node.Size());
    if (node.Size() != field.size())
      throw DataError("expected " + std::to_string(field.size()) + " elements");
    for (size_t i = 0; i < field.size(); ++i) ReadField(field[i], node[i]);
  } else {
    static_assert(Record<T>, "this type cannot be a field");
    node.ReadFields([&field](FieldVisitor& visitor) { field.VisitFields(visitor); });
  }
}

template <class T>
void RemapField(T& field, const ObjectMap& copies) {
  if constexpr (kIsInstance<T, Ref>) {
    const auto found = copies.find(field.Id());
    if (found != copies.end()) field = static_cast<decltype(field.Get())>(found->second.Get());
  } else if constexpr (kIsInstance<T, std::optional>) {
    if (field) RemapField(*field, copies);
  } else if constexpr (List<T>) {
    for (auto& element : field) RemapField(element, copies);
  } else if constexpr (Record<T>) {
    const auto visit = [&field](FieldVisitor& visitor) { field.VisitFields(visitor); };
    CopyFields(visit, visit, copies);
  }
}

}  // namespace detail

template <class T>
void FieldVisitor::operator()(std::string_view name, T& field) {
  static constexpr Operations kOperations{
      [](void* target, const DataNode& node) { detail::ReadField(*static_cast<T*>(target), node); },
      [](void* target, const void* original, const ObjectMap& copies) {
        if (target != original) *static_cast<T*>(target) = *static_cast<const T*>(original);
        detail::RemapField(*static_cast<T*>(target), copies);
      }};
  Visit(name, &field, kOperations);
}

}  // namespace zambro
