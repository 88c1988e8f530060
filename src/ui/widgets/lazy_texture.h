// A picture that holds only its package path. It takes the texture from the texture cache when it is needed,
// and tells the cache's unloader when it is hidden.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/texture_widget.h"
#include "resources/pools/asset_pool.h"

namespace zambro {

class NGUILazyTexture final : public TextureWidget {
  ZAMBRO_TYPE(NGUILazyTexture, TextureWidget)

 public:
  enum class State { Dirty, Async, Done };

  const std::string& fileUri() const { return mUri; }
  // A path without a texture draws nothing.
  void SetFileUri(std::string_view uri);
  State GetState() const { return mState; }

  // The picture changes through its path only.
  void SetMainTexture(AssetPtr<Texture> /*texture*/) override {}

  void VisitFields(FieldVisitor& field) override;

 private:
  AssetPtr<Texture> OwnTexture() override;
  AssetPtr<Shader> DefaultShader() override;
  Rect ToTextureFractions(Rect texels, Vec2 textureSize) const override;
  void OnInit() override;
  void OnUpdate() override;
  void ClearPkgTexture() override;

  void VerifyTexture();
  // False while the load is running.
  bool PollAsyncLoad();

  std::string mUri;
  bool mAsync = false;
  bool mSamplingOffset = false;  // Leaves out the outermost texels, so that no neighbour bleeds in.

  State mState = State::Dirty;
  AssetPool::CachePtr mCache;
};

}  // namespace zambro
