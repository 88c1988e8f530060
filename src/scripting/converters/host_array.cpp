/*
 * Lets scripts index a host array by number and ask for its length, over two kinds of storage: a
 * string of bytes or a list of variants.
 */
#include "scripting/converters/host_array.h"

#include <fmt/format.h>

#include "scripting/script_api.h"

namespace zambro {
namespace {

int PutElement(const HostArray& array, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= array.Length()) {
    RaiseError(fmt::format("array index out of bounds: {} {}", index, array.Length()));
  }
  return Put(array.At(static_cast<size_t>(index)));
}

}  // namespace

size_t HostArray::Length() const {
  return std::visit([](const auto& items) { return items.size(); }, mItems);
}

Variant HostArray::At(size_t index) const {
  // The cast keeps a byte such as 0xFF at 255 where char is signed and would give -1.
  if (const std::string* bytes = Bytes()) return static_cast<uint8_t>(bytes->at(index));
  return std::get<VariantList>(mItems).at(index);
}

int LuaToAddonMgr::IndexArray(lua_State* L) {
  const SafeCall::GuardL guard(L);
  const auto array = ObjectTranslator::ToPlainObject(L, 1).As<HostArray>();
  if (!array) RaiseError("Trying to index an invalid Array reference");
  // IsNumber refuses numeric strings, so the key "1" gives nil and not an element.
  if (IsNumber(2)) return PutElement(*array, Get<int32_t>(2));
  return Get<std::string_view>(2) == "Length" ? Put(static_cast<double>(array->Length())) : PutNil();
}

}  // namespace zambro
