#include <algorithm>
#include <stdexcept>

#include "core/files/damaged_file.h"
#include "core/logging/log.h"
#include "core/zq/gameware.h"
#include "core/zq/text_table.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr std::string_view kBillFolder = "bill";
constexpr std::string_view kAccountFile = "user/acct.txt";
constexpr std::string_view kGuestFile = "user/guest.txt";
constexpr size_t kResultFields = 4;
constexpr size_t kMaxAccounts = 3;

// Empty for a malformed result.
std::string_view IdOf(std::string_view result) {
  const std::vector<std::string_view> fields = text::Split(result, " ");
  return fields.size() >= kResultFields && paths::IsPlainName(fields[1]) ? fields[1] : "";
}

std::string InJournal(std::string_view name) { return paths::Join(kBillFolder, name); }

std::string BillFile(std::string_view id) {
  if (!paths::IsPlainName(id)) throw std::invalid_argument("a purchase id must be a plain file name");
  return InJournal(id);
}

std::vector<std::string> SplitAtTag(std::string_view line) {
  std::vector<std::string> fields;
  for (size_t end = 0; (end = line.find(zq_gameware::m_tag)) != std::string_view::npos;) {
    fields.emplace_back(line.substr(0, end));
    line.remove_prefix(end + zq_gameware::m_tag.size());
  }
  fields.emplace_back(line);
  return fields;
}

}  // namespace

std::string zq_gameware::AddBill(std::string_view result) {
  const std::string_view id = IdOf(result);
  if (!id.empty()) WriteBill(id, result, false, true);
  return std::string(id);
}

void zq_gameware::WriteBill(std::string_view id, std::string_view text, bool compress, bool cipher) {
  const std::string file = BillFile(id);
  EnsureBillPath();
  WriteFile(file, text, compress, cipher);
}

std::string zq_gameware::ReadBill(std::string_view id, bool compress, bool cipher) {
  return ReadFile(BillFile(id), compress, cipher);
}

void zq_gameware::DeleteBill(std::string_view id) {
  if (paths::IsPlainName(id)) DeleteFile(BillFile(id));
}

// The entries are all listed before the first is posted, since the event's handlers delete them. Anything
// in the folder that is no file is left alone. A folder that cannot be made holds no entry, and the game
// starts without one.
void zq_gameware::CheckBill() {
  const std::string folder = GetCachePath().append(kBillFolder);
  if (!EnsureExistsPath(folder)) return;
  std::vector<std::string> ids;
  for (const files::Entry& entry : files::List(folder)) {
    if (files::Exists(paths::Join(folder, entry.name))) ids.push_back(entry.name);
  }
  for (const std::string& id : ids) {
    FWDebugUtil::Log(id);
    const std::string file = InJournal(id);
    const std::string result = ReadFile(file, false, true);
    if (IdOf(result) == id) {
      M5UI2DParent::CallOnEvent("IAP_RST_RESTORE", {id, result});
    } else if (!files::IsSetAside(id)) {
      // A paid purchase may lie behind it, so it is kept where the store's support can find it. A name
      // that is no admitted id, such as one with a backslash, cannot match its entry and goes the same way.
      FWDebugUtil::LogError(
          "The purchase entry {0}",
          KeepDamagedFile(GetCachePath().append(file),
                          result.empty() ? "it is empty" : "it is malformed or not its own"));
    }
  }
}

void zq_gameware::ReadAcct() {
  m_acct.clear();
  const std::string content = ReadFile(kAccountFile, false, true);
  size_t start = 0;
  while (const std::optional<std::string_view> line = zq_table::readLine(content, start)) {
    start += line->size();
    std::vector<std::string> fields =
        SplitAtTag(text::ReplaceAll(text::ReplaceAll(*line, "\r\n", ""), "\n", ""));
    if (!fields.front().empty()) m_acct.push_back(std::move(fields));
  }
}

void zq_gameware::WriteAcct(std::string_view file, const std::string& account, const std::string& password) {
  std::string content;
  if (file == kGuestFile) {
    if (!account.empty()) content = account + std::string(m_tag);
  } else if (file == kAccountFile) {
    const auto known = std::ranges::find(m_acct, account, [](const auto& entry) { return entry.front(); });
    if (known != m_acct.end()) m_acct.erase(known);
    m_acct.insert(m_acct.begin(), {account, password});
    m_acct.resize(std::min(m_acct.size(), kMaxAccounts));
    for (const std::vector<std::string>& entry : m_acct) {
      if (!content.empty()) content += "\r\n";
      content += entry.front() + std::string(m_tag) + (entry.size() > 1 ? entry[1] : "");
    }
  } else {
    return;
  }
  EnsureUserPath();
  WriteFile(file, content, false, true);
}

}  // namespace zambro
