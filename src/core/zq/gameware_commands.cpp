#include <utility>

#include "core/zq/gameware.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

// What stands before and after the first separator. Without one, the second part is empty.
std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

void zq_gameware::SendMessage(std::string_view objectName, std::string_view method,
                              std::string_view argument) {
  if (const Ref<SceneObject> object = scene::Find(objectName))
    object->SendMessage(method, std::string(argument));
}

void zq_gameware::doStrCmd(std::string_view text) {
  const auto [command, rest] = CutAt(text, ' ');
  if (command == "url" || command == "qrl") {
    device::OpenAddress(std::string(rest));
    if (command == "qrl") engine::RequestQuit();
  } else if (command == "cmd") {
    const auto [objectName, message] = CutAt(rest, ',');
    const auto [method, argument] = CutAt(message, ',');
    if (!method.empty()) SendMessage(objectName, method, argument);
  }
}

}  // namespace zambro
