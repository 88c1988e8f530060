/*
 * Shows a picture decoded from a local file, with the reads done in batches. A new path puts the
 * widget on a list that all widgets share, and the first dirty one to update takes the whole list
 * and has each entry read its file. A web address, a missing file or a failed decoding leaves the
 * widget without a picture and short of Done.
 */
#include "ui/widgets/file_texture.h"

#include <exception>
#include <utility>

#include "core/logging/log.h"
#include "platform/device/files.h"
#include "platform/text/strings.h"
#include "ui/widgets/shader_table.h"

namespace zambro {

void NGUIHttpTexture::SetHttpUri(std::string_view uri) {
  if (uri == mUri) return;
  mUri = uri;
  mHTTPTexture = nullptr;
  MarkChanged();

  mState = mUri.empty() ? State::Done : State::Dirty;
  // Erasing first keeps one entry per widget when the path changes twice before an update.
  std::erase(mCachedQueueList, Ref(this));
  if (!mUri.empty()) mCachedQueueList.emplace_back(this);
}

AssetPtr<Shader> NGUIHttpTexture::DefaultShader() { return NGUIShaderMgr::LoadStatus(false); }

void NGUIHttpTexture::OnUpdate() {
  if (mState == State::Dirty) {
    mState = mUri.empty() ? State::Done : State::Async;
    if (mState == State::Async) StartDealHTTP();
  }
  Base::OnUpdate();
}

void NGUIHttpTexture::StartDealHTTP() {
  // The shared list is emptied before the reads, so a path set meanwhile waits for the next batch.
  for (const Ref<NGUIHttpTexture>& widget : std::exchange(mCachedQueueList, {})) {
    if (widget) widget->HTTPRequestUrl();
  }
}

void NGUIHttpTexture::HTTPRequestUrl() {
  if (text::StartsWithIgnoreCase(mUri, "http") || !files::Exists(mUri)) return;
  try {
    mHTTPTexture = MakeAsset<Texture>(Image::Decode(files::Read(mUri)));
  } catch (const std::exception& error) {
    FWDebugUtil::LogWarning("[NGUIHttpTexture] cannot show {0} : {1}", mUri, error);
    return;
  }
  mState = State::Done;
  MarkChanged();
}

}  // namespace zambro
