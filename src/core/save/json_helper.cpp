/*
 * Parses JSON from files and from memory; Reader turns a failure into a logged empty result, while
 * Prettify lets the exception reach its caller.
 */
#include "core/save/json_helper.h"

#include "core/logging/log.h"
#include "platform/device/files.h"

namespace zambro {

std::optional<Json> JsonHelper::Reader(const std::string& path) {
  try {
    return Json::parse(files::Read(path));
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("JsonHelper.Reader, err: {0}", error);
    return std::nullopt;
  }
}

std::string JsonHelperExtensions::Prettify(std::string_view json) {
  constexpr int kIndent = 4;
  return Json::parse(json).dump(kIndent);
}

}  // namespace zambro
