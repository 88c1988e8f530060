// The command "data_file", which lists, fetches, stores and deletes inside the persistent data folder.

#include <nlohmann/json.hpp>

#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "platform/serial/json.h"
#include "resources/store/asset_bundle_uri.h"
#include "services/gm_link/commands.h"

namespace zambro::GM_TOOL {
namespace {

std::string PathOf(const std::string& name) { return AssetBundleUri::m_dir_root() + name; }

Record MakeReply(const std::string& kind, const std::string& name) {
  return {{"event", "data_file"}, {"kind", kind}, {"name", name}, {"root", AssetBundleUri::m_dir_root()}};
}

Json TreeOf(const std::string& folder) {
  Json tree = Json::object();
  for (const files::Entry& entry : files::List(folder)) {
    const std::string path = paths::Join(folder, entry.name);
    if (entry.isFolder) {
      tree[entry.name] = TreeOf(path);
    } else {
      const DateTime written = clocks::ToLocal(files::WriteTimeUtc(path));
      tree[entry.name] = Json::array({FormatValue(written, "yyyy-MM-dd HH:mm:ss"), files::Size(path)});
    }
  }
  return tree;
}

void List(const std::string& path, Record& reply) {
  if (!files::FolderExists(path)) return GMTcpEvents::Log(LOG_TYPE::Error, "bad directory name : {0}", path);
  reply.emplace_back("data", TreeOf(path).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void SendEntry(const std::string& name) {
  const std::string path = PathOf(name);
  const bool isFolder = files::FolderExists(path);
  if (!isFolder && !files::Exists(path)) return;
  Record reply = MakeReply("get", name);
  reply.emplace_back("isdir", isFolder ? "true" : "false");
  GMTcpEvents::Send(reply, isFolder ? "" : files::Read(path));
  if (!isFolder) return;
  for (const files::Entry& entry : files::List(path)) SendEntry(paths::Join(name, entry.name));
}

void Store(const std::string& path, const EventInfo& info) {
  if (info["isdir"] == "true") return files::MakeFolders(path);
  // The tool counts ticks from the year 1601.
  const TimeSpan sinceOrigin{text::ParseInt64(info["time"].value()).value()};
  const DateTime written = DateTime(1601, 1, 1, 0, 0, 0, DateKind::Utc) + sinceOrigin;
  AssetBundleUri::VerifyFileDir(path);
  files::WriteSafely(path, info.m_byData);
  files::SetWriteTimeUtc(path, written);
}

void Delete(const std::string& path) {
  if (files::FolderExists(path)) {
    files::RemoveFolder(path);
  } else {
    files::Remove(path);
  }
}

}  // namespace

void GMTcpEvents::GM_handle_data_file(const EventInfo& info) {
  const std::string kind = info["kind"].value_or("");
  const std::string name = info["name"].value();
  Record reply = MakeReply(kind, name);
  if (name.empty() || paths::StaysInside(name)) {
    if (kind == "get") return SendEntry(name);
    if (kind == "list") List(PathOf(name), reply);
    if (kind == "put") Store(PathOf(name), info);
    if (kind == "del") Delete(PathOf(name));
  }
  Send(reply);
}

}  // namespace zambro::GM_TOOL
