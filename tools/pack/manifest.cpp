/*
 * Collects container names with their folders, and finds the container for a content name by its
 * longest matching folder. Folders and names are brought to the same form, lower case with a
 * closing slash, so that a plain prefix comparison respects folder borders. Lines that repeat a
 * container add to its folders.
 */
#include "pack/manifest.h"

#include <algorithm>

#include "pack/word_lines.h"
#include "platform/device/paths.h"
#include "platform/package/application_package.h"
#include "platform/text/strings.h"

namespace zambro::pack {
namespace {

constexpr std::string_view kPackageExtension = ".rodh3";
constexpr std::string_view kBundleExtension = ".bytes";
constexpr std::string_view kUnlisted[] = {application_package::kBuiltInBundleName, "game_update.bytes",
                                          "vers-config.rodh3"};

bool IsContainerName(std::string_view name) {
  return (name.ends_with(kPackageExtension) || name.ends_with(kBundleExtension)) && paths::IsPlainName(name);
}

// "UI" and "UI/" both become "ui/". "*" becomes the empty prefix, which every name starts with.
std::string FolderPrefix(const std::string& word) {
  return word == "*" ? "" : text::ToLower(word.ends_with('/') ? word : word + '/');
}

}  // namespace

bool Target::IsBundle() const { return name.ends_with(kBundleExtension); }

bool Target::IsListed() const { return std::ranges::find(kUnlisted, name) == std::end(kUnlisted); }

// The built-in bundle starts without folders, so no content lands in it until a line gives it
// some.
Manifest::Manifest() : mTargets{{std::string(application_package::kBuiltInBundleName)}} {}

void Manifest::Read(const SourceText& source) {
  for (const auto& [words, origin] : SplitWordLines(source)) {
    if (!IsContainerName(words[0]) || words.size() < 2) {
      throw ContentError(origin, "expected NAME.rodh3 or NAME.bytes, and then its folders");
    }
    auto target = std::ranges::find(mTargets, words[0], &Target::name);
    // Inserting may move the whole vector, so the iterator is taken anew from the result.
    if (target == mTargets.end()) target = mTargets.insert(target, {words[0]});
    for (size_t i = 1; i < words.size(); ++i) target->folders.push_back(FolderPrefix(words[i]));
  }
}

const Target& Manifest::TargetOf(std::string_view name, bool needsPackage) const {
  // The added slash lets "icons/sword" match the folder "icons/sword/", and keeps "iconset" out of
  // "icons/".
  const std::string path = text::ToLower(name) + '/';
  const Target* best = nullptr;
  size_t bestLength = 0;
  for (const Target& target : mTargets) {
    // Unlisted bundles stay in the running even when a package is needed.
    if (needsPackage && target.IsBundle() && target.IsListed()) continue;
    for (const std::string& folder : target.folders) {
      // Only shorter folders are skipped, so an equal one further down replaces the earlier. The
      // empty prefix of "*" passes too, as the best length starts at 0.
      if (folder.size() < bestLength || !path.starts_with(folder)) continue;
      best = &target;
      bestLength = folder.size();
    }
  }
  if (!best) {
    throw std::runtime_error(fmt::format("the manifest has no {} for \"{}\"",
                                         needsPackage ? "package" : "package or bundle", name));
  }
  // Points into the vector of targets, so a later Read may invalidate it.
  return *best;
}

}  // namespace zambro::pack
