/*
 * Turns a package path into a cached texture when the widget updates or is asked for its texture.
 * A new path makes the state Dirty, and VerifyTexture then loads at once or polls a background
 * load. Done means that the outcome has been taken up, even if there is no texture.
 */
#include "ui/widgets/lazy_texture.h"

#include "platform/serial/fields.h"
#include "resources/pools/asset_pool_manager.h"
#include "ui/widgets/shader_table.h"

namespace zambro {

void NGUILazyTexture::SetFileUri(std::string_view uri) {
  if (uri == mUri) return;
  mUri = uri;
  mState = State::Dirty;
}

void NGUILazyTexture::VerifyTexture() {
  if (mUri.empty()) {
    mCache = nullptr;
  } else if (mAsync) {
    // The state stays Async, so the next update or texture request polls again.
    if (!PollAsyncLoad()) return;
  } else if (AssetPool* const pool = AssetPoolManager::mTexturesPool) {
    mCache = pool->Load(mUri);
  }
  mState = State::Done;
  MarkChanged();
}

bool NGUILazyTexture::PollAsyncLoad() {
  if (mState == State::Dirty) {
    mState = State::Async;
    if (AssetPool* const pool = AssetPoolManager::mTexturesPool) mCache = pool->LoadAsync(mUri);
  }
  // Without an entry there is nothing to wait for, so the load counts as finished.
  if (!mCache) return true;
  if (!mCache->IsNone()) return !mCache->IsAsync();
  mCache->LoadAsync();  // The cache has let the texture go.
  return false;
}

AssetPtr<Texture> NGUILazyTexture::OwnTexture() {
  if (mState != State::Done) {
    VerifyTexture();
  } else if (mCache) {
    mCache->Load();  // Counts as a use, and brings back a texture that was let go.
  }
  return mCache ? AssetCast<Texture>(mCache->asset) : nullptr;
}

AssetPtr<Shader> NGUILazyTexture::DefaultShader() { return NGUIShaderMgr::LoadStatus(false); }

// With the offset, the rectangle counts its rows from the top.
Rect NGUILazyTexture::ToTextureFractions(Rect texels, Vec2 textureSize) const {
  if (!mSamplingOffset) return Base::ToTextureFractions(texels, textureSize);
  // In a 100 by 100 texture, texels 10 to 30 both ways shrink to 11 to 29, giving x 0.11 to 0.29
  // and, flipped, y 0.71 to 0.89.
  const Vec2 min = (texels.Min() + 1.f) / textureSize;
  const Vec2 max = (texels.Max() - 1.f) / textureSize;
  return Rect::Between({min.x, 1.f - max.y}, {max.x, 1.f - min.y});
}

void NGUILazyTexture::OnInit() {
  Base::OnInit();
  // Async polls the entry already held, where Dirty would ask the pool for a new one.
  if (mAsync && mState == State::Done) mState = State::Async;
}

void NGUILazyTexture::OnUpdate() {
  if (mState != State::Done) VerifyTexture();
  Base::OnUpdate();
}

void NGUILazyTexture::ClearPkgTexture() {
  // Entry and state are kept, so OwnTexture can load the texture again.
  if (AssetPool_Texture* const pool = AssetPoolManager::mTexturesPool) pool->Add(mUri);
}

void NGUILazyTexture::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mUri", mUri);
  field("mAsync", mAsync);
  field("mSamplingOffset", mSamplingOffset);
}

}  // namespace zambro
