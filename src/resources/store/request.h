// An asynchronous load, and the handle that holds one reference to it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "resources/store/asset_info.h"

namespace zambro {

class Request {
 public:
  Request() = default;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  virtual ~Request() = default;

  // Also true for a load that failed.
  bool IsDone() const { return mIsDone; }

  // The store neither ranks its loads nor measures them.
  int32_t Priority() const { return 0; }
  void SetPriority(int32_t /*priority*/) {}
  float Progress() const { return 0.f; }

  // The result when it is an engine object.
  AssetPtr<Asset> asset() const { return mResult.asset; }
  // The result of any kind. A raw file whose carrier another holder has disposed is read again.
  LoadedObject data();

  // RequestPtr calls these. The last release puts the request back into its pool.
  void AddRef() { ++RefCount; }
  void Release();

  Rodh3AssetInfo* mAssetInfo = nullptr;
  // The store holds a reference of its own while the request is active.
  int32_t RefCount = 0;

  // For the store: ends the request with that result.
  void Finish(LoadedObject result);

 protected:
  void Clear();
  virtual void OnDispose() = 0;

  LoadedObject mResult;
  bool mIsDone = false;
};

// A request that everybody lets go of before it is done still finishes and commits its result.
class RequestPtr {
 public:
  RequestPtr() = default;
  RequestPtr(std::nullptr_t) {}
  explicit RequestPtr(Request* request) : mRequest(request) {
    if (mRequest != nullptr) mRequest->AddRef();
  }
  RequestPtr(const RequestPtr& other) : RequestPtr(other.mRequest) {}
  RequestPtr(RequestPtr&& other) noexcept : mRequest(std::exchange(other.mRequest, nullptr)) {}
  RequestPtr& operator=(RequestPtr other) noexcept {
    std::swap(mRequest, other.mRequest);
    return *this;
  }
  ~RequestPtr() { Release(); }

  // Lets go early, and leaves the handle null.
  void Release() {
    if (mRequest != nullptr) std::exchange(mRequest, nullptr)->Release();
  }

  explicit operator bool() const { return mRequest != nullptr; }
  Request* Get() const { return mRequest; }
  Request& operator*() const { return *mRequest; }
  Request* operator->() const { return mRequest; }
  bool operator==(const RequestPtr&) const = default;

  // A routine can yield the handle to wait for the load.
  bool IsFinished() const { return mRequest == nullptr || mRequest->IsDone(); }

 private:
  Request* mRequest = nullptr;
};

}  // namespace zambro
