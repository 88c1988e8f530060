/*
 * Gives out a file's content as native bytes, characters and text. Characters and text are made
 * when first asked for and then kept. Disposing a carrier drops its native buffers and marks it,
 * after which a LoadedObject that holds it tests false.
 */
#include "resources/store/raw_carriers.h"

#include <algorithm>
#include <memory>

#include "core/files/utf8.h"
#include "platform/assets/text_asset.h"

namespace zambro {

const char16_t* RawCarrier::charp() {
  if (!mCharp) mCharp = UTF8::GetNativeChars(bytep(), byteCount(), mCharc);
  return mCharp.get();
}

// charp runs first because it is what sets mCharc.
int32_t RawCarrier::charCount() { return charp() != nullptr ? mCharc : 0; }

void RawCarrier::OnDispose() {
  mCharp.reset();
  mIsDisposed = true;
}

// Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole name is kept.
// "a/b.txt" gives "b.txt".
std::string RawAsset_Data::name() { return mFile.substr(mFile.find_last_of("/\\") + 1); }

const std::string* RawAsset_Data::source() {
  if (!mText) mText = UTF8::Utf8ToString(ByteView());
  return &*mText;
}

void RawAsset_Data::OnDispose() {
  RawCarrier::OnDispose();
  mData.Dispose();
}

const uint8_t* CopyingCarrier::bytep() {
  // Copies only when there is no copy yet and there are bytes; without bytes the result is null.
  if (const std::string* original = mBytep ? nullptr : bytes()) {
    mBytep.reset(static_cast<uint8_t*>(NativeMemory::Alloc(std::ssize(*original), NativeMemoryType::None)));
    std::ranges::copy(*original, mBytep.get());
  }
  return mBytep.get();
}

int32_t CopyingCarrier::byteCount() { return bytes() != nullptr ? static_cast<int32_t>(bytes()->size()) : 0; }

void CopyingCarrier::OnDispose() {
  RawCarrier::OnDispose();
  mBytep.reset();
}

std::string RawAsset_Text::name() { return asset ? asset->Name() : std::string(); }

const std::string* RawAsset_Text::bytes() { return asset ? &asset->Bytes() : nullptr; }

const std::string* RawAsset_Text::source() {
  if (!mText) mText = asset ? asset->Text() : std::string_view();
  return &*mText;
}

const std::string* RawAsset_File::source() {
  if (!mText) mText = UTF8::Utf8ToString(mBytes);
  return &*mText;
}

LoadedObject CarrierOf(std::string file, RawData data) {
  return std::shared_ptr<RawAsset>(std::make_shared<RawAsset_Data>(std::move(file), std::move(data)));
}

LoadedObject CarrierOf(AssetPtr<TextAsset> text) {
  return std::shared_ptr<RawAsset>(std::make_shared<RawAsset_Text>(std::move(text)));
}

LoadedObject::operator bool() const {
  // A carrier that is not a RawCarrier has no disposed mark, so it counts as present.
  const auto* carrier = dynamic_cast<const RawCarrier*>(raw.get());
  return asset || (raw && (carrier == nullptr || !carrier->IsDisposed()));
}

}  // namespace zambro
