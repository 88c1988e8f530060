#include <utility>

#include "core/zq/gameware.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/text/cut.h"
#include "services/native/plugin_bridge.h"

namespace zambro {
namespace {

// What stands before and after the first separator. Without one, the second part is empty.
std::pair<std::string_view, std::string_view> CutAt(std::string_view text, char separator) {
  const auto [first, rest] = text::Cut(text, separator);
  return {first, rest.value_or("")};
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
  } else if (command == "apicmd") {
    const auto [name, parameter] = CutAt(rest, ',');
    iap::instance->do_cmd(std::string(name), std::string(parameter));
  }
}

}  // namespace zambro
