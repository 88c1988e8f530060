// The carriers in which the store hands out raw files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/raw_asset.h"
#include "core/files/raw_data.h"
#include "platform/device/native_memory.h"
#include "resources/store/loaded_object.h"

namespace zambro {

class TextAsset;

// A reader may cut the native bytes up where they lie, and then disposes the carrier. The store reads a file
// again rather than hand out a disposed one.
class RawCarrier : public RawAsset {
 public:
  bool IsDisposed() const { return mIsDisposed; }

  const char16_t* charp() final;
  int32_t charCount() final;

 protected:
  void OnDispose() override;

 private:
  NativePtr<char16_t[]> mCharp;
  int32_t mCharc = 0;
  bool mIsDisposed = false;
};

// A raw file of a package, in the library's buffer.
class RawAsset_Data final : public RawCarrier {
 public:
  RawAsset_Data(std::string file, RawData data) : mFile(std::move(file)), mData(std::move(data)) {}

  std::string name() override;
  const std::string* bytes() override { return mData.bytes(); }
  const std::string* source() override;
  const uint8_t* bytep() override { return mData.bytep(); }
  int32_t byteCount() override { return IsDisposed() ? 0 : mData.byteCount(); }

 private:
  void OnDispose() override;

  std::string mFile;
  RawData mData;
  std::optional<std::string> mText;
};

// A carrier whose bytes must stay as they are, so that the native ones are a copy.
class CopyingCarrier : public RawCarrier {
 public:
  const uint8_t* bytep() final;
  int32_t byteCount() final;

 protected:
  void OnDispose() override;

 private:
  NativePtr<uint8_t[]> mBytep;
};

class RawAsset_Text final : public CopyingCarrier {
 public:
  explicit RawAsset_Text(AssetPtr<TextAsset> text) : asset(std::move(text)) {}

  std::string name() override;
  const std::string* bytes() override;
  const std::string* source() override;

 private:
  AssetPtr<TextAsset> asset;
  std::optional<std::string> mText;
};

// A loose file.
class RawAsset_File final : public CopyingCarrier {
 public:
  RawAsset_File(std::string file, std::string content) : mFile(std::move(file)), mBytes(std::move(content)) {}

  std::string name() override { return mFile; }
  const std::string* bytes() override { return &mBytes; }
  const std::string* source() override;

 private:
  std::string mFile;
  std::string mBytes;
  std::optional<std::string> mText;
};

LoadedObject CarrierOf(std::string file, RawData data);
LoadedObject CarrierOf(AssetPtr<TextAsset> text);

}  // namespace zambro
