/*
 * Collects named entries in memory and turns them into a container's bytes only when asked. The
 * typed methods all come down to their builder's `Add`, which returns the builder so that calls
 * can be chained. A bundle becomes an entry of a package by being built first, and
 * `WriteShippedContent` puts a signed bundle beside the public key that matches it.
 */
#include "support/container_builder.h"

#include "platform/device/files.h"
#include "platform/package/application_package.h"
#include "platform/package/texture_blob.h"

namespace zambro::test {

const std::string& SigningKey() {
  // Made on the first call and kept for the whole process, so signatures and the shipped public
  // key belong together.
  static const std::string key = signing::NewPrivateKey();
  return key;
}

std::string TextureBlob(int width, int height) {
  // Four bytes a pixel, all 0xFF: a 2 by 2 texture takes 16.
  return WriteTextureBlob({static_cast<uint16_t>(width), static_cast<uint16_t>(height)},
                          std::string(static_cast<size_t>(width * height * 4), '\xFF'));
}

std::string ContainerBuilder::Bytes(std::string_view privateKey) const {
  // The entries stay in place, so one builder can be written several times, even with different
  // keys.
  return BuildContainer(mKind, mEntries, privateKey);
}

void ContainerBuilder::Write(const std::filesystem::path& file, std::string_view privateKey) const {
  std::filesystem::create_directories(file.parent_path());
  files::WriteSafely(file, Bytes(privateKey));
}

BundleBuilder& BundleBuilder::Add(std::string name, BundleAssetType type, std::string bytes) {
  // Entries keep the order in which they were added, and a repeated name is not merged here.
  mEntries.push_back(StoredEntry::Of(std::move(name), static_cast<uint8_t>(type), std::move(bytes)));
  return *this;
}

BundleBuilder& BundleBuilder::Text(std::string name, std::string text) {
  return Add(std::move(name), BundleAssetType::Text, std::move(text));
}

BundleBuilder& BundleBuilder::Texture(std::string name, int width, int height) {
  return Add(std::move(name), BundleAssetType::Texture, TextureBlob(width, height));
}

BundleBuilder& BundleBuilder::Description(std::string name, std::string json) {
  return Add(std::move(name), BundleAssetType::Description, std::move(json));
}

PackageBuilder& PackageBuilder::Add(std::string name, uint8_t typeByte, std::string bytes, Storage storage) {
  mEntries.push_back(StoredEntry::Of(std::move(name), typeByte, std::move(bytes), storage));
  return *this;
}

PackageBuilder& PackageBuilder::Raw(std::string name, std::string bytes) {
  return Add(std::move(name), PackageTypeByte(PackageFileType::Raw), std::move(bytes));
}

PackageBuilder& PackageBuilder::Texture(std::string name, int width, int height) {
  return Add(std::move(name), PackageTypeByte(PackageFileType::Texture), TextureBlob(width, height));
}

PackageBuilder& PackageBuilder::Bundle(std::string name, const BundleBuilder& bundle, uint8_t loadType) {
  // The empty key leaves the inner bundle unsigned. Its bytes are taken now, so what is added to
  // `bundle` later does not reach the package.
  return Add(std::move(name), PackageTypeByte(PackageFileType::Bundle, loadType), bundle.Bytes({}),
             Storage::Unchanged);
}

PackageBuilder& PackageBuilder::Description(std::string name, std::string json, uint8_t loadType) {
  // `name` is copied, not moved, because the other argument reads it too and the order of
  // evaluation is not fixed. "ui/main" is wrapped as "Assets/Data/ui/main.asset".
  return Bundle(name, BundleBuilder().Description("Assets/Data/" + name + ".asset", std::move(json)),
                loadType);
}

void WriteShippedContent(const std::filesystem::path& folder, std::string bundleList, std::string packageList,
                         BundleBuilder builtIn) {
  // `builtIn` is the function's own copy, so the caller's builder does not gain the lists. `Write`
  // comes first because it also makes the folder that the key file needs.
  builtIn.Text("Assets/Data/ab_idx.bytes", std::move(bundleList))
      .Text("Assets/Data/rodh3_idx.bytes", std::move(packageList))
      .Write(folder / application_package::kBuiltInBundleName);
  files::WriteSafely(folder / application_package::kPublicKeyName, signing::PublicKeyOf(SigningKey()));
}

}  // namespace zambro::test
