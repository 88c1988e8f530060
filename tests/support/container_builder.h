// Builds small packages and bundles for a test, entry by entry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package/container_format.h"

namespace zambro::test {

// The key that builders sign with unless given another. `WriteShippedContent` ships its public half.
const std::string& SigningKey();

// The blob of an opaque white texture.
std::string TextureBlob(int width, int height);

class ContainerBuilder {
 public:
  // An empty key leaves the container unsigned.
  std::string Bytes(std::string_view privateKey = SigningKey()) const;

  // Makes the missing folders.
  void Write(const std::filesystem::path& file, std::string_view privateKey = SigningKey()) const;

 protected:
  explicit ContainerBuilder(ContainerKind kind) : mKind(kind) {}

  std::vector<StoredEntry> mEntries;

 private:
  ContainerKind mKind;
};

// Names are full names, such as "Assets/Data/ui/main.png".
class BundleBuilder : public ContainerBuilder {
 public:
  BundleBuilder() : ContainerBuilder(ContainerKind::Bundle) {}

  BundleBuilder& Add(std::string name, BundleAssetType type, std::string bytes);
  BundleBuilder& Text(std::string name, std::string text);
  BundleBuilder& Texture(std::string name, int width = 2, int height = 2);

  // A template or a data asset, in the JSON of platform/assets/asset_reader.h.
  BundleBuilder& Description(std::string name, std::string json);
};

// Names are store names, such as "ui/main".
class PackageBuilder : public ContainerBuilder {
 public:
  PackageBuilder() : ContainerBuilder(ContainerKind::Package) {}

  PackageBuilder& Add(std::string name, uint8_t typeByte, std::string bytes,
                      Storage storage = Storage::Deflated);
  PackageBuilder& Raw(std::string name, std::string bytes);
  PackageBuilder& Texture(std::string name, int width = 2, int height = 2);
  PackageBuilder& Bundle(std::string name, const BundleBuilder& bundle, uint8_t loadType = 0);

  // A template or a data asset in a bundle of its own.
  PackageBuilder& Description(std::string name, std::string json, uint8_t loadType = 0);
};

// Completes a content folder with the public key and the built-in resources, among them the two lists as
// given.
void WriteShippedContent(const std::filesystem::path& folder, std::string bundleList, std::string packageList,
                         BundleBuilder builtIn = {});

}  // namespace zambro::test
