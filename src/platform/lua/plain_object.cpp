#include "platform/lua/plain_object.h"

#include <deque>
#include <string>

#include "platform/base/class_name.h"

namespace zambro {
namespace {

struct PlainType {
  std::string name;
  TypeInfo info;
};

std::string ShortName(const std::type_info& type) {
  if (type == typeid(TypeInfo)) return "Type";
  const std::string name = ClassName(type);
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

const TypeInfo& detail::PlainTypeOf(const std::type_info& type) {
  // Never destroyed: a script state may close while the process ends.
  static auto* types = new std::deque<PlainType>;
  PlainType& added = types->emplace_back(PlainType{ShortName(type)});
  added.info.name = added.name;
  return added.info;
}

}  // namespace zambro
