// The link's JSON: its records, and its configuration file.

#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/system.h"
#include "platform/serial/json.h"
#include "resources/store/asset_bundle_uri.h"
#include "services/gm_link/tcp_client.h"

namespace zambro::GM_TOOL {
namespace {

using Config = std::map<std::string, std::string>;

std::string ConfigPath() { return AssetBundleUri::m_dir_root() + "gh/GMTool.json"; }

Config MakeConfig() {
  try {
    // A missing file is read as "{}" and gives an empty map. Malformed JSON, or a member that is
    // not a string, throws and ends in the same empty map.
    return Json::parse(files::ReadIfExists(ConfigPath()).value_or("{}")).get<Config>();
  } catch (const std::exception&) {
    return {};
  }
}

Config& GMConfigData() {
  // The file is read once, at the first use. After that SaveConfig keeps this copy and the file in
  // step, and changes made to the file by other means go unseen.
  static Config config = MakeConfig();
  return config;
}

}  // namespace

std::string ToJsonText(const Record& record) {
  Json object = Json::object();
  // If a name occurs twice in the record, its last value wins.
  for (const auto& [name, value] : record) object[name] = value;
  // The -1 keeps the text on one line. The replace handler puts a substitute character for invalid
  // UTF-8, where the default one would throw, so a log line with broken bytes can still be sent.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Record SystemInformation() {
  const device::Graphics graphics;
  Record record{{"deviceModel", device::Model()},
                {"deviceName", device::Name()},
                {"deviceType", std::string(EnumName(device::Type()))},
                {"deviceUniqueIdentifier", device::UniqueId()},
                {"graphicsDeviceName", graphics.name},
                {"graphicsDeviceVendor", graphics.vendor},
                {"graphicsDeviceVersion", graphics.version},
                {"graphicsMemorySize", std::to_string(graphics.memoryMegabytes)},
                {"graphicsShaderLevel", std::to_string(graphics.shaderLevel)},
                {"operatingSystem", device::OperatingSystem()},
                {"processorCount", std::to_string(device::ProcessorCount())},
                {"processorType", device::ProcessorType()},
                {"systemMemorySize", std::to_string(device::SystemMemoryMegabytes())}};
  // "deviceModel" becomes "Runtime.SystemInfo.deviceModel". SendSystemInfo adds its "event" member
  // afterwards, so that one keeps its plain name.
  for (auto& member : record) member.first.insert(0, "Runtime.SystemInfo.");
  return record;
}

std::optional<std::string> TcpClient::LoadConfig(const std::string& name) {
  const auto found = GMConfigData().find(name);
  if (found == GMConfigData().end() || found->second.empty()) return std::nullopt;
  return found->second;
}

void TcpClient::SaveConfig(const std::string& name, const std::optional<std::string>& value) {
  // The change is made on a copy, and the cached settings are replaced last, so an exception while
  // writing leaves them as they were.
  Config config = GMConfigData();
  // emplace does not overwrite an existing key, so the old entry has to go first.
  config.erase(name);
  if (value) config.emplace(name, *value);
  AssetBundleUri::VerifyFileDir(ConfigPath());
  files::WriteSafely(ConfigPath(), ToJsonText({config.begin(), config.end()}));
  GMConfigData() = std::move(config);
}

std::string TcpClient::defaultIP = ZAMBRO_GM_ADDRESS;

// An empty "server_ip" also leads to the default, because LoadConfig reports it as missing.
std::string TcpClient::LoadConfigIP() { return LoadIP().value_or(defaultIP); }

}  // namespace zambro::GM_TOOL
