// A picture from a PNG or JPEG file on the device. A web address is recognised, and never fetched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/texture_widget.h"

namespace zambro {

class NGUIHttpTexture final : public TextureWidget {
  ZAMBRO_TYPE(NGUIHttpTexture, TextureWidget)

 public:
  enum class State { Dirty, Async, Done };

  const std::string& HttpUri() const { return mUri; }
  // Lets the present picture go. The file is read at the next update of any such widget that waits for one.
  void SetHttpUri(std::string_view uri);
  State GetState() const { return mState; }

  // The picture changes through its path only.
  void SetMainTexture(AssetPtr<Texture> /*texture*/) override {}

 private:
  AssetPtr<Texture> OwnTexture() override { return mHTTPTexture; }
  AssetPtr<Shader> DefaultShader() override;
  void OnUpdate() override;

  static void StartDealHTTP();
  void HTTPRequestUrl();

  static inline std::vector<Ref<NGUIHttpTexture>> mCachedQueueList;

  std::string mUri;
  State mState = State::Dirty;
  AssetPtr<Texture> mHTTPTexture;
};

}  // namespace zambro
